// The saved store: both implementations behind one interface, the boolean
// encoding, and a file that is not a store of ours.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <sqlite3.h>
#include <unistd.h>

#include "common/saved_state.h"
#include "store/memory_store.h"
#include "store/sqlite_store.h"
#include "support/files.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

// In a folder of its own, emptied first: nothing of an earlier test (or of
// an earlier process with the same id) lies beside it, as a save's last good
// copy or journal would, which the store would take for this file's own.
fs::path TempFile(const std::string& name) { return test::TempDir("store-" + name) / name; }

// Holds a function that builds a store rather than a store, so each test starts with an empty one
// of its own.
struct Kind {
  const char* name;
  std::function<std::unique_ptr<Store>()> make;
};

// Names the case in test listings instead of printing its bytes.
void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

// Every TEST_P below runs once for each Kind, which holds both stores to the same behaviour.
class StoreKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(StoreKinds, AbsentKeysAndKinds) {
  auto store = GetParam().make();
  // Reading an absent key is not an error but gives 0 or "", so these getters cannot tell a
  // missing number from a stored 0.
  EXPECT_EQ(store->GetInt("NOPE"), 0);
  EXPECT_EQ(store->GetText("NOPE"), "");
  store->SetInt("N", -42);
  store->SetText("T", "hello");
  EXPECT_EQ(store->GetInt("N"), -42);
  EXPECT_EQ(store->GetText("T"), "hello");
  // A key holds one kind at a time; the other kind reads as absent.
  EXPECT_EQ(store->GetText("N"), "");
  EXPECT_EQ(store->GetInt("T"), 0);
  store->SetText("N", "now text");
  EXPECT_EQ(store->GetInt("N"), 0);
  EXPECT_EQ(store->GetText("N"), "now text");
  auto entries = store->Entries();
  // Writing text to N replaced its number instead of adding a second entry; otherwise there would
  // be three.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "N");  // sorted
  EXPECT_FALSE(entries[0].isInt);
}

TEST_P(StoreKinds, BooleanEncoding) {
  auto store = GetParam().make();
  // Booleans are stored as the texts "True" and "False", so GetText can read them back and GetInt
  // would find nothing.
  SaveBool(*store, "A", true);
  SaveBool(*store, "B", false);
  EXPECT_EQ(store->GetText("A"), "True");
  EXPECT_EQ(store->GetText("B"), "False");
  // Only the exact text "True" loads as true. Other case, a trailing space, "1" and an empty text
  // all load as false, the same as an absent key.
  for (const char* text : {"true", "TRUE", "", "1", "True ", "False"}) {
    store->SetText("C", text);
    EXPECT_FALSE(LoadBool(*store, "C")) << '"' << text << '"';
  }
  EXPECT_TRUE(LoadBool(*store, "A"));
  EXPECT_FALSE(LoadBool(*store, "ABSENT"));
}

INSTANTIATE_TEST_SUITE_P(Both, StoreKinds,
                         ::testing::Values(Kind{"memory", [] { return std::make_unique<MemoryStore>(); }},
                                           Kind{"sqlite",
                                                [] {
                                                  // This runs inside each test, and TempFile deletes
                                                  // the file of the test before, so no values carry
                                                  // over.
                                                  return std::make_unique<SqliteStore>(
                                                      TempFile("kinds.db").string());
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, ValuesSurviveReopening) {
  fs::path p = TempFile("reopen.db");
  {
    SqliteStore s(p.string());
    // Declared after s, so it is destroyed first, while the store is still open. The block then
    // closes the store before the file is opened again, which matters because a save already open
    // is refused.
    SaveScope save(s);
    s.SetInt("CHAPTERNUM", 1);
    s.SetText("DIRECTION", "2N");
    // The length is given because a plain C string would end at the zero byte. All three bytes
    // must come back.
    s.SetText("ODD", std::string("a\0b", 3));
  }
  SqliteStore s(p.string());
  EXPECT_EQ(s.GetInt("CHAPTERNUM"), 1);
  EXPECT_EQ(s.GetText("DIRECTION"), "2N");
  EXPECT_EQ(s.GetText("ODD"), std::string("a\0b", 3));
}

TEST(SqliteStore, ASaveIsOneTransaction) {
  fs::path p = TempFile("tx.db");
  SqliteStore writer(p.string());
  // The two values belong to one save. ReadSaveFile looks at the file on its own while the writer
  // is still open, so it finds nothing before EndSave and both values after it.
  writer.BeginSave();
  writer.SetInt("A", 1);
  writer.SetInt("B", 2);
  // Until the save ends, another reader sees nothing of it.
  EXPECT_TRUE(ReadSaveFile(p.string()).empty());
  EXPECT_TRUE(writer.EndSave());
  auto entries = ReadSaveFile(p.string());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].intValue, 1);
  EXPECT_EQ(entries[1].intValue, 2);
}

TEST(SqliteStore, FilesThatAreNotOursAreNeverTouched) {
  // The second file begins with the 16 bytes of a real SQLite header, including its closing zero,
  // followed by 100 bytes of filler. A check of the header alone would take it for a database.
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"text.db", "this is not a database at all, just some text that a user saved here\n"},
      {"truncated.db", std::string("SQLite format 3\0", 16) + std::string(100, 'x')},
  };
  for (const Case& c : cases) {
    fs::path p = TempFile(c.name);
    { std::ofstream(p, std::ios::binary) << c.content; }
    // The constructor must throw, and the bytes read back below must equal what was written, so
    // refusing a file may not alter it.
    EXPECT_THROW(SqliteStore s(p.string()), StoreError) << c.name;
    std::ifstream in(p, std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(back, c.content) << c.name;
  }
}

TEST(SqliteStore, AnotherProgramsDatabaseIsLeftAlone) {
  fs::path p = TempFile("other.db");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(x TEXT); INSERT INTO notes VALUES('keep me')", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_THROW(SqliteStore s(p.string()), StoreError);
  ASSERT_EQ(sqlite3_open(p.string().c_str(), &db), SQLITE_OK);
  // Starts at -1 so that a query that fails, and never calls back, cannot be mistaken for a count.
  int tables = -1;
  sqlite3_exec(
      db, "SELECT count(*) FROM sqlite_master",
      [](void* out, int, char** v, char**) {
        *static_cast<int*>(out) = std::atoi(v[0]);
        // Any other value would make sqlite3_exec stop with an error.
        return 0;
      },
      &tables, nullptr);
  sqlite3_close(db);
  // One entry is the notes table itself; a table added by the store would make it two.
  EXPECT_EQ(tables, 1);
}

TEST(SqliteStore, AMissingFolderIsAClearError) {
  // SQLite can create a missing file but not a missing folder, so the open fails and must surface
  // as a StoreError.
  EXPECT_THROW(SqliteStore s("/nonexistent-dir-for-dome/save.db"), StoreError);
}

}  // namespace
}  // namespace dome
