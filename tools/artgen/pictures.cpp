/*
 * Turns a picture path such as "ETC/YES_J" into a size and a drawing. The text before the first
 * slash picks the family, and the rest is the name handed to that family's drawer. PictureSize and
 * DrawPicture branch on the folder separately, so a new folder needs a case in both unless 720 x
 * 1280 suits it. DrawPicture also asks SharedPicture whether words may appear on the canvas.
 */
#include "artgen/pictures.h"

#include <cctype>

#include "artgen/icon.h"
#include "common/picture_catalogue.h"

namespace art {

namespace {

std::string Folder(const std::string& path) { return path.substr(0, path.find('/')); }
// With no slash, npos + 1 wraps to 0, so the whole path is both folder and name.
std::string Name(const std::string& path) { return path.substr(path.find('/') + 1); }

bool Is(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

}  // namespace

// Accepts only the prefix followed by one or more digits: with prefix "P", "P07" sets n to 7,
// while "P" and "P7A" return false and leave n untouched. A number too large for int makes
// std::stoi throw.
bool NumberAfter(const std::string& name, const std::string& prefix, int& n) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  std::string rest = name.substr(prefix.size());
  for (char ch : rest)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  n = std::stoi(rest);
  return true;
}

Size PictureSize(const std::string& path) {
  std::string folder = Folder(path), name = Name(path);
  if (folder == "Room" || folder == "CloseUp" || folder == "Item" || folder == "Tutorial") return {720, 880};
  if (folder == "ItemBox") return Is(name, {"FRAME", "FRAME_SELECTED"}) ? Size{190, 220} : Size{192, 192};
  if (folder == "UI") return Is(name, {"HOME", "RETURN"}) ? Size{400, 210} : Size{240, 240};
  if (folder == "Basic") return {8, 8};
  if (folder == "Icon") return {IconSide(name), IconSide(name)};
  if (folder == "Cue") return {120, 120};  // host::CueBoard::kIconSize
  if (folder == "ETC") {
    // Both languages share one size: "YES_J" is looked up as "YES" and gives 480 x 200.
    std::string base = name.size() > 2 && name.compare(name.size() - 2, 2, "_J") == 0 ? name.substr(0, name.size() - 2) : name;
    if (Is(base, {"RESET", "TIPSSELECT", "TIPSERROR"})) return {600, 480};  // the alert area
    if (Is(base, {"YES", "NO"})) return {480, 200};                          // the dialog buttons
    if (Is(base, {"SAVEERROR", "FILESNOTICE"})) return {600, 200};           // the notice areas
    if (base == "PRIVACY") return {420, 80};                                 // the menu's privacy entry
  }
  // Tips, the remaining ETC names and unknown folders end here.
  return {720, 1280};
}

bool BilingualScreen(const std::string& path) {
  return Is(path, {"ETC/TITLE", "ETC/COPYRIGHT", "ETC/SELECTLANGUAGE"});
}

// True when one picture serves both languages. A bare ETC name counts as shared only if the
// catalogue has no "_J" twin.
bool SharedPicture(const std::string& path) {
  std::string folder = Folder(path);
  if (folder == "Tutorial" || folder == "Tips" || BilingualScreen(path)) return false;
  if (folder != "ETC") return true;
  auto endsWith = [&](const char* suffix) { return path.size() > 2 && path.compare(path.size() - 2, 2, suffix) == 0; };
  // "_J" Japanese, "_E" English where the bare name has both languages.
  return !endsWith("_J") && !endsWith("_E") && !dome::PictureCatalogue().count(path + "_J");
}

bool DrawPicture(const std::string& path, Canvas& c) {
  std::string folder = Folder(path), name = Name(path);
  // Must precede the drawers, which all work on this canvas.
  c.AllowWords(!SharedPicture(path));
  if (folder == "Room") return DrawRoom(name, c);
  // The second drawer is tried only when the first returns false.
  if (folder == "CloseUp") return DrawRoomOneCloseUp(name, c) || DrawMachineCloseUp(name, c);
  if (folder == "Item") return DrawItem(name, c);
  if (folder == "ItemBox") return DrawItemBox(name, c);
  if (folder == "UI") return DrawButtonImage(name, c);
  if (folder == "ETC") return DrawScreenPicture(name, c);
  if (folder == "Basic") return name == "Blank";  // fully transparent
  if (folder == "Tutorial") return DrawTutorial(name, c);
  if (folder == "Tips") return DrawTips(name, c);
  if (folder == "Icon") return DrawIcon(name, c);
  if (folder == "Cue") return DrawCue(name, c);
  return false;
}

}  // namespace art
