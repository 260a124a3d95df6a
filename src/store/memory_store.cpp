/*
 * Keeps integers and texts under string keys in one ordered map. A key holds one value of one
 * type, so writing the other type replaces it. A getter that finds nothing, or the other type,
 * gives 0 or an empty text.
 */
#include "store/memory_store.h"

namespace dome {

std::int32_t MemoryStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  // get_if gives null rather than throwing when the key holds a text.
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : 0;
}

std::string MemoryStore::GetText(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string();
}

void MemoryStore::SetInt(std::string_view key, std::int32_t value) { values_[std::string(key)] = value; }

void MemoryStore::SetText(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

std::vector<StoreEntry> EntriesOf(const SavedValues& values) {
  std::vector<StoreEntry> out;
  for (const auto& [key, value] : values) {
    StoreEntry e;
    e.key = key;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      e.isInt = true;
      e.intValue = *i;
    } else {
      e.textValue = std::get<std::string>(value);
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<StoreEntry> MemoryStore::Entries() const { return EntriesOf(values_); }

}  // namespace dome
