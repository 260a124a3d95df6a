// The saved store in one SQLite file. Each save is one transaction, so a crash
// leaves either the whole old save or the whole new one. A file that is not a
// store of ours is never written to: opening it throws StoreError.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dome {

class SqliteStore : public Store {
 public:
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::int32_t GetInt(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetText(std::string_view key, std::string_view value) override;
  void BeginSave() override;
  bool EndSave() override;
  std::vector<StoreEntry> Entries() const override;

  std::string TakeSaveFailure() override;

  // The message of the last failed write, empty when the last save succeeded.
  const std::string& LastError() const { return lastError_; }
  // Caps the file at this many database pages, as a full disk would: a save
  // that needs more fails with "database or disk is full". 0 lifts the cap.
  void LimitPages(int pages);

 private:
  using Value = std::variant<std::int32_t, std::string>;
  void Write(std::string_view key, const Value& value);
  bool Exec(const char* sql);
  void FlushDirty();
  bool Commit();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  // Every value, read once at open; reads never touch the file.
  std::map<std::string, Value, std::less<>> values_;
  // Keys written since the last successful save, rewritten at the next one.
  std::map<std::string, Value, std::less<>> dirty_;
  int depth_ = 0;
  std::string lastError_;
  // A run of failed saves is reported once: set by the first failure of a
  // run, cleared when taken.
  bool unreported_ = false;
};

}  // namespace dome
