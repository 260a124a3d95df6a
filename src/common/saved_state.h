// Access to the saved state shared by every screen: booleans are stored as the
// texts "True" and "False"; only "True" reads as true.
#pragma once

#include <string_view>

#include "platform/store.h"

namespace dome {

inline bool StrToBool(std::string_view str) { return str == "True"; }
inline const char* BoolToStr(bool value) { return value ? "True" : "False"; }

inline bool LoadBool(const Store& store, std::string_view key) { return StrToBool(store.GetText(key)); }
inline void SaveBool(Store& store, std::string_view key, bool value) { store.SetText(key, BoolToStr(value)); }

}  // namespace dome
