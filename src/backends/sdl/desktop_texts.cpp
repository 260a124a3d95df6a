/*
 * Builds the messages the player is shown about the saved game and the window, and decides whether
 * they come in Japanese with English or in English alone. The functions keep no state: a caller
 * gets the language from PlayerIsJapanese, or from LocaleIsJapanese when there is no store to ask,
 * and passes it on as a flag. ForOpenedSave turns the outcome of opening a save into one of the
 * messages, which WithPath and Say put together.
 */
#include "backends/sdl/desktop_texts.h"

#include <cstdlib>

#include "common/saved_keys.h"
#include "common/saved_state.h"
#include "platform/store.h"

namespace dome::sdl::texts {
namespace {

// In Japanese the English follows: SDL's box on X11 draws Japanese only
// where the locale and the X server's fonts have it, and a box with nothing
// legible would leave the player with a button and no reason.
std::string Say(bool japanese, const char* ja, const char* en) {
  // The first operand has to be a std::string, since two char pointers cannot be added. With ja
  // "A" and en "B" the result is "A", an empty line, then "B".
  return japanese ? std::string(ja) + "\n\n" + en : std::string(en);
}

// The path is added once, after both languages, so the Japanese and the English wording must each
// make sense with it following at the very end.
std::string WithPath(bool japanese, const char* ja, const char* en, const std::string& path) {
  return Say(japanese, ja, en) + "\n\n" + path;
}

}  // namespace

bool LocaleIsJapanese() {
  // The first variable that is set and not empty decides alone, in the order the locale system
  // itself gives them: LC_ALL=en_US.UTF-8 with LANG=ja_JP.UTF-8 gives English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // Only the first two characters count, so "ja" and "ja_JP.UTF-8" both match. A one-letter
    // value such as "C" is fine, as substr stops at the end.
    if (v && *v) return std::string_view(v).substr(0, 2) == "ja";
  }
  return false;
}

bool PlayerIsJapanese(const Store& store) {
  // A first run's title saves a language before the player has chosen one:
  // only a game under way (or ended) has the player's own choice.
  if (store.GetInt(key::kChapter) == 0) return LocaleIsJapanese();
  return LoadBool(store, key::kJapanese);
}

std::string AlreadyOpen(const std::string& save, bool japanese) {
  return WithPath(japanese,
                  "Dome Escape はこのセーブデータですでに開いています。そちらを閉じてから始めてください。"
                  "何も変更していません。",
                  "Dome Escape is already open on this saved game. Close it first, then start again. "
                  "Nothing was changed.",
                  save);
}

std::string LockedByAnother(const std::string& save, bool japanese) {
  return WithPath(japanese,
                  "ほかのプログラムがセーブデータを使っています。そのプログラムを閉じてから始めてください。"
                  "何も変更していません。",
                  "Another program is using the saved game. Close that program, then start again. "
                  "Nothing was changed.",
                  save);
}

std::string ReadOnly(const std::string& save, bool japanese) {
  return WithPath(japanese,
                  "セーブデータ（またはそのフォルダ）に書き込めないため、ゲームを始められません。"
                  "何も変更していません。",
                  "The saved game (or its folder) cannot be written, so the game cannot start. "
                  "Nothing was changed.",
                  save);
}

std::string NotOurs(const std::string& save, bool japanese) {
  return WithPath(japanese,
                  "このファイルは Dome Escape のセーブデータではありません。そのままにしてあります。",
                  "This file is not a saved game of Dome Escape. It was left as it is.", save);
}

std::string CannotOpen(const std::string& save, bool japanese) {
  return WithPath(japanese, "セーブデータを開けませんでした。何も変更していません。",
                  "The saved game could not be opened. Nothing was changed.", save);
}

std::string Unreadable(const std::string& save, bool japanese) {
  return WithPath(japanese,
                  "ディスクからセーブデータを読めませんでした。壊れてはいないかもしれないため、そのままにしてあります。"
                  "何も変更していません。",
                  "The saved game could not be read from the disk. It may not be damaged, so it was left as it is. "
                  "Nothing was changed.",
                  save);
}

