// The words as the art generator lays them out: the line breaker keeps every
// phrase and word whole, every page of words (tutorial, hints, menu, dialogs,
// title, ending) fits its boxes at a readable size in both languages, and the
// tutorial's words leave the thing they ask for in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "artgen/canvas.h"
#include "artgen/pictures.h"
#include "artgen/text_layout.h"
#include "artgen/views.h"
#include "common/picture_catalogue.h"

namespace {

// One unit per character, so the expected lines can be worked out by hand.
double Characters(const std::string& s) {
  double n = 0;
  for (unsigned char ch : s) n += (ch & 0xc0) != 0x80;
  return n;
}

struct BreakCase {
  const char* name;
  const char* text;
  double width;
  std::vector<std::string> lines;
  bool balanced = false;
};

TEST(LineBreakTest, BreaksOnlyBetweenPhrasesAndWords) {
  const BreakCase cases[] = {
      {"Japanese fills a line phrase by phrase", "丸い駒|を|取る", 4, {"丸い駒を", "取る"}},
      {"a phrase wider than the line stays whole", "決まり|は", 2, {"決まり", "は"}},
      {"a comma or stop never starts a line", "上は6、|下は4", 3, {"上は6、", "下は4"}},
      {"a line may end after a stop without a mark", "開きます。次へ", 5, {"開きます。", "次へ"}},
      {"closing punctuation stays together", "（0）。次", 4, {"（0）。", "次"}},
      {"a line may end before an opening bracket", "開けます（先に）", 5, {"開けます", "（先に）"}},
      {"a closing bracket keeps what follows", "「→」ボタン|で", 6, {"「→」ボタン", "で"}},
      {"a closing bracket breaks where marked", "「→」|ボタン", 4, {"「→」", "ボタン"}},
      {"English breaks at spaces, dropping them", "the red ball is", 8, {"the red", "ball is"}},
      {"a sign ends its line", "A → B → C", 4, {"A →", "B →", "C"}},
      {"given lines stay, empty ones too", "a\n\nb", 10, {"a", "", "b"}},
      {"marks are never drawn", "あ|い", 10, {"あい"}},
      {"balanced lines are even, not one long and one lone", "あい|うえ|おか|き", 6, {"あいうえ", "おかき"}, true},
      {"balancing keeps the number of lines", "ab cd ef gh", 20, {"ab cd ef gh"}, true},
      {"a Japanese sequence breaks where marked", "丸→|丸→|三角→|丸", 5, {"丸→丸→", "三角→丸"}},
      {"an unmarked sequence stays whole", "右上→下→左下|の順", 6, {"右上→下→左下", "の順"}},
  };
  for (const BreakCase& c : cases)
    EXPECT_EQ(art::BreakLines(c.text, c.width, Characters, c.balanced), c.lines) << c.name;
}

TEST(LineBreakTest, AParagraphNeverEndsInALoneWordOrShortPhrase) {
  const BreakCase cases[] = {
      {"a lone last word takes the word before", "open the red box", 12, {"open the", "red box"}},
      {"each paragraph on its own", "one two three\nfour five", 9, {"one", "two three", "four five"}},
      {"a lone word stays when the two would not fit", "aaaa bbbb c", 5, {"aaaa", "bbbb", "c"}},
      {"a lone sequence item is a word too", "丸 → 丸 → 三角", 7, {"丸 →", "丸 → 三角"}},
      {"a short last phrase takes the phrase before", "あいうえお|かきくけ|こ", 9, {"あいうえお", "かきくけこ"}},
      {"a last phrase of a third of the line may stand alone", "あいうえ|おか", 5, {"あいうえ", "おか"}},
      {"a line that is the whole paragraph stays", "box", 2, {"box"}},
  };
  for (const BreakCase& c : cases)
    EXPECT_EQ(art::BreakLines(c.text, c.width, Characters, c.balanced), c.lines) << c.name;
}

bool HasWords(const std::string& path) {
  return path.rfind("Tips/", 0) == 0 || path.rfind("Tutorial/", 0) == 0 || path.rfind("ETC/", 0) == 0;
}

// The texts of a page as the art tool lays them out.
std::vector<art::TextRecord> TextsOf(const std::string& path) {
  art::Size size = art::PictureSize(path);
  art::Canvas canvas(size.w, size.h);
  EXPECT_TRUE(art::DrawPicture(path, canvas)) << path;
  return canvas.Texts();
}

TEST(WordPagesTest, EveryTextFitsItsBoxAtAReadableSize) {
  int texts = 0;
  for (const std::string& path : dome::PictureCatalogue()) {
    if (!HasWords(path)) continue;
    for (const art::TextRecord& t : TextsOf(path)) {
      ++texts;
      std::string where = path + ": \"" + t.text + "\"";
      for (size_t i = 0; i < t.lines.size(); ++i)
        EXPECT_LE(t.widths[i], t.box.w + 1) << where << " line \"" << t.lines[i] << "\" is wider than its box";
      EXPECT_LE(t.height, t.box.h + 1) << where << " is taller than its box";
      EXPECT_EQ(t.drawnLines, int(t.lines.size())) << where << " was broken again when drawn";
      // Shrinking a little keeps a line from wrapping; shrinking more means
      // the words are too long for their page.
      EXPECT_GE(t.size, t.requested * 0.75) << where << " shrank to " << t.size << " px to fit";
    }
  }
  EXPECT_GT(texts, 100);  // the pages were really drawn
}

bool JapanesePage(const std::string& path) {
  auto ends = [&](const char* suffix) { return path.size() > 2 && path.compare(path.size() - 2, 2, suffix) == 0; };
  if (path.rfind("ETC/", 0) == 0) return ends("_J");
  return HasWords(path) && !ends("_E");
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Phrases players saw cut in two at a line's end: each stays on one line
// wherever a Japanese page has it.
TEST(WordPagesTest, JapanesePhrasesThatMustStayWholeAreNeverBroken) {
  const std::string whole[] = {"開く引き出し", "ダイヤルに合わせる数", "サイドテーブルの絵の付いた矢印",
                               "上の写真立て", "その上のプレート"};
  std::set<std::string> seen;
  for (const std::string& path : dome::PictureCatalogue()) {
    if (!JapanesePage(path)) continue;
    for (const art::TextRecord& t : TextsOf(path)) {
      std::string joined;
      for (const std::string& line : t.lines) joined += line;
      for (const std::string& phrase : whole) {
        size_t inLines = 0;
        for (const std::string& line : t.lines) inLines += Count(line, phrase);
        if (Count(joined, phrase) > 0) seen.insert(phrase);
        EXPECT_EQ(inLines, Count(joined, phrase)) << path << ": \"" << phrase << "\" is broken across two lines";
      }
    }
  }
  EXPECT_EQ(seen.size(), std::size(whole)) << "a phrase of the list is on no page any more";
}

struct PageKind {
  const char* prefix;  // the pictures of one kind
  const char* except;  // one picture of the prefix that is not of the kind
};

// One size of type on every page of a kind, in both languages: a page that
// has more to say must say less, not shrink, or the pages look patched.
TEST(WordPagesTest, EveryPageOfAKindHasOneSizeOfType) {
  const PageKind kinds[] = {
      {"Tips/TIPS", "Tips/TIPS0"},  // the hint pages, not their cover
      {"Tutorial/", ""},
  };
  for (const PageKind& kind : kinds) {
    std::string prefix = kind.prefix, smallest, largest;
    double low = 1e9, high = 0;
    int pages = 0;
    for (const std::string& path : dome::PictureCatalogue()) {
      if (path.rfind(prefix, 0) != 0 || path == kind.except || path == std::string(kind.except) + "_E") continue;
      art::Canvas canvas(720, 1280);
      ASSERT_TRUE(art::DrawPicture(path, canvas)) << path;
      // The body is the longest text of the page.
      const art::TextRecord* body = nullptr;
      for (const art::TextRecord& t : canvas.Texts())
        if (!body || t.text.size() > body->text.size()) body = &t;
      ASSERT_NE(body, nullptr) << path;
      ++pages;
      EXPECT_EQ(body->size, body->requested) << path << " shrank its words to " << body->size << " px";
      if (body->size < low) low = body->size, smallest = path;
      if (body->size > high) high = body->size, largest = path;
    }
    EXPECT_GT(pages, 15) << prefix;
    EXPECT_LE(high, low * 1.02) << smallest << " has " << low << " px type, " << largest << " " << high << " px";
  }
}

// The rows of a tutorial picture that its text panel covers: the panel spans
// the width of the picture, an arrow never reaches both sides.
std::vector<bool> PanelRows(const std::string& path) {
  art::Canvas c(720, 880);
  EXPECT_TRUE(art::DrawPicture(path, c)) << path;
  std::vector<uint32_t> px = c.Pixels();
  std::vector<bool> rows(880);
  for (int y = 0; y < 880; ++y) rows[y] = (px[size_t(y) * 720 + 40] >> 24) > 40 && (px[size_t(y) * 720 + 680] >> 24) > 40;
  return rows;
}

struct TapStep {
  const char* step;
  art::View view;  // what the step shows under its words
  const char* region;  // what it asks the player to tap
};

TEST(TutorialPagesTest, TheWordsNeverHideTheThingToTap) {
  // The step, what it shows under its words, and where that thing is. Room 1 is disturbed during the tutorial, but its things stand where they
  // stand in the clean pictures.
  const TapStep steps[] = {
      {"GOBED", {"bed", {"Room/1E"}, {}, "1E"}, "bedPos"},
      {"GETKEY", {"red key", {"CloseUp/BOX_REDKEY"}, {}, "BOX"}, "redkeyPos"},
      {"BOXOPEN", {"box", {"CloseUp/BOX"}, {}, "BOX"}, "boxPos"},
      {"GETEGG", {"open box with the egg", {"CloseUp/BOX_OPEN_EGG"}, {}, "BOX"}, "boxPos"},
      // Not a tap: the words are about the egg shown large below them.
      {"ITEMMODE", {"egg shown large", {"Item/EGG"}, {}, "EGG"}, "allPos"},
      // Over a key half, whose buttons reach the top: its panel is at the bottom.
      {"COMBINE", {"key half shown large", {"Item/KEY1"}, {}, "KEY1"}, "keyBtn3Pos"},
  };
  for (const TapStep& s : steps) {
    std::vector<bool> drawn = art::DrawnMask(s.view);
    art::Box r = art::Region(s.region);
    int thingTop = 880, thingBottom = -1;
    for (int y = std::max(0, int(r.y)); y < std::min(880, int(r.b())); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(720, int(r.r())); ++x)
        if (drawn[size_t(y) * 720 + x]) {
          thingTop = std::min(thingTop, y);
          thingBottom = y;
          break;
        }
    ASSERT_LT(thingTop, 880) << s.step << ": nothing drawn on " << s.region;
    for (const char* suffix : {"", "_E"}) {
      std::string path = std::string("Tutorial/TUTORIAL_") + s.step + suffix;
      std::vector<bool> panel = PanelRows(path);
      int panelTop = -1, panelBottom = -1;
      for (int y = 0; y < 880; ++y)
        if (panel[y]) {
          if (panelTop < 0) panelTop = y;
          panelBottom = y;
        }
      ASSERT_GE(panelBottom, 0) << path << " has no text panel";
      if (panelTop < 440)
        EXPECT_LT(panelBottom, thingTop) << path << ": the words hide the top of the " << s.view.name;
      else
        EXPECT_GT(panelTop, thingBottom) << path << ": the words hide the bottom of the " << s.view.name;
    }
  }
}

}  // namespace
