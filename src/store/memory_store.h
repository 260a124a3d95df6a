// A store held in memory: the default of the headless runner and of tests.
#pragma once

#include <map>
#include <variant>

#include "platform/store.h"

namespace dome {

// Every value of a store by its key.
using SavedValues = std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>>;

// The values as entries, sorted by key.
std::vector<StoreEntry> EntriesOf(const SavedValues& values);

class MemoryStore : public Store {
 public:
  std::int32_t GetInt(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetText(std::string_view key, std::string_view value) override;
  void BeginSave() override { ++saves_; }
  bool EndSave() override { return true; }
  std::vector<StoreEntry> Entries() const override;

  // How many saves were begun; lets tests see that nothing was saved.
  int Saves() const { return saves_; }

 private:
  SavedValues values_;
  int saves_ = 0;
};

}  // namespace dome