// Takes the name the old file was kept under, not the save's own path: the wording ends in a colon
// that this name completes.
std::string CopyPlayed(const std::string& keptAs, bool japanese) {
  return WithPath(japanese,
                  "セーブデータが最後に保存したときのままではなかったため、最後の正しい控えで続けます。"
                  "進行状況は失われていません。元のファイルはそのまま次の名前で残してあります:",
                  "Your saved game was not as it was last saved, so its last good copy is played: nothing is lost. "
                  "The old file was kept, as it was, as:",
                  keptAs);
}

std::string CopyPlayedNotSaved(const std::string& keptAs, bool japanese) {
  return WithPath(japanese,
                  "セーブデータを元のままでは遊べず、最後の正しい控えも元の場所に戻せなかったため、控えで遊べますが"
                  "このゲームは保存されません。元のファイルは次の名前で残してあります:",
                  "Your saved game could not be played as it was, and its last good copy could not be put in its "
                  "place: the copy is played, but this game will not be saved. The old file was kept as:",
                  keptAs);
}

std::string Damaged(const std::string& keptAs, bool japanese) {
  return WithPath(japanese,
                  "セーブデータが壊れていたため、新しいゲームを始めます。元のファイルはそのまま次の名前で"
                  "残してあります:",
                  "Your saved game was damaged, so a new game starts. The old file was kept, as it was, as:", keptAs);
}

std::string DamagedAndNotSaved(const std::string& keptAs, bool japanese) {
  return WithPath(japanese,
                  "セーブデータが壊れていました。新しいセーブデータも作れないため、このゲームは保存されません。"
                  "元のファイルは次の名前で残してあります:",
                  "Your saved game was damaged, and no new one can be made, so this game will not be saved. "
                  "The old file was kept as:",
                  keptAs);
}

std::string NotSaved(const std::string& save, bool japanese) {
  return WithPath(japanese, "セーブデータを作れないため、このゲームは保存されません。",
                  "No saved game can be made here, so this game will not be saved.", save);
}

// Names no file, so it goes through Say directly.
std::string SavesFailed(bool japanese) {
  return Say(japanese, "進行状況の一部を保存できませんでした。次回は最後に保存できたところから始まります。",
             "Some of your progress could not be saved. The next game starts from the last save that succeeded.");
}

// The reason takes the place of the path and appears as given, in one language only.
std::string NoWindow(const std::string& why, bool japanese) {
  return WithPath(japanese, "ゲームのウィンドウを開けませんでした。", "The game window could not be opened.", why);
}

// Checks the outcomes from the most specific to the least, and the first that fits wins.
std::string ForOpenedSave(const OpenedSave& o, const std::string& path, bool japanese) {
  if (o.refused) {
    // Messages saying that nothing was changed are chosen only here, for a refused save. Without a
    // default, a compiler can warn when a new StoreProblem has no case.
    switch (o.problem) {
      case StoreProblem::InUse:
        return AlreadyOpen(path, japanese);
      case StoreProblem::Locked:
        return LockedByAnother(path, japanese);
      case StoreProblem::ReadOnly:
        return ReadOnly(path, japanese);
      case StoreProblem::NotOurs:
        return NotOurs(path, japanese);
      case StoreProblem::Unreadable:
        return Unreadable(path, japanese);
      case StoreProblem::CannotOpen:
      case StoreProblem::Damaged:
      case StoreProblem::BehindCopy:
        return CannotOpen(path, japanese);
    }
  }
  // Must come before the next test, which also holds when a copy was restored: the player would
  // otherwise read that a new game starts although the progress was kept.
  if (!o.keptAs.empty() && o.restoredCopy)
    return o.persistent ? CopyPlayed(o.keptAs, japanese) : CopyPlayedNotSaved(o.keptAs, japanese);
  if (!o.keptAs.empty()) return o.persistent ? Damaged(o.keptAs, japanese) : DamagedAndNotSaved(o.keptAs, japanese);
  // No file was set aside here, so the message names the save's own path.
  if (!o.persistent) return NotSaved(path, japanese);
  // The language flag has no effect on this text.
  return o.message;
}

}  // namespace dome::sdl::texts
