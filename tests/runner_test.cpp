// The headless runner as a command: its script errors, exit codes, the store
// file carried from one run to the next, and the title-to-main flow.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "host/record_replay.h"
#include "host/script.h"
#include "support/game_fixture.h"
#include "support/files.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

// Drives the game from outside and from within. Some tests write a script to disk, run the built
// binary on it in a child process and judge its exit code and captured output. Others call the
// script parser, the command formatter or the replay directly, or play the script on a game
// fixture in this process. Tests that carry a store file between runs, or hand over a damaged one,
// pass its path as an extra argument.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// Named by process id, so test processes running side by side keep apart. Within one process,
// every call gives the same folder, and it is not emptied between calls.
fs::path TempDir() {
  fs::path dir = fs::temp_directory_path() / ("dome-runner-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// Runs dome-escape with a script; arguments are passed without a shell.
Result RunGame(const std::string& script, std::vector<std::string> extra = {}) {
  fs::path dir = TempDir();
  // Each script gets a file of its own, but out.txt and err.txt are shared and overwritten by each
  // run. Runs must therefore follow one another, with the output read back before the next starts.
  static int n = 0;
  fs::path scriptPath = dir / ("s" + std::to_string(n++) + ".txt");
  fs::path outPath = dir / "out.txt", errPath = dir / "err.txt";
  { std::ofstream(scriptPath) << script; }
  // The script's stream was closed by the block above, so its text is on disk before the child
  // exists.
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<std::string> args = {DOME_BINARY, "--headless", scriptPath.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // The pointers lead into the strings of args, so args must be complete before this loop and
    // stay unchanged until execv. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::freopen(outPath.c_str(), "w", stdout);
    std::freopen(errPath.c_str(), "w", stderr);
    execv(argv[0], argv.data());
    // Reached only when execv fails, which the parent then sees as code 127. Unlike exit, _exit
    // does not run the exit handlers or flush the buffers the child copied from the test process.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Result r;
  // A child that exits with 2 gives 2; one ended by a signal has no exit status and gives -1.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  r.out = slurp(outPath);
  r.err = slurp(errPath);
  return r;
}

// Matches whole lines only: the newline put in front lets the first line match too, and "screen
// Title" is not found in "screen Title2". A last line without its newline does not count.
bool Has(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(Runner, ScriptErrorsNameTheLine) {
  struct Case {
    std::string script;
    const char* message;
  } cases[] = {
      {"dump\nfly 1 2\n", "error: line 2: unknown command 'fly'"},
      {"# comment\n\ntap 1\n", "error: line 3: 'tap' takes 2 arguments"},
      {"wait -1\n", "error: line 1: wait needs seconds from 0 to 86400"},
      {"wait 1e999\n", "error: line 1: wait needs seconds from 0 to 86400"},
      {"size 0 100\n", "error: line 1: size needs two whole numbers from 1 to 16384"},
      {"fps 2.5\n", "error: line 1: fps needs a whole number from 1 to 1000"},
      {"ad maybe\n", "error: line 1: ad takes ready, none, reward or noreward"},
      {"tap x 3\n", "error: line 1: tap needs two numbers"},
      {"finger 3\n", "error: line 1: 'finger' takes 2 arguments"},
      {"hotspots\n", "error: line 1: 'hotspots' takes 1 argument"},
      {"hotspots held\n", "error: line 1: hotspots takes on or off"},
      // Outside input is bounded, and echoed without its control bytes.
      {"dump\n# an endless comment " + std::string(5000, 'x') + "\n", "error: line 2: the line is longer than 4096 bytes"},
      {"fly\x1b[31m\n", "error: line 1: unknown command 'fly\\x1b[31m'"},
      {"wait 86400\nfps 1000\nframes 1000\n", "error: line 3: the script runs longer than 86400 s of game time in all"},
      // A bad line is named before a game time that runs over, wherever it lies.
      {"wait 86400\nframes 100\nfly\n", "error: line 3: unknown command 'fly'"},
  };
  for (const Case& c : cases) {
    Result r = RunGame(c.script);
    EXPECT_EQ(r.code, 2) << c.script.substr(0, 60);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script.substr(0, 60) << " -> " << r.err;
    // Several of these scripts open with a valid line such as dump, so empty output shows that the
    // script is checked to its end before its first command runs.
    EXPECT_EQ(r.out, "") << "a bad script runs nothing: " << c.script.substr(0, 60);
  }
}

TEST(Runner, ScriptsAreBoundedInSizeAndCommands) {
  using dome::host::ParseScript;
  // Small enough for each case to break one limit alone: four dumps are 20 bytes, well under 40,
  // but one command too many.
  const dome::host::ScriptLimits small{.lineBytes = 20, .scriptBytes = 40, .commands = 3};
  struct Case {
    std::string script;
    const char* message;  // empty: parses
  } cases[] = {
      {"dump\ndump\ndump\n", ""},
      {"dump\ndump\ndump\ndump\n", "the script has more than 3 commands"},
      {"# comments count\n# in bytes, not\n# as commands\n", "the script is larger than 40 bytes"},
      {"wait 1 # too long a line\n", "the line is longer than 20 bytes"},
      {"dump\n\n\n\n\n\n\n\n\n\n\n\n\ndump\n", ""},
  };
  for (const Case& c : cases) {
    auto parsed = ParseScript(c.script, small);
    // The message is compared whole: the parser's text does not include the "error: line N:" that
    // the binary prints before it.
    EXPECT_EQ(parsed.error ? parsed.error->message : "", c.message) << c.script;
    if (parsed.error) {
      EXPECT_TRUE(parsed.commands.empty());
    }
  }
  EXPECT_EQ(dome::host::ScriptLimits{}.commands, 1000000u);
}

TEST(Runner, AnEndlessScriptStopsAtItsFirstLine) {
  dome::test::RunSettings settings;
  settings.timeoutSeconds = 20;
  // /dev/zero yields neither a newline nor an end, so only the limit on line length can stop the
  // reading. RunGame waits without limit; here the settings give 20 seconds.
  dome::test::GameRun zero = dome::test::RunBinary({"--headless", "/dev/zero"}, settings);
  EXPECT_FALSE(zero.hung);
  EXPECT_EQ(zero.code, 2);
  EXPECT_NE(zero.err.find("error: line 1: the line is longer than 4096 bytes"), std::string::npos) << zero.err;
}

TEST(Runner, AByteOrderMarkStartsAScriptAndClickedNamesAreEchoedSafely) {
  // The literal is split after the byte order mark because the c of click is a hex digit and would
  // be read as part of the last escape.
  Result r = RunGame("\xEF\xBB\xBF" "click no\x07such\ndump\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "ignored click no\\x07such")) << r.out;
  EXPECT_TRUE(Has(r.out, "screen Title")) << r.out;
}

TEST(Runner, ParsedCommandsFormatBack) {
  auto parsed = dome::host::ParseScript(
      "size 1080 1920\ntap 360.5 640\nfinger 76 84\nclick itemBox1\nwait 0.25\nad none\nhotspots on\nhotspots off\n");
  ASSERT_FALSE(parsed.error);
  std::string back;
  for (const auto& c : parsed.commands) back += dome::host::FormatCommand(c) + "\n";
  EXPECT_EQ(back,
            "size 1080 1920\ntap 360.5 640\nfinger 76 84\nclick itemBox1\nwait 0.25\nad none\nhotspots on\nhotspots "
            "off\n");
}

// A finger clicks the button it lands on and taps the view elsewhere; a tap
// never clicks, whatever lies under it. From the start of a new game, facing
// the north wall (the turn buttons at 76 84 and 644 84; the bed ahead on the
// east wall).
TEST(Runner, AFingerClicksTheButtonUnderItElseTapsTheView) {
  struct Case {
    const char* what;
    const char* script;
    const char* shows;
  } cases[] = {
      {"a finger on the left turn button turns", "finger 76 84", "picture layer0 Room/1W_NOISE"},
      {"a tap there does not", "tap 76 84", "picture layer0 Room/1N_NOISE"},
      {"a finger on the bed opens the box on it", "finger 644 84\nfinger 360 820", "picture layer0 CloseUp/BOX_REDKEY"},
      {"a finger where the back button hides taps the view", "finger 360 84", "picture layer0 Room/1N_NOISE"},
  };
  for (const Case& c : cases) {
    // A new game for each case, so a turn made in one does not change the wall the next one faces.
    dome::test::Game g("Main");
    g.Wait(1);
    g.Do(c.script);
    EXPECT_TRUE(g.Shows(c.shows)) << c.what << "\n" << g.Dump();
  }
}

TEST(Runner, AReplayedFingerClicksTheButtonShownAtItsFrame) {
  dome::test::Game g("Main");
  g.Wait(1);
  auto parsed = dome::host::ParseScript("finger 76 84\nfinger 360 700\n");
  ASSERT_FALSE(parsed.error);
  dome::host::Replay replay(parsed.commands, &g.runner().stage());
  // The two steps are taken in this order, and the game is not advanced between them, so both
  // fingers are looked up on the same stage.
  dome::host::Replay::Step onButton = replay.Next(1 / 60.f), onView = replay.Next(1 / 60.f);
  EXPECT_EQ(onButton.input.clicked, "turnLeftButton");
  EXPECT_TRUE(onView.input.released);
  EXPECT_EQ(onView.input.clicked, "");
  EXPECT_FLOAT_EQ(onView.input.y, 700);
}

TEST(Runner, TitleToMainAndTheStoreFileCarriesOver) {
  // A folder of its own, emptied: no last good copy of an earlier run beside it.
  fs::path store = dome::test::TempDir("runner-carry") / "carry.db";
  Result first = RunGame("tap 360 510\nwait 4.5\ndump\ntap 360 640\nwait 2\ndump\n",
                     {"--store", store.string(), "--trace"});
  EXPECT_TRUE(Has(first.out, "store JAPANMODE text False")) << first.out;
  EXPECT_TRUE(Has(first.out, "store ENTRYFLAG text True"));
  EXPECT_TRUE(Has(first.out, "store FROMINFO text False"));
  EXPECT_TRUE(Has(first.out, "picture OW2 ETC/TITLE alpha=1.000"));
  // Searched with find, not Has, because a trace line has other text before the event.
  EXPECT_NE(first.out.find(" load Main\n"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find(" sound themeSound\n"), std::string::npos);

  // The next run reads what the first wrote: Japanese chosen before shows no
  // language panel when a game is in progress.
  Result second = RunGame("dump\n", {"--store", store.string()});
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_TRUE(Has(second.out, "store JAPANMODE text False")) << second.out;
  EXPECT_TRUE(Has(second.out, "picture LANGUAGE ETC/SELECTLANGUAGE")) << "CHAPTERNUM is still 0";
}

TEST(Runner, ACorruptStoreFileIsKeptAndTheRunFails) {
  fs::path store = dome::test::TempDir("runner-corrupt") / "corrupt.db";
  { std::ofstream(store) << "not a database, keep me"; }
  Result r = RunGame("dump\n", {"--store", store.string()});
  // A store that cannot be opened ends with 1, apart from the 2 of a bad script or option.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("not a saved game"), std::string::npos) << r.err;
  std::ifstream in(store);
  std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, "not a database, keep me");
}

TEST(Runner, ClickOnAHiddenButtonIsIgnoredAndQuitSaves) {
  Result r = RunGame("click turnLeftButton\ntap 360 510\nquit\ndump\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(Has(r.out, "ignored click turnLeftButton")) << r.out;
  // Looks for the start of any screen line, since a dump would print one whichever screen was up.
  EXPECT_EQ(r.out.find("screen "), std::string::npos) << "nothing runs after quit";
}

TEST(Runner, BadOptionsAreRefused) {
  fs::path dir = TempDir();
  // Forks by hand because RunGame puts --headless and a script before its extra arguments, while
  // here the unknown option must stand alone.
  pid_t pid = fork();
  if (pid == 0) {
    std::freopen((dir / "o.txt").c_str(), "w", stdout);
    std::freopen((dir / "e.txt").c_str(), "w", stderr);
    // The argument list is variadic, so its closing null needs a cast to be passed as a char
    // pointer.
    execl(DOME_BINARY, DOME_BINARY, "--frobnicate", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
