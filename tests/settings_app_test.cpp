// Where the game finds its settings file, what it says about a bad one, and a
// configured privacy site reaching the browser through the real command.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"

namespace dome::app {
namespace {

namespace fs = std::filesystem;

// A fresh folder and the environment variables the lookup reads, restored
// afterwards.
class SettingsFiles : public ::testing::Test {
 protected:
  // The process id and the test's name go into the folder's name, so test processes running side
  // by side do not share it.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("dome-settings-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder of this name, so it is emptied before
    // it is made again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
      const char* v = std::getenv(name);
      // An unset variable is kept as nullopt and not as "", since getenv tells the two apart and
      // TearDown has to put back the same state.
      saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
  }
  // gtest calls this even when an assertion in the test failed, so a changed HOME does not leak
  // into the next test of the process.
  void TearDown() override {
    for (auto& [name, value] : saved) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    fs::remove_all(dir);
  }
  // Makes the missing parent folders first. The stream is a temporary that closes at the end of
  // its statement, so the text is in the file before the path is returned.
  fs::path Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Runs dome-escape with these arguments (no shell); the exit code, and
  // what it printed into `out` and `errFile`.
  int Command(std::vector<std::string> args, const fs::path& out, const fs::path& errFile) {
    // The program's path goes in front because execv takes argv[0] both as the file to run and as
    // the first argument.
    args.insert(args.begin(), DOME_BINARY);
    pid_t pid = ::fork();
    if (pid == 0) {
      std::vector<char*> argv;
      // These pointers lead into the strings of `args`, which must not change or go away before
      // execv. The list ends with a null pointer, as execv requires.
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      // The redirection happens in the child, so the test's own output stays where it was. Exit
      // code 126 tells a failed redirection from a failed start, which gives 127.
      if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(errFile.c_str(), "w", stderr)) _exit(126);
      ::execv(argv[0], argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and stream buffers inherited
      // from the test process, which would otherwise run or be written twice.
      _exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code. It gives -1, which no real exit code (0 to 255)
    // can equal, so a crash fails the comparison with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A file that cannot be opened reads as an empty string, so a missing output file shows up as
  // text not found.
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Loads as the game would with or without --settings; nullopt leaves the choice to the
  // environment variables. `err` is emptied first, so after the call it holds the messages of this
  // load alone.
  Settings Load(std::optional<std::string> settingsPath) {
    Options o;
    o.settingsPath = std::move(settingsPath);
    err.str("");
    return LoadSettings(o, err);
  }

  fs::path dir;
  // Name and former value of each variable; nullopt means it was not set.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  std::ostringstream err;
};

TEST_F(SettingsFiles, GivenFileAppliesGoodLinesAndNamesFileAndLineOfBadOnes) {
  fs::path f = Write(dir / "my.conf", "rewarded_unit_id = r-1\nads = maybe\n");
  Settings s = Load(f.string());
  EXPECT_EQ(s.rewardedUnitId, "r-1");
  EXPECT_EQ(s.ads, AdsMode::None);
  EXPECT_EQ(err.str(), "dome-escape: settings file '" + f.string() +
                           "', line 2: ads must be none or stand-in, not 'maybe'; keeping the default\n");
}

// A path given by hand that cannot be used has to be explained, while loading still returns usable
// settings. The oversized file is 70 * 1024 = 71,680 bytes against a limit of 65,536, and holds
// nothing but '#', so its size is the one thing to complain about.
TEST_F(SettingsFiles, UnusableGivenFileKeepsTheDefaults) {
  struct Case {
    fs::path path;
    const char* says;
  } cases[] = {
      {dir / "absent.conf", "does not exist"},
      {dir, "is not a regular file"},
      {Write(dir / "huge.conf", std::string(70 * 1024, '#')), "is larger than 64 KiB"},
  };
  const Settings defaults;
  for (const Case& c : cases) {
    Settings s = Load(c.path.string());
    EXPECT_EQ(s.bannerUnitId, defaults.bannerUnitId);
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("using the default settings"), std::string::npos) << err.str();
  }
}

// 64 KiB of bad lines is told by its first few and a count, not 32,767 lines.
TEST_F(SettingsFiles, AFileOfManyBadLinesIsToldInAFewLines) {
  // Every "=\n" is 2 bytes, so the loop ends at exactly 65,536 bytes and 32,768 lines. That is the
  // largest size still read: one byte more and the file would be refused whole.
  std::string lines;
  while (lines.size() + 2 <= 64 * 1024) lines += "=\n";
  fs::path f = Write(dir / "bad.conf", lines);
  Load(f.string());
  const std::string told = err.str();
  // Five problems are told in full and the sixth line is the count: 32,768 - 5 = 32,763 more.
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 6) << told.substr(0, 600);
  EXPECT_NE(told.find("line 5: unknown setting ''"), std::string::npos) << told;
  EXPECT_NE(told.find(": 32763 more problems like these\n"), std::string::npos) << told;
}

// Both folders hold a file with a different id, so the id that comes back shows which file was
// read.
TEST_F(SettingsFiles, DefaultFileIsFoundInTheConfigurationFolder) {
  Write(dir / "xdg" / "dome-escape" / "settings.conf", "banner_unit_id = from-xdg\n");
  Write(dir / "home" / ".config" / "dome-escape" / "settings.conf", "banner_unit_id = from-home\n");
  ::setenv("HOME", (dir / "home").c_str(), 1);

  ::setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);
  EXPECT_EQ(Load(std::nullopt).bannerUnitId, "from-xdg");
  // A relative XDG_CONFIG_HOME is ignored; so is an empty one.
  ::setenv("XDG_CONFIG_HOME", "relative/dir", 1);
  // Had the relative path been used, it would have depended on the folder the game was started
  // from; the lookup goes on to HOME/.config instead.
  EXPECT_EQ(Load(std::nullopt).bannerUnitId, "from-home");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Load(std::nullopt).bannerUnitId, "from-home");
  // --settings wins over the folder.
  fs::path given = Write(dir / "given.conf", "banner_unit_id = given\n");
  EXPECT_EQ(Load(given.string()).bannerUnitId, "given");
  EXPECT_TRUE(err.str().empty()) << err.str();
}

