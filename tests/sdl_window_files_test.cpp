// The window build and its files, on SDL's dummy drivers: a shot or a
// recording that cannot be written is said on standard error (never in a box
// that waits for nobody) and ends in a non-zero exit code; a save another run
// has open keeps the window from opening.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "backends/sdl/game_area.h"
#include "store/sqlite_store.h"
#include "support/files.h"
#include "support/run_game.h"
#include "support/strace.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

// Counts direct children only, so a subfolder adds one whatever it holds. A folder that can't be
// opened throws, which fails the test.
std::size_t Entries(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Returned by value, so a test can add its own limits to the copy, as the full-disk test does with
// fileSizeLimit.
test::RunSettings Dummy() {
  test::RunSettings s;
  s.env = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
  s.timeoutSeconds = 20;
  return s;
}

// `shot` checks its file to the close and never blocks; a failure leaves no
// part of a PNG behind.
TEST(WindowFiles, AShotThatCannotBeWrittenStopsTheRunWithoutAPartialFile) {
  fs::path dir = test::TempDir("shots");
  ::mkfifo((dir / "fifo").c_str(), 0644);
  fs::create_directory(dir / "folder");
  struct Case {
    std::string path;
    long long fileLimit;
    const char* says;
  } cases[] = {
      {"/dev/full", -1, "'/dev/full' is not a regular file"},
      {(dir / "fifo").string(), -1, "is not a regular file"},
      {(dir / "folder").string(), -1, "is a folder"},
      {(dir / "no-such-folder" / "a.png").string(), -1, "No such file or directory"},
      {(dir / "a.png").string(), 1000, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    test::RunSettings s;
    s.input = "wait 1\nshot " + c.path + "\ndump\n";
    // Only the last case depends on this: its 1000 bytes are too few for the PNG, which gives
    // "File too large". The other four fail because of what their path is.
    s.fileSizeLimit = c.fileLimit;
    s.timeoutSeconds = 20;
    test::GameRun r = test::RunBinary({"--headless", "-"}, s);
    // Opening a FIFO for writing blocks by default until a reader comes, and none ever does here.
    // A shot that opened its path without looking first would run into the 20 second timeout.
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("error: line 2: shot: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "the run stops at the shot";
  }
  EXPECT_FALSE(fs::exists(dir / "a.png"));
  // The two entries are the FIFO and the folder made above. Counting them also catches a leftover
  // under a temporary name, which the check for a.png alone would miss.
  EXPECT_EQ(Entries(dir), 2u) << "no part files left";

  // A screen too large for a shot is refused before anything is drawn.
  test::GameRun big =
      test::RunBinary({"--headless", "-"}, test::WithInput("size 16384 16384\nshot " + (dir / "b.png").string() + "\n"));
  EXPECT_EQ(big.code, 2);
  EXPECT_NE(big.err.find("is more than a shot may hold"), std::string::npos) << big.err;
}

TEST(WindowFiles, ARecordingThatCannotBeStartedIsACommandLineError) {
  fs::path dir = test::TempDir("record-start");
  fs::create_directory(dir / "folder");
  struct Case {
    fs::path path;
    const char* says;
  } cases[] = {
      {dir / "folder", "is a folder"},
      {dir / "no-such-folder" / "session.txt", "No such file or directory"},
      {"/dev/full", "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    fs::path save = dir / "save.db";
    // Each case names the same save, and none may create it. The recording therefore has to be
    // checked before the store is opened; the other order would leave a save.db behind and fail
    // the last check of the loop.
    test::GameRun r = test::RunBinary(
        {"--record", c.path.string(), "--store", save.string(), "--exit-after-frames", "3"}, Dummy());
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--record: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(save)) << "the save is not touched";
  }
}

// A recording to replay is read and checked before the save is opened: what
// is not a regular file is refused, and nothing waits on it (a folder once
// aborted the window, a FIFO without a writer held it for ever).
TEST(WindowFiles, AReplayThatIsNotAFileIsACommandLineError) {
  fs::path dir = test::TempDir("replay-start");
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  test::WriteBytes(dir / "bad.txt", "tap 360\n");
  struct Case {
    fs::path path;
    const char* says;
  } cases[] = {
      {dir / "folder", "is a folder"},
      {dir / "fifo", "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {dir / "absent.txt", "No such file or directory"},
      {dir / "bad.txt", "error: line 1: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    fs::path save = dir / "save.db";
    test::GameRun r = test::RunBinary(
        {"--replay", c.path.string(), "--store", save.string(), "--exit-after-replay"}, Dummy());
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(save)) << "the save is not touched";
  }
}

// A shot and the recording (a player's bug report) reach the disk before
// they take the old file's place: a crash just after never leaves an empty
// file where a whole one was.
TEST(WindowFiles, AShotAndTheRecordingAreSyncedBeforeTheyAreRenamedIntoPlace) {
  if (test::StracePath().empty()) GTEST_SKIP() << "strace is not installed";
  fs::path dir = test::TempDir("synced");
  fs::path shot = dir / "shot.png", session = dir / "session.txt";
  test::WriteBytes(dir / "play.txt", "wait 0.2\ntap 360 510\n");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    fs::path file;
  } cases[] = {
      {"a shot", {"--headless", "-"}, "shot " + shot.string() + "\n", shot},
      {"the recording",
       {"--replay", (dir / "play.txt").string(), "--record", session.string(), "--exit-after-replay"}, "", session},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path log = dir / "calls.txt";
    test::RunSettings s = Dummy();
    s.input = c.input;
    s.wrapper = test::TracedCalls("fsync,rename", log);
    test::GameRun r = test::RunBinary(c.args, s);
    ASSERT_EQ(r.code, 0) << r.err;
    // The calls on the file's new copy: a sync of it, then its rename.
    std::ifstream in(log);
    bool synced = false, renamed = false;
    for (std::string line; std::getline(in, line);) {
      if (line.find("fsync(") != std::string::npos && line.find(c.file.string() + ".part") != std::string::npos)
        synced = true;
      if (line.find("rename(") != std::string::npos && line.find(c.file.string() + "\"") != std::string::npos) {
        EXPECT_TRUE(synced) << "renamed without a sync first: " << line;
        renamed = true;
        synced = false;
      }
    }
    EXPECT_TRUE(renamed);
  }
}

TEST(WindowFiles, ARecordingThatFailsOnAFullDiskIsSaidAndKeepsItsLastWholeVersion) {
  fs::path dir = test::TempDir("record-full");
  fs::path script = dir / "play.txt", session = dir / "session.txt";
  test::WriteBytes(script, "wait 0.2\ntap 360 510\nwait 0.2\ntap 100 100\nwait 0.2\n");
  test::RunSettings s = Dummy();
  s.fileSizeLimit = 24;  // the first line, not the taps
  test::GameRun r = test::RunBinary({"--replay", script.string(), "--record", session.string(), "--store",
                                     (dir / "save.db").string(), "--exit-after-frames", "60"},
                                    s);
  EXPECT_FALSE(r.hung);
  // The exit code tells the failures apart: 4 for a recording that breaks off while the game runs,
  // 2 for one that can't be started, 1 for a save that is in use.
  EXPECT_EQ(r.code, 4) << r.err;
  EXPECT_NE(r.err.find("the recording could not be written"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
  const std::string kept = test::Bytes(session);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // file begins with "size ". An empty file gives npos and fails.
  EXPECT_EQ(kept.rfind("size ", 0), 0u) << kept;
  EXPECT_EQ(kept.back(), '\n') << "a whole file, not a cut one";
}

// The window's icon from --assets is checked like every picture: one whose
// header claims 65535 x 65535 is named and the built-in icon used.
TEST(WindowFiles, AnIconThatIsNoIconIsNamedAndTheBuiltInOneUsed) {
  fs::path dir = test::TempDir("icon-assets");
  fs::create_directories(dir / "Icon");
  std::string huge = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\xff\xff\0\0\xff\xff", 16);
  test::WriteBytes(dir / "Icon/ICON_128.png", huge + std::string(17, '\0'));
  test::RunSettings s = Dummy();
  s.env.push_back({"XDG_CONFIG_HOME", (dir / "config").string()});
  test::GameRun r = test::RunBinary(
      {"--assets", dir.string(), "--store", (dir / "save.db").string(), "--exit-after-frames", "3"}, s);
  EXPECT_FALSE(r.hung);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("ICON_128.png' cannot be drawn (is 65535 x 65535 pixels"), std::string::npos) << r.err;
}

TEST(WindowFiles, ASaveOpenInAnotherRunKeepsTheWindowClosed) {
  fs::path save = test::TempDir("window-in-use") / "save.db";
  // This store has to outlive the child run, since it is what holds the save. Closing it earlier
  // would let the second run open its window.
  SqliteStore first(save.string());
  first.SetInt("CHAPTERNUM", 1);
  test::GameRun r = test::RunBinary({"--store", save.string(), "--exit-after-frames", "3"}, Dummy());
  EXPECT_FALSE(r.hung);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("already open"), std::string::npos) << r.err;
  // The refused run must leave the holder's value as it was.
  EXPECT_EQ(first.GetInt("CHAPTERNUM"), 1);
}

// The save's folder follows the XDG rules: $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share (a relative value is ignored).
TEST(WindowFiles, TheSaveLiesInTheDataFolder) {
  fs::path dir = test::TempDir("window-data-home");
  struct Case {
    std::string dataHome;
    fs::path save;
  } cases[] = {
      {(dir / "data").string(), dir / "data/DomeEscape/dome-escape/save.db"},
      {"relative-data", dir / "home/.local/share/DomeEscape/dome-escape/save.db"},
      {"", dir / "home/.local/share/DomeEscape/dome-escape/save.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome);
    fs::remove_all(dir / "home");
    test::RunSettings s = Dummy();
    s.env.push_back({"HOME", (dir / "home").string()});
    s.env.push_back({"XDG_DATA_HOME", c.dataHome});
    s.env.push_back({"XDG_CONFIG_HOME", (dir / "config").string()});
    test::GameRun r = test::RunBinary({"--exit-after-frames", "3"}, s);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(c.save));
    EXPECT_FALSE(fs::exists("relative-data"));
  }
}

TEST(WindowFiles, VersionAndHelpAnswerAndEndWithZero) {
  test::GameRun version = test::RunBinary({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("dome-escape ", 0), 0u) << version.out;
  EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1);
  test::GameRun help = test::RunBinary({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
}

TEST(WindowFiles, TheGameAreaIsBoundedOnAnyScreen) {
  // Both sides are far past the limit, so the height stops at kMaxGameAreaH, the width follows as
  // 9/16 of it, and what is left over is split evenly to centre the area.
  sdl::GameArea huge = sdl::FitGameArea(16384, 16384);
  EXPECT_EQ(huge.h, sdl::kMaxGameAreaH);
  EXPECT_EQ(huge.w, sdl::kMaxGameAreaH * 9 / 16);
  EXPECT_EQ(huge.x, (16384 - huge.w) / 2);
  EXPECT_EQ(huge.y, (16384 - huge.h) / 2);
  // 1920 * 9 / 16 is exactly 1080, so this screen is filled with no border. It also requires
  // kMaxGameAreaH to be at least 1920.
  sdl::GameArea phone = sdl::FitGameArea(1080, 1920);
  EXPECT_EQ(phone.w, 1080);
  EXPECT_EQ(phone.h, 1920);
}

}  // namespace
}  // namespace dome
