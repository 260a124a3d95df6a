// The browser build's save: one text value per save, read back only when it
// is whole, written once per save, failures reported once and retried.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "backends/web/save_text.h"
#include "backends/web/web_store.h"

namespace dome::web {
namespace {

// Fields go in by position: key, isInt, intValue, textValue. The value field an entry does not use
// stays zero or empty, so the round trip below can compare all four fields whatever the kind.
StoreEntry Int(std::string key, std::int32_t v) { return {std::move(key), true, v, {}}; }
StoreEntry Text(std::string key, std::string v) { return {std::move(key), false, 0, std::move(v)}; }

TEST(WebSaveText, RoundTripsEveryValue) {
  // LINES ends in a real backslash followed by the letter n, beside real line breaks: a format
  // that escaped breaks but not backslashes would read it back as another break.
  std::vector<StoreEntry> entries = {Int("CHAPTERNUM", 3), Int("MIN", INT32_MIN), Int("MAX", INT32_MAX),
                                     Text("EMPTY", ""), Text("LINES", "a\nb\r\nc\\n"), Text("JA", "日本語 テキスト"),
                                     Text("SPACES", "  two  words ")};
  ParsedSave back = ParseSave(FormatSave(entries));
  ASSERT_EQ(back.error, "");
  // An assertion, not an expectation: the loop indexes both lists by the same i.
  ASSERT_EQ(back.entries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(back.entries[i].key, entries[i].key);
    EXPECT_EQ(back.entries[i].isInt, entries[i].isInt);
    EXPECT_EQ(back.entries[i].intValue, entries[i].intValue);
    EXPECT_EQ(back.entries[i].textValue, entries[i].textValue);
  }
  // A save without values is whole. Only the error tells a bad text from an empty save.
  EXPECT_EQ(ParseSave(FormatSave({})).error, "");
}

TEST(WebSaveText, RejectsWhatIsNotAWholeSave) {
  const std::string good = FormatSave({Int("CHAPTERNUM", 3), Text("DIRECTION", "1E")});
  std::string edited = good;
  // The edit keeps the length, the line count and the syntax, so only a check on the content can
  // notice it.
  edited.replace(edited.find("1E"), 2, "2S");
  std::string tooMany = "dome-escape save 1\n";
  for (std::size_t i = 0; i <= kMaxSaveEntries; ++i) tooMany += "i K" + std::to_string(i) + " 1\n";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"another format", "SQLite format 3\n"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"its end line missing", good.substr(0, good.find("end "))},
      {"a value edited by hand", edited},
      {"a number with letters", "dome-escape save 1\ni CHAPTERNUM 3x\nend 1 00000000\n"},
      {"a number out of range", "dome-escape save 1\ni CHAPTERNUM 99999999999\nend 1 00000000\n"},
      {"a bad escape", "dome-escape save 1\nt DIRECTION 1\\qE\nend 1 00000000\n"},
      {"a line of another kind", "dome-escape save 1\nx DIRECTION 1E\nend 1 00000000\n"},
      {"too many values", tooMany},
      {"too large", std::string(kMaxSaveBytes + 1, 'x')},
  };
  for (const Case& c : cases) {
    ParsedSave p = ParseSave(c.text);
    EXPECT_NE(p.error, "") << c.what;
    // A refused text yields nothing at all, not the values read before the fault.
    EXPECT_TRUE(p.entries.empty()) << c.what;
  }
}

// A page storage that fails while `full` is set.
struct FakePage {
  std::vector<std::string> writes;
  bool full = false;
  // The writer keeps a pointer to this page, so the page must outlive the store. The tests declare
  // it first for that.
  SaveWriter Writer() {
    return [this](const std::string& text) {
      // A refused text is not recorded: writes counts successes only.
      if (full) return WriteResult{false, "the browser's storage for this game is full"};
      writes.push_back(text);
      return WriteResult{};
    };
  }
};

TEST(WebStore, WritesOnceAtTheEndOfTheOutermostSave) {
  FakePage page;
  WebStore store(page.Writer());
  store.BeginSave();
  store.SetInt("CHAPTERNUM", 1);
  {
    // The inner scope ends at the brace while the outer save is still open, so nothing may be
    // written yet.
    SaveScope inner(store);
    store.SetText("DIRECTION", "1E");
  }
  EXPECT_TRUE(page.writes.empty());
  EXPECT_TRUE(store.EndSave());
  ASSERT_EQ(page.writes.size(), 1u);
  EXPECT_EQ(ParseSave(page.writes[0]).entries.size(), 2u);
  // A save that changes nothing writes nothing; a write outside a save is one.
  { SaveScope same(store); }
  EXPECT_EQ(page.writes.size(), 1u);
  store.SetInt("CHAPTERNUM", 2);
  EXPECT_EQ(page.writes.size(), 2u);
}

TEST(WebStore, AFailedWriteIsReportedOnceAndRetriedWhole) {
  FakePage page;
  WebStore store(page.Writer());
  // Loading must not write: the count of one write further down would otherwise be two.
  store.Load({Int("CHAPTERNUM", 1)});
  page.full = true;
  store.BeginSave();
  store.SetText("DIRECTION", "1S");
  EXPECT_FALSE(store.EndSave());
  EXPECT_EQ(store.TakeSaveFailure(), "the browser's storage for this game is full");
  store.BeginSave();
  store.SetInt("KEY1", 1);
  EXPECT_FALSE(store.EndSave());
  EXPECT_EQ(store.TakeSaveFailure(), "") << "once for a run of failures";
  EXPECT_EQ(store.GetText("DIRECTION"), "1S") << "the values stay in memory";
  // This scope changes no value. It writes only because earlier changes are still unsaved.
  page.full = false;
  { SaveScope next(store); }
  ASSERT_EQ(page.writes.size(), 1u) << "the next save writes what failed before";
  ParsedSave saved = ParseSave(page.writes[0]);
  // The loaded CHAPTERNUM plus DIRECTION and KEY1 from the two failed saves.
  EXPECT_EQ(saved.entries.size(), 3u);
  page.full = true;
  store.SetInt("KEY2", 1);
  EXPECT_NE(store.TakeSaveFailure(), "") << "a new run of failures is reported again";
}

}  // namespace
}  // namespace dome::web
