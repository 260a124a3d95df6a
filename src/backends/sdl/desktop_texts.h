// Every word the desktop build says to the player itself, in both languages,
// in one place: the message boxes and the notice that a settings file had
// lines it could not read (drawn into the pictures ETC/FILESNOTICE and
// ETC/FILESNOTICE_J by the art generator, which reads its words here). Plain
// data and functions, without SDL, so the art generator can include it.
#pragma once

#include <string>
#include <string_view>

#include "store/save_file.h"

namespace dome::sdl::texts {

// The notice's words. '|' marks where a Japanese line may break, '\n' a line
// break in both.
inline constexpr const char* kFilesNoticeJapanese =
    "設定ファイルに|読めない|行が|ありました。\nその|行は|無視して、|ほかの|設定で|遊べます。";
inline constexpr const char* kFilesNoticeEnglish =
    "Some lines of your settings could not be read.\nThey were skipped; the game goes on without them.";
inline constexpr const char* kFilesNoticePicture = "ETC/FILESNOTICE";
inline constexpr const char* kFilesNoticePictureJapanese = "ETC/FILESNOTICE_J";

// Whether the player reads Japanese, from the locale (LC_ALL, LC_MESSAGES,
// LANG): before a saved game says which language was chosen.
bool LocaleIsJapanese();
// The language chosen in the game (the save's JAPANMODE, once a game has
// started), else the locale's.
bool PlayerIsJapanese(const Store& store);

// The boxes, in English, or in Japanese followed by the English. A path
// stands on a line of its own after the words, so that it wraps apart from
// them.
std::string AlreadyOpen(const std::string& save, bool japanese);
std::string LockedByAnother(const std::string& save, bool japanese);
std::string ReadOnly(const std::string& save, bool japanese);
std::string NotOurs(const std::string& save, bool japanese);
std::string CannotOpen(const std::string& save, bool japanese);
std::string Unreadable(const std::string& save, bool japanese);
std::string Damaged(const std::string& keptAs, bool japanese);
std::string CopyPlayed(const std::string& keptAs, bool japanese);
std::string CopyPlayedNotSaved(const std::string& keptAs, bool japanese);
std::string DamagedAndNotSaved(const std::string& keptAs, bool japanese);
std::string NotSaved(const std::string& save, bool japanese);
std::string SavesFailed(bool japanese);
// What the player is told about a save at `path` that did not open as it was
// (refused, kept aside, played from its copy, or not saved); the store's own
// words where none of these fits.
std::string ForOpenedSave(const OpenedSave& opened, const std::string& path, bool japanese);
std::string NoWindow(const std::string& why, bool japanese);

}  // namespace dome::sdl::texts
