// The command and its files: a save it cannot play stops the run and is left
// as it is, a failed save or write is said and ends in a non-zero exit code,
// and --solve shows the way to the ending without touching the save. (The
// shot, which needs the desktop renderer, is in sdl_window_files_test.)
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <vector>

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

// Standard output on a full disk, or into a pipe whose reader has gone: each
// kind of run says so and exits 4 (a closed pipe once ended the run by its
// signal, without a word).
TEST(CommandSaves, OutputThatCannotBeWrittenIsAFailure) {
  // Random play is a tool of its own, which says so too.
  const std::vector<std::vector<std::string>> runs = {
      {DOME_BINARY, "--headless", kHint}, {DOME_BINARY, "--headless", "--solve"}, {DOME_MONKEY, "--events", "2000"}};
  for (const bool pipe : {false, true}) {
    for (const std::vector<std::string>& run : runs) {
      SCOPED_TRACE(run.back() + (pipe ? " into a closed pipe" : " onto a full disk"));
      int ends[2] = {-1, -1};
      if (pipe) {
        ASSERT_EQ(::pipe(ends), 0);
      }
      pid_t pid = ::fork();
      if (pid == 0) {
        if (pipe) {
          ::close(ends[0]);
          ::dup2(ends[1], 1);
        } else if (!std::freopen("/dev/full", "w", stdout)) {
          ::_exit(126);
        }
        if (!std::freopen("/dev/null", "w", stderr)) ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& a : run) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
      }
      if (pipe) {
        ::close(ends[0]);
        ::close(ends[1]);
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(WEXITSTATUS(status), 4);
    }
  }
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

// What lies beside a save where SQLite keeps its own files: anything but a
// file is said, the save is left alone, and nothing blocks (a FIFO once
// hung the game for ever).
TEST(CommandSaves, WhatLiesBesideASaveIsSaidAndNothingBlocks) {
  const struct {
    const char* kind;
    std::function<void(const fs::path&)> make;
  } kinds[] = {
      {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a symbolic link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "elsewhere", p); }},
  };
  fs::path dir = TempDir("beside");
  fs::path file = PlayedSave(dir);
  const std::string before = Bytes(file);
  for (const char* ending : {"-journal", "-wal", "-shm"}) {
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(k.kind) + " at " + ending);
      const fs::path side = file.string() + ending;
      k.make(side);
      for (const std::vector<std::string>& args :
           {std::vector<std::string>{"--headless", "-", "--store", file.string()},
            std::vector<std::string>{"--headless", "--solve", "--store", file.string()}}) {
        test::RunSettings s = test::WithInput("tap 360 510\nquit\n");
        s.timeoutSeconds = 20;
        test::GameRun r = RunBinary(args, s);
        EXPECT_FALSE(r.hung) << args[1];
        EXPECT_EQ(r.code, 1) << args[1];
        EXPECT_NE(r.err.find(std::string("which is ") + k.kind), std::string::npos) << r.err;
      }
      EXPECT_TRUE(Bytes(file) == before);
      fs::remove(side);
    }
  }
}

