// The saved game in the page's storage: the values live in memory, and each
// save writes all of them as one text value (save_text.h) through the page's
// writer, which replaces the stored value whole or fails. A failed write
// (storage full, storage switched off) keeps the values for the next save and
// is reported once for each run of failures.
#pragma once

#include <functional>
#include <string>

#include "platform/store.h"
#include "store/memory_store.h"

namespace dome::web {

struct WriteResult {
  bool ok = true;
  std::string error;  // the page's reason when not
};
using SaveWriter = std::function<WriteResult(const std::string& text)>;

class WebStore : public Store {
 public:
  explicit WebStore(SaveWriter writer) : writer_(std::move(writer)) {}
  // The values read at start (already checked).
  void Load(const std::vector<StoreEntry>& entries);

  std::int32_t GetInt(std::string_view key) const override { return values_.GetInt(key); }
  std::string GetText(std::string_view key) const override { return values_.GetText(key); }
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetText(std::string_view key, std::string_view value) override;
  void BeginSave() override { ++depth_; }
  bool EndSave() override;
  std::vector<StoreEntry> Entries() const override { return values_.Entries(); }
  std::string TakeSaveFailure() override;

  int Writes() const { return writes_; }

 private:
  void Changed();
  SaveWriter writer_;
  MemoryStore values_;
  int depth_ = 0;
  bool dirty_ = false;
  bool failing_ = false;
  std::string failure_;  // not yet taken
  std::string lastWritten_;
  int writes_ = 0;
};

}  // namespace dome::web
