// The command and its files: a save it cannot play stops the run and is left
// as it is, a failed save or write is said and ends in a non-zero exit code,
// and --solve shows the way to the ending without touching the save. (The
// shot, which needs the desktop renderer, is in sdl_window_files_test.)
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "store/sqlite_store.h"
#include "support/files.h"
#include "support/run_game.h"

namespace dome {
namespace {

using test::Bytes;
using test::RunBinary;
using test::TempDir;
namespace fs = std::filesystem;

const std::string kChapter = DOME_SOURCE_DIR "/tests/scripts/full_chapter.txt";
const std::string kHint = DOME_SOURCE_DIR "/tests/scripts/hint_after_tutorial.txt";

// A save as a real game leaves it: past the tutorial, with a hint asked for.
fs::path PlayedSave(const fs::path& dir) {
  fs::path file = dir / "save.db";
  test::GameRun r = RunBinary({"--headless", kHint, "--store", file.string()});
  EXPECT_EQ(r.code, 0) << r.err;
  return file;
}

std::size_t Entries(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Whatever keeps a run from playing a save: exit code 1, the cause named, and
// not a byte changed, moved or added.
TEST(CommandSaves, ASaveThatCannotBePlayedStopsTheRunAndStaysAsItIs) {
  using Hold = std::function<std::shared_ptr<void>(const fs::path&)>;
  const Hold none = [](const fs::path&) { return nullptr; };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    Hold hold;  // another run or program, for as long as the run lasts
    const char* says;
  } cases[] = {
      {"one byte", [](const fs::path& p) { test::WriteBytes(p, "x"); }, none, "not a saved game"},
      {"cut short by a byte",
       [](const fs::path& p) {
         PlayedSave(p.parent_path());
         fs::resize_file(p, fs::file_size(p) - 1);
       },
       none, "is damaged: it was cut short"},
      {"open in another run", [](const fs::path& p) { PlayedSave(p.parent_path()); },
       [](const fs::path& p) { return std::make_shared<SqliteStore>(p.string()); }, "already open"},
      {"locked by another program", [](const fs::path& p) { PlayedSave(p.parent_path()); },
       [](const fs::path& p) { return std::make_shared<test::ForeignLock>(p, "BEGIN EXCLUSIVE"); },
       "locked by another program"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, none, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = TempDir("refused");
    fs::path file = dir / "save.db";
    c.make(file);
    // Read before the lock is taken: closing any descriptor of the file
    // would drop another connection's locks in this process.
    const std::string before = fs::is_regular_file(file) ? Bytes(file) : "";
    const std::size_t files = Entries(dir);
    std::shared_ptr<void> held = c.hold(file);
    test::GameRun r = RunBinary({"--headless", "-", "--store", file.string()}, test::WithInput("tap 360 510\nquit\n"));
    held.reset();
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE((fs::is_regular_file(file) ? Bytes(file) : "") == before) << "the file changed";
    EXPECT_EQ(Entries(dir), files);
  }
}

// A run whose save did not reach the file says so and exits 4.
TEST(CommandSaves, AFailedSaveIsSaidAndTheRunExitsFour) {
  // A save, then the whole chapter on a disk with no room for a save's journal.
  fs::path tight = TempDir("failed-save") / "save.db";
  ASSERT_EQ(RunBinary({"--headless", "-", "--store", tight.string()}, test::WithInput("dump\n")).code, 0);
  test::RunSettings small;
  small.fileSizeLimit = 4096;
  test::GameRun r = RunBinary({"--headless", kChapter, "--store", tight.string()}, small);
  EXPECT_EQ(r.code, 4) << r.err;
  EXPECT_NE(r.err.find("the game could not be saved: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("holds the last save that succeeded"), std::string::npos) << r.err;

  // Another program's write lock through the whole run: the run plays on,
  // then says the save is locked.
  fs::path locked = PlayedSave(TempDir("locked-save"));
  test::ForeignLock lock(locked, "BEGIN IMMEDIATE");
  ASSERT_TRUE(lock.Held());
  r = RunBinary({"--headless", "-", "--store", locked.string()}, test::WithInput("tap 360 510\nwait 5\nquit\n"));
  EXPECT_EQ(r.code, 4);
  EXPECT_NE(r.err.find("locked by another program"), std::string::npos) << r.err;
}

TEST(CommandSaves, OutputThatCannotBeWrittenIsAFailure) {
  // Standard output on a full disk.
  pid_t pid = ::fork();
  if (pid == 0) {
    if (!std::freopen("/dev/full", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(126);
    ::execl(DOME_BINARY, DOME_BINARY, "--headless", kHint.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 4);
}

// --solve: the moves from the saved game to the ending, found on a copy.
TEST(CommandSaves, SolvePrintsTheWayToTheEndingAndOnlyReadsTheSave) {
  fs::path dir = TempDir("solve");
  fs::path file = PlayedSave(dir);
  const std::string before = Bytes(file);
  const std::size_t files = Entries(dir);
  // It reads a save the game has open, too: "show me the way from here".
  auto playing = std::make_unique<SqliteStore>(file.string());
  test::GameRun r = RunBinary({"--headless", "--solve", "--store", file.string()});
  playing.reset();
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Bytes(file) == before) << "the save changed";
  EXPECT_EQ(Entries(dir), files);
  EXPECT_EQ(r.out.rfind("# The way to the ending from ", 0), 0u) << r.out.substr(0, 200);

  // The moves replay to the ending on a copy.
  fs::path copy = dir / "copy.db";
  fs::copy_file(file, copy);
  test::GameRun replay = RunBinary({"--headless", "-", "--store", copy.string()}, test::WithInput(r.out + "dump\n"));
  EXPECT_EQ(replay.code, 0) << replay.err;
  EXPECT_NE(replay.out.find("screen End\n"), std::string::npos);

  test::GameRun foreign = RunBinary({"--headless", "--solve", "--store", "/dev/null"});
  EXPECT_EQ(foreign.code, 1);
  EXPECT_NE(foreign.err.find("not a regular file"), std::string::npos) << foreign.err;
}

}  // namespace
}  // namespace dome
