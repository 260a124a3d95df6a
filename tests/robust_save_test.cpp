// Saving when the disk fails, and a saved game that has nowhere to go.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/saved_state.h"
#include "store/memory_store.h"
#include "store/save_file.h"
#include "store/sqlite_store.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

using test::OnDisk;
using test::TempDir;

TEST(FullDisk, FailedSaveKeepsValuesRetriesAndReportsOncePerRun) {
  fs::path file = TempDir("full") / "save.sqlite";
  {
    SqliteStore store(file.string());
    store.SetInt("INT0", 2);
    store.LimitPages(1);  // no room to grow

    std::string big(100000, 'x');
    store.BeginSave();
    store.SetInt("INT0", 3);
    store.SetText("BIG", big);
    EXPECT_FALSE(store.EndSave());
    EXPECT_NE(store.TakeSaveFailure().find("full"), std::string::npos);
    EXPECT_EQ(store.TakeSaveFailure(), "");  // told once
    // The game plays on with what it wrote.
    EXPECT_EQ(store.GetInt("INT0"), 3);
    EXPECT_EQ(store.GetText("BIG"), big);

    store.SetInt("INT1", 1);  // a further failed save is the same run
    EXPECT_EQ(store.TakeSaveFailure(), "");
    EXPECT_EQ(OnDisk(file, "INT0"), 2);
    EXPECT_EQ(OnDisk(file, "BIG"), 0);

    store.LimitPages(0);
    store.BeginSave();
    EXPECT_TRUE(store.EndSave() && store.LastError().empty()) << store.LastError();
    store.SetInt("INT0", 3);  // the next save writes everything left over
    store.LimitPages(1);
    store.SetText("BIG2", big);
    EXPECT_NE(store.TakeSaveFailure(), "");  // a new run of failures is told again
  }
  SqliteStore reopened(file.string());
  EXPECT_EQ(reopened.GetInt("INT0"), 3);
  EXPECT_EQ(reopened.GetInt("INT1"), 1);
  EXPECT_EQ(reopened.GetText("BIG").size(), 100000u);
  EXPECT_EQ(reopened.GetText("BIG2"), "");
}

// A store whose file is full while `full` is set: what reached the "file" is
// kept apart from what the game wrote.
class FullDiskStore : public Store {
 public:
  bool full = true;
  MemoryStore disk;
  int failures = 0;

  std::int32_t GetInt(std::string_view key) const override { return mem_.GetInt(key); }
  std::string GetText(std::string_view key) const override { return mem_.GetText(key); }
  void SetInt(std::string_view key, std::int32_t value) override {
    mem_.SetInt(key, value);
    if (depth_ == 0) Flush();
  }
  void SetText(std::string_view key, std::string_view value) override {
    mem_.SetText(key, value);
    if (depth_ == 0) Flush();
  }
  void BeginSave() override { ++depth_; }
  bool EndSave() override { return --depth_ > 0 || Flush(); }
  std::vector<StoreEntry> Entries() const override { return mem_.Entries(); }
  std::string TakeSaveFailure() override {
    if (!unreported_) return {};
    unreported_ = false;
    return "database or disk is full";
  }

 private:
  bool Flush() {
    if (full) {
      ++failures;
      if (!failing_) unreported_ = true;
      failing_ = true;
      return false;
    }
    for (const StoreEntry& e : mem_.Entries()) {
      if (e.isInt)
        disk.SetInt(e.key, e.intValue);
      else
        disk.SetText(e.key, e.textValue);
    }
    failing_ = false;
    return true;
  }
  MemoryStore mem_;
  int depth_ = 0;
  bool failing_ = false, unreported_ = false;
};

int CountLines(const std::vector<std::string>& events, const std::string& prefix) {
  int n = 0;
  for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
  return n;
}

TEST(FullDisk, PlayerIsToldOnceInTheStoredLanguageAndTheGameGoesOn) {
  struct Case {
    const char* japanMode;
    const char* picture;
  };
  for (Case c : {Case{"False", "ETC/SAVEERROR"}, Case{"True", "ETC/SAVEERROR_J"}}) {
    SCOPED_TRACE(c.picture);
    FullDiskStore store;
    store.full = false;
    store.SetInt("CHAPTERNUM", 1);
    store.SetText("JAPANMODE", c.japanMode);
    store.full = true;

    test::Game g("Title", &store);  // the title screen saves at its start
    const std::string notice = std::string("picture notice ") + c.picture;
    EXPECT_TRUE(g.Shows(notice));
    EXPECT_EQ(CountLines(g.runner().log().lines, "progress could not be saved"), 1);
    g.Wait(1);
    g.Do("quit");  // the quit saves, and fails, again
    EXPECT_GE(store.failures, 2);
    EXPECT_EQ(CountLines(g.runner().log().lines, "progress could not be saved"), 1);
    EXPECT_EQ(store.disk.GetInt("CHAPTERNUM"), 1);  // nothing already saved is lost
  }
}

TEST(FullDisk, NoticeEndsAfterAFewSecondsAndOutlivesAScreenChange) {
  FullDiskStore store;
  test::Game g("Title", &store);
  ASSERT_TRUE(g.Shows("picture notice ETC/SAVEERROR"));
  g.Wait(kNoticeSeconds + 0.1);
  EXPECT_EQ(g.Dump().find("picture notice"), std::string::npos);
  EXPECT_EQ(store.TakeSaveFailure(), "");

  // Once a save succeeds, the next failure is told again.
  store.full = false;
  store.SetInt("X", 1);
  store.full = true;
  store.SetInt("X", 2);
  g.Frames(1);
  EXPECT_TRUE(g.Shows("picture notice ETC/SAVEERROR"));
  EXPECT_EQ(CountLines(g.runner().log().lines, "progress could not be saved"), 2);
}

TEST(DamagedSave, NoWhereToSaveRunsInMemoryAndSaysSo) {
  fs::path file = TempDir("nowhere") / "missing-folder" / "save.sqlite";
  OpenedSave opened = OpenSaveOrMoveAside(file.string(), 1700000000);
  ASSERT_TRUE(opened.store);
  EXPECT_FALSE(opened.persistent);
  EXPECT_NE(opened.message.find("will not be saved"), std::string::npos);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace dome
