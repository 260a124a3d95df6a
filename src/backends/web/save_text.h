// The saved game as one text value. The page keeps the whole save under one
// key, so that each save is one atomic write: the old text or the new one,
// never a mix. A checksum line at the end tells a damaged or hand-edited value
// from a whole one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace dome::web {

// Bounds on what is read back: a stored value is outside input.
inline constexpr std::size_t kMaxSaveBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxSaveEntries = 4096;
inline constexpr std::size_t kMaxKeyBytes = 128;

// The entries as the stored text (keys in the order given).
std::string FormatSave(const std::vector<StoreEntry>& entries);

struct ParsedSave {
  std::vector<StoreEntry> entries;
  std::string error;  // why the text is not a save; empty when it is
};
ParsedSave ParseSave(std::string_view text);

}  // namespace dome::web
