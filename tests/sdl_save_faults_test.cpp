// The window build on a save that the disk fails to read (strace makes the
// reads fail) or that has something other than a file beside it: the save is
// never moved aside as damaged, no new game starts over it, nothing blocks.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "store/sqlite_store.h"
#include "support/files.h"
#include "support/run_game.h"
#include "support/strace.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

// The dummy drivers let the game run without a display or sound device, and its settings go below
// the test's folder instead of the user's own.
test::RunSettings Window(const fs::path& dir) {
  test::RunSettings s;
  s.env = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"XDG_CONFIG_HOME", (dir / "cfg").string()}};
  return s;
}

// Direction 2N is the mark by which the first test knows this game again. The store goes out of
// scope before the caller gets the path.
fs::path SaveOfAGame(const fs::path& dir) {
  fs::path file = dir / "save.db";
  SqliteStore s(file.string());
  s.BeginSave();
  s.SetInt("CHAPTERNUM", 1);
  s.SetText("DIRECTION", "2N");
  s.EndSave();
  return file;
}

TEST(WindowSaveFaults, AReadErrorNeverStartsANewGame) {
  if (test::StracePath().empty()) GTEST_SKIP() << "strace is not installed";
  const fs::path dir = test::TempDir("window-read-faults");
  const fs::path file = SaveOfAGame(dir);
  // Both files are kept in memory and put back before each round, since the run before may have
  // written to them.
  const std::string bytes = test::Bytes(file), copy = test::Bytes(dir / "save.db.previous");
  // In strace's notation "3" fails the third read alone, and "3+" the third and all that follow.
  for (const char* when : {"1", "2", "3", "4", "5", "6", "1+", "3+"}) {
    SCOPED_TRACE(std::string("read ") + when + " fails");
    test::WriteBytes(file, bytes);
    test::WriteBytes(dir / "save.db.previous", copy);
    test::RunSettings s = Window(dir);
    s.wrapper = test::FailingReads(file, when);
    const test::GameRun r = test::RunBinary({"--store", file.string(), "--exit-after-frames", "5"}, s);
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    // When the reads go on failing the game must stop with an error and leave the save's bytes as
    // they were. A single failure has to be overcome, and that run may write to the save, so its
    // bytes are not compared.
    if (std::string(when).back() == '+') {
      EXPECT_EQ(r.code, 1);
      EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
      EXPECT_TRUE(test::Bytes(file) == bytes);
    } else {
      EXPECT_EQ(r.code, 0) << r.err;
    }
    std::string direction;
    for (const StoreEntry& e : ReadSaveFile(file.string()))
      if (e.key == "DIRECTION") direction = e.textValue;
    // Read by the test itself, outside strace. It stays empty if the entry is gone.
    EXPECT_EQ(direction, "2N") << "the game was lost";
  }
}

TEST(WindowSaveFaults, AFifoBesideTheSaveIsSaidAndNothingBlocks) {
  const fs::path dir = test::TempDir("window-fifo");
  const fs::path file = SaveOfAGame(dir);
  // This is the name SQLite gives its rollback journal. Opening a FIFO for reading normally waits
  // for a writer, and none ever comes here.
  ASSERT_EQ(::mkfifo((file.string() + "-journal").c_str(), 0644), 0);
  test::RunSettings s = Window(dir);
  s.timeoutSeconds = 20;
  const test::GameRun r = test::RunBinary({"--store", file.string(), "--exit-after-frames", "5"}, s);
  EXPECT_FALSE(r.hung) << "the window blocked on the FIFO";
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("which is a FIFO"), std::string::npos) << r.err;
  // The game must not clear the FIFO away or put a file in its place.
  EXPECT_TRUE(fs::is_fifo(file.string() + "-journal"));
}

}  // namespace
}  // namespace dome