// Each refusal names its real cause.
TEST(CommandSaves, AMessageNamesTheRealCause) {
  auto played = [](const fs::path& dir, const std::string& name) {
    fs::path file = dir / name;
    fs::create_directories(dir / "made");
    fs::copy_file(PlayedSave(dir / "made"), file);
    return file;
  };
  const struct {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;  // the save to play
    int play, solve;                                    // the exit codes
    const char* says;
  } cases[] = {
      // A journal's or a copy's name would pass the folder's limit; --solve
      // makes nothing beside the save.
      {"a name too long for the files kept beside it",
       [&](const fs::path& dir) { return played(dir, std::string(240, 'n') + ".db"); }, 1, 0,
       "give it a shorter name"},
      {"a name long, but with room beside it",
       [&](const fs::path& dir) { return played(dir, std::string(239, 'n') + ".db"); }, 0, 0, ""},
      {"a symbolic link where the journal goes",
       [&](const fs::path& dir) {
         fs::path file = played(dir, "save.db");
         fs::create_symlink(dir / "journal-elsewhere", file.string() + "-journal");
         return file;
       },
       1, 1, "is a symbolic link"},
      {"a save larger than any the game writes",
       [](const fs::path& dir) {
         fs::path file = dir / "save.db";
         SqliteStore s(file.string());
         s.SetText("DIRECTION", std::string(2 << 20, 'N'));
         fs::remove(dir / "save.db.previous");
         return file;
       },
       1, 1, "is larger than any saved game of Dome Escape"},
      {"a link that leads nowhere",
       [](const fs::path& dir) {
         fs::create_symlink(dir / "gone.db", dir / "save.db");
         return dir / "save.db";
       },
       1, 1, "is a symbolic link that leads to no file"},
      {"a link in a loop",
       [](const fs::path& dir) {
         fs::create_symlink(dir / "b.db", dir / "a.db");
         fs::create_symlink(dir / "a.db", dir / "b.db");
         return dir / "a.db";
       },
       1, 1, "is a symbolic link that goes round in a loop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = TempDir("cause");
    const fs::path file = c.make(dir);
    fs::remove_all(dir / "made");
    const std::size_t files = Entries(dir);
    for (const auto& [run, code] : {std::pair{"-", c.play}, std::pair{"--solve", c.solve}}) {
      test::GameRun r = RunBinary({"--headless", run, "--store", file.string()}, test::WithInput("quit\n"));
      EXPECT_EQ(r.code, code) << run << ": " << r.err;
      if (code == 0) continue;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << run << ": " << r.err;
      EXPECT_EQ(r.err.find("read-only"), std::string::npos) << r.err;
      EXPECT_EQ(Entries(dir), files);
    }
  }
}

// A symbolic link at the save's path is followed: the game plays the file it
// names, and keeps everything beside that file.
TEST(CommandSaves, ASymbolicLinkToASaveIsFollowed) {
  fs::path dir = TempDir("linked");
  fs::create_directories(dir / "real");
  fs::path real = PlayedSave(dir / "real"), link = dir / "save.db";
  fs::create_symlink(real, link);
  test::GameRun r = RunBinary({"--headless", "-", "--store", link.string()}, test::WithInput("tap 360 510\nwait 2\ndump\n"));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("store CHAPTERNUM int 1\n"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::exists(real.string() + ".previous"));
  EXPECT_FALSE(fs::exists(link.string() + ".previous"));
}

// --solve on a save as the game would load it: a crash's journal beside it is
// played on a private copy, and a game stopped in the middle of a save does
// not keep it out. Nothing of the player's is written.
TEST(CommandSaves, SolveReadsASaveInTheMiddleOfASave) {
  fs::path dir = TempDir("solve-journal");
  fs::path file = PlayedSave(dir);
  ASSERT_FALSE(test::CrashDuringASave(file).empty());
  const std::size_t files = Entries(dir);
  const std::string before = Bytes(file), journal = Bytes(file.string() + "-journal");
  test::GameRun r = RunBinary({"--headless", "--solve", "--store", file.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Bytes(file) == before && Bytes(file.string() + "-journal") == journal) << "the save changed";
  EXPECT_EQ(Entries(dir), files);
  // The moves lead to the ending from the save as the game loads it.
  test::GameRun replay = RunBinary({"--headless", "-", "--store", file.string()}, test::WithInput(r.out + "dump\n"));
  EXPECT_EQ(replay.code, 0) << replay.err;
  EXPECT_NE(replay.out.find("screen End\n"), std::string::npos);

  // A game stopped in the middle of a save: its lock, its journal, its file
  // half written.
  fs::path stopped = PlayedSave(TempDir("solve-stopped"));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(stopped.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA cache_size=1; BEGIN;"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400)"
                         " INSERT INTO saved_state(key, text_value) SELECT 'K' || i, printf('%0200d', i) FROM n;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  r = RunBinary({"--headless", "--solve", "--store", stopped.string()});
  sqlite3_close(db);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find("locked"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace dome
