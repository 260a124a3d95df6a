// The boxes' words: wrapped so the box fits the screen (a path on lines of
// its own, broken after its slashes; Japanese between characters but never
// before a closing mark), in the player's language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "backends/sdl/desktop_texts.h"
#include "backends/sdl/message_box.h"
#include "store/memory_store.h"

namespace dome::sdl {
namespace {

// The columns of a line: two for each character of three or more UTF-8 bytes.
int Columns(const std::string& line) {
  int n = 0;
  for (std::size_t i = 0; i < line.size();) {
    auto b = static_cast<unsigned char>(line[i]);
    std::size_t len = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : 4;
    n += len >= 3 ? 2 : 1;
    i += len;
  }
  return n;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(MessageBox, TextIsWrappedToTheColumnsWithThePathApart) {
  const std::string path =
      "/home/player/.local/share/DomeEscape/dome-escape/save.db.damaged-20270103-081500-a-very-long-tail-of-a-name";
  struct Case {
    const char* what;
    std::string text;
    int columns;
  } cases[] = {
      {"English", texts::Damaged(path, false), 40},
      {"Japanese", texts::Damaged(path, true), 40},
      {"already open, narrow", texts::AlreadyOpen(path, false), 30},
      {"already open, Japanese, narrow", texts::AlreadyOpen(path, true), 30},
      {"one unbroken word", std::string(100, 'x'), 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string wrapped = WrapForBox(c.text, c.columns);
    for (const std::string& line : Lines(wrapped)) {
      EXPECT_LE(Columns(line), c.columns) << line;
      EXPECT_NE(line.rfind(" ", 0), 0u) << "no line starts with a space: " << line;
      EXPECT_NE(line.rfind("。", 0), 0u) << line;
      EXPECT_NE(line.rfind("、", 0), 0u) << line;
    }
    // Nothing is lost but the spaces where lines broke.
    std::string joined, original;
    for (char ch : wrapped)
      if (ch != '\n' && ch != ' ') joined += ch;
    for (char ch : c.text)
      if (ch != '\n' && ch != ' ') original += ch;
    EXPECT_EQ(joined, original);
  }
  // The path starts a line of its own and breaks only after slashes while its
  // parts fit.
  std::vector<std::string> lines = Lines(WrapForBox(texts::Damaged(path, false), 40));
  auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("/home", 0) == 0; });
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(*(first - 1), "") << "a blank line before the path";
  EXPECT_EQ(first->back(), '/');
}

TEST(MessageBox, EachWayASaveOpensHasItsWords) {
  auto opened = [](bool refused, StoreProblem problem, std::string keptAs, bool restored, bool persistent) {
    OpenedSave o;
    o.refused = refused;
    o.problem = problem;
    o.keptAs = std::move(keptAs);
    o.restoredCopy = restored;
    o.persistent = persistent;
    o.message = "the store's own words";
    return o;
  };
  struct Case {
    OpenedSave o;
    const char* english;
    const char* japanese;
  } cases[] = {
      {opened(true, StoreProblem::InUse, "", false, false), "already open", "すでに開いています"},
      {opened(true, StoreProblem::Unreadable, "", false, false), "could not be read from the disk", "読めませんでした"},
      {opened(true, StoreProblem::NotOurs, "", false, false), "not a saved game of Dome Escape", "ではありません"},
      {opened(false, StoreProblem::Damaged, "/s.db.damaged-1", true, true), "last good copy is played", "控えで続けます"},
      {opened(false, StoreProblem::Damaged, "/s.db.damaged-1", true, false), "this game will not be saved", "保存されません"},
      {opened(false, StoreProblem::Damaged, "/s.db.damaged-1", false, true), "a new game starts", "新しいゲーム"},
      {opened(false, StoreProblem::CannotOpen, "", false, false), "will not be saved", "保存されません"},
      {opened(false, StoreProblem::CannotOpen, "", false, true), "the store's own words", "the store's own words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    std::string en = texts::ForOpenedSave(c.o, "/s.db", false), ja = texts::ForOpenedSave(c.o, "/s.db", true);
    EXPECT_NE(en.find(c.english), std::string::npos) << en;
    EXPECT_NE(ja.find(c.japanese), std::string::npos) << ja;
    if (!c.o.keptAs.empty()) {
      EXPECT_NE(en.find("\n" + c.o.keptAs), std::string::npos) << "the kept file on its own line";
    }
  }
}

TEST(MessageBox, ShortTextAndParagraphsStayAsTheyAre) {
  EXPECT_EQ(WrapForBox("OK.\n\nA short line.", 72), "OK.\n\nA short line.");
  EXPECT_EQ(WrapForBox("one two three", 7), "one two\nthree");
}

TEST(MessageBox, ABoxFitsTheScreenItOpensOn) {
  // At about 8 pixels a column, a line takes at most two fifths of a 1366
  // pixel screen, and stays readable on a small one.
  EXPECT_LE(BoxColumns(1366) * 8, 1366 * 2 / 5);
  EXPECT_EQ(BoxColumns(0), 72);
  EXPECT_EQ(BoxColumns(3840), 72);
  EXPECT_EQ(BoxColumns(320), 30);
}

TEST(MessageBox, TheLanguageIsTheGamesElseTheLocales) {
  struct Case {
    const char* lang;
    int chapter;            // 0: no game started yet
    const char* japanMode;  // null: never saved
    bool japanese;
  } cases[] = {
      {"ja_JP.UTF-8", 0, nullptr, true}, {"en_GB.UTF-8", 0, nullptr, false}, {"C", 0, nullptr, false},
      {"ja_JP.UTF-8", 1, "False", false}, {"en_GB.UTF-8", 2, "True", true},
      // The title of a first run saves "False" before the player chooses.
      {"ja_JP.UTF-8", 0, "False", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", c.lang, 1);
    MemoryStore store;
    store.SetInt("CHAPTERNUM", c.chapter);
    if (c.japanMode) store.SetText("JAPANMODE", c.japanMode);
    EXPECT_EQ(texts::PlayerIsJapanese(store), c.japanese);
  }
  // Japanese words come with the English after them, for a screen whose
  // fonts have no Japanese.
  const std::string both = texts::Damaged("/s.db", true);
  EXPECT_LT(both.find("セーブデータ"), both.find("Your saved game was damaged"));
  EXPECT_EQ(texts::Damaged("/s.db", false).find("セーブデータ"), std::string::npos);

  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  setenv("LANG", "en_GB.UTF-8", 1);
  EXPECT_TRUE(texts::LocaleIsJapanese()) << "LC_ALL wins over LANG";
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace dome::sdl
