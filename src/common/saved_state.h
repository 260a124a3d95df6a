// Access to the saved state shared by every screen: booleans are stored as the
// texts "True" and "False"; only "True" reads as true.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store.h"

namespace dome {

inline bool StrToBool(std::string_view str) { return str == "True"; }
inline const char* BoolToStr(bool value) { return value ? "True" : "False"; }

inline bool LoadBool(const Store& store, std::string_view key) { return StrToBool(store.GetText(key)); }
inline void SaveBool(Store& store, std::string_view key, bool value) { store.SetText(key, BoolToStr(value)); }

// One saved key and the field it mirrors; the kind of the field is the kind
// of the key: an integer, a boolean ("True" / "False"), or a text. Each screen
// keeps its keys in one list that both LoadData and SaveData walk, so that no
// key is read without being written, or written without being read.
struct SavedKey {
  std::string_view key;
  std::variant<int*, bool*, std::string*> field;
};

inline void LoadKeys(const Store& store, std::span<const SavedKey> keys) {
  for (const SavedKey& k : keys) {
    if (int* const* i = std::get_if<int*>(&k.field))
      **i = store.GetInt(k.key);
    else if (bool* const* b = std::get_if<bool*>(&k.field))
      **b = LoadBool(store, k.key);
    else
      *std::get<std::string*>(k.field) = store.GetText(k.key);
  }
}

// Writes in the order of the list.
inline void SaveKeys(Store& store, std::span<const SavedKey> keys) {
  for (const SavedKey& k : keys) {
    if (int* const* i = std::get_if<int*>(&k.field))
      store.SetInt(k.key, **i);
    else if (bool* const* b = std::get_if<bool*>(&k.field))
      SaveBool(store, k.key, **b);
    else
      store.SetText(k.key, *std::get<std::string*>(k.field));
  }
}

}  // namespace dome