// Unlike a path given with --settings, a default file that is absent is the normal case and must
// stay silent. With neither variable set there is no folder to look in, and DefaultSettingsPath
// returns no path at all.
TEST_F(SettingsFiles, NoDefaultFileIsNoMessage) {
  ::setenv("XDG_CONFIG_HOME", (dir / "nothing-here").c_str(), 1);
  EXPECT_EQ(Load(std::nullopt).privacySite, Settings{}.privacySite);
  EXPECT_TRUE(err.str().empty()) << err.str();
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  EXPECT_FALSE(DefaultSettingsPath());
}

TEST_F(SettingsFiles, CommandOpensTheConfiguredPrivacySiteAndGoesOnPastBadLines) {
  fs::path conf = Write(dir / "game.conf", "privacy_site = http://privacy.example:8080\nnonsense\n");
  fs::path script = Write(dir / "script.txt", "tap 360 380\nwait 0.6\n");
  fs::path out = dir / "out.txt", errFile = dir / "err.txt";
  EXPECT_EQ(Command({"--headless", script.string(), "--first-screen", "Info", "--trace", "--settings", conf.string()},
                    out, errFile),
            0);
  // The configured site ends at its port; the game adds the path, starting with its slash.
  EXPECT_NE(Slurp(out).find("browser http://privacy.example:8080/privacy-policy-en/"), std::string::npos)
      << Slurp(out);
  EXPECT_NE(Slurp(errFile).find("line 2: expected 'key = value', found 'nonsense'"), std::string::npos)
      << Slurp(errFile);
}

// Each switch turns off its own feature only: the red key taken in the
// tutorial gives a cue, and back at the box holding for hotspots outlines
// the box (and no longer the place of the key that was taken).
TEST_F(SettingsFiles, CommandShowsCuesAndHotspotsUnlessSwitchedOff) {
  fs::path script = Write(dir / "script.txt",
                          "tap 360 510\nwait 4.5\ntap 360 640\nwait 4\nclick turnRightButton\ntap 360 820\n"
                          "tap 545 775\ndump\nclick goBackButton\nhotspots on\ndump\n");
  // An empty settings file stands for the defaults, with both features on. The other two rows
  // switch off one feature and expect the other to stay.
  struct Case {
    const char* settings;
    bool cue, hotspots;
  } cases[] = {
      {"", true, true},
      {"sound_cues = false\n", false, true},
      {"hotspots = false\n", true, false},
  };
  for (const Case& c : cases) {
    // The same three files serve every round; opening them for writing empties them, so nothing of
    // the round before is found.
    fs::path conf = Write(dir / "game.conf", c.settings);
    fs::path out = dir / "out.txt", errFile = dir / "err.txt";
    EXPECT_EQ(Command({"--headless", script.string(), "--settings", conf.string()}, out, errFile), 0) << Slurp(errFile);
    std::string dump = Slurp(out);
    // The newlines at both ends make this match a whole line and not part of a longer one.
    // Comparing with c.cue checks for presence and absence alike.
    EXPECT_EQ(dump.find("\ncue item 545 895\n") != std::string::npos, c.cue) << c.settings << dump;
    EXPECT_EQ(dump.find("\nhotspot boxPos 240 690 480 1010\n") != std::string::npos, c.hotspots)
        << c.settings << dump;
    EXPECT_EQ(dump.find("hotspot redkeyPos"), std::string::npos) << c.settings << dump;
  }
}

}  // namespace
}  // namespace dome::app
