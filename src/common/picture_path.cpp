/*
 * Accepts a path only if it is an exact entry of the mixed-case list, or a known folder, a slash
 * and a plain name.
 */
#include "common/picture_path.h"

#include <array>

namespace dome {

namespace {

constexpr std::array<std::string_view, 10> kFolders = {"Room", "CloseUp", "Item", "Tutorial", "Tips",
                                                       "ETC",  "Basic",   "UI",   "ItemBox",  "Cue"};
// The few names the game uses that are not upper case.
constexpr std::array<std::string_view, 1> kMixedCase = {"Basic/Blank"};

bool PlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool IsPicturePath(std::string_view path) {
  // Checked first, since the lower-case letters in these names would fail PlainName.
  for (std::string_view m : kMixedCase)
    if (path == m) return true;
  auto slash = path.find('/');
  if (slash == std::string_view::npos) return false;
  std::string_view folder = path.substr(0, slash);
  bool known = false;
  for (std::string_view f : kFolders) known = known || f == folder;
  // Only the first slash splits, so "UI/A/B" leaves "A/B", which PlainName refuses for its slash.
  return known && PlainName(path.substr(slash + 1));
}

}  // namespace dome
