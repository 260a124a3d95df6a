// What the window remembers between runs (window.conf): read back as written,
// a damaged or hand-edited file loses only its bad lines, each named with its
// line; and a window closed in one state opens in it the next time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backends/sdl/desktop_game.h"
#include "backends/sdl/window_state.h"
#include "support/child_process.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

// The values differ from the defaults, such as volume 100 and no width, so a line lost in writing
// or reading shows. The negative x is valid: positions run from -65536 to 65536.
TEST(WindowState, WrittenStateReadsBackTheSame) {
  WindowState s;
  s.x = -40;
  s.y = 1200;
  s.width = 600;
  s.height = 1000;
  s.frame = {1, 20, 1, 5};
  s.fullscreen = true;
  s.volume = 35;
  s.muted = true;
  ParsedWindowState back = ParseWindowState(FormatWindowState(s));
  // The reader must accept each line the writer makes, without a complaint.
  EXPECT_TRUE(back.messages.empty());
  EXPECT_EQ(back.state.x, s.x);
  EXPECT_EQ(back.state.y, s.y);
  EXPECT_EQ(back.state.width, s.width);
  EXPECT_EQ(back.state.height, s.height);
  EXPECT_TRUE(back.state.frame == s.frame);
  EXPECT_TRUE(back.state.fullscreen);
  EXPECT_EQ(back.state.volume, 35);
  EXPECT_TRUE(back.state.muted);
}

TEST(WindowState, BadLinesAreNamedAndKeepTheirDefaults) {
  struct Case {
    const char* text;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {"volume = 101", "line 1: volume must be a whole number from 0 to 100, not '101'; ignored"},
      {"volume = -1", "line 1: volume must be a whole number from 0 to 100"},
      {"volume = 5x", "line 1: volume must be"},
      {"width = 89\nheight = 500", "line 1: width must be a whole number from 90 to 16384"},
      {"width = 99999999999999999999", "line 1: width must be"},
      {"x = 70000", "line 1: x must be a whole number from -65536 to 65536"},
      {"fullscreen = yes", "line 1: fullscreen must be true or false, not 'yes'"},
      {"\n# note\nmuted", "line 3: expected 'key = value', found 'muted'"},
      {"colour = red", "line 1: unknown key 'colour'"},
      {"frame = 1 20 1", "line 1: frame must be four whole numbers from 0 to 512"},
      {"frame = 1 20 1 5 6", "line 1: frame must be four whole numbers"},
      {"frame = 1 20 1 513", "line 1: frame must be four whole numbers"},
      {"frame = 1 -2 1 5", "line 1: frame must be four whole numbers"},
      {"frame =  1\t20 1  5", ""},
      {"volume = \x01\x02", "not '?" "?'"},
      {"  volume\t=  7 \r", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedWindowState p = ParseWindowState(c.text);
    // Accepted texts only have to pass without a message: extra blanks and tabs, and the carriage
    // return that a file with Windows line ends leaves on each line.
    if (*c.message == 0) {
      EXPECT_TRUE(p.messages.empty());
      continue;
    }
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.messages[0].find(c.message), std::string::npos) << p.messages[0];
    // A bad value is dropped, not moved to the nearest limit: volume = -1 leaves 100, not 0.
    EXPECT_EQ(p.state.volume, 100);
    EXPECT_FALSE(p.state.width);
    EXPECT_FALSE(p.state.x);
    EXPECT_FALSE(p.state.fullscreen);
  }
  // The good lines of a damaged file still apply; half a position or size is none.
  ParsedWindowState p = ParseWindowState("volume = 20\n\xff\xfe garbage\nwidth = 500\nx = 10\n");
  // The bad second line does not stop the reading, and the volume before it stays.
  EXPECT_EQ(p.state.volume, 20);
  EXPECT_FALSE(p.state.width);
  EXPECT_FALSE(p.state.x);
  // Only the garbage line is named; the width without a height and the x without a y are dropped
  // silently.
  EXPECT_EQ(p.messages.size(), 1u);
}

// A missing file is no fault, as on a first run, so it gives no message. A folder or an oversized
// file gives one and is not parsed.
TEST(WindowState, FilesThatAreNotOursAreIgnoredWithAMessage) {
  test::TempDir dir("dome-window-file");
  EXPECT_TRUE(LoadWindowState((dir.path / "absent.conf").string()).messages.empty());
  ParsedWindowState folder = LoadWindowState(dir.path.string());
  ASSERT_EQ(folder.messages.size(), 1u);
  EXPECT_NE(folder.messages[0].find("is not a regular file; ignored"), std::string::npos);
  fs::path big = dir.path / "big.conf";
  // As text this is one long comment line, which would parse without a message, so only the size
  // limit can produce one. The temporary stream closes at the end of the statement, so the file is
  // complete before it is loaded.
  std::ofstream(big) << std::string(64 * 1024, '#');
  ParsedWindowState large = LoadWindowState(big.string());
  ASSERT_EQ(large.messages.size(), 1u);
  EXPECT_NE(large.messages[0].find("larger than 16 KiB"), std::string::npos);
  fs::path bad = dir.path / "bad.conf";
  std::ofstream(bad) << "volume = 30\nwidth = huge\n";
  ParsedWindowState b = LoadWindowState(bad.string());
  ASSERT_EQ(b.messages.size(), 1u);
  EXPECT_EQ(b.messages[0].rfind("window state file '" + bad.string() + "', line 2: width must be", 0), 0u)
      << b.messages[0];
  EXPECT_EQ(b.state.volume, 30);
}

// Each block stands for one run and shares its save and window.conf with the next, so the order of
// the blocks matters. A game is closed and destroyed before the next one opens.
TEST(WindowState, TheWindowOpensAsItWasClosed) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir("dome-window-state");
  fs::path conf = dir.path / "config" / "window.conf";
  // nullopt means that neither option was given on the command line, which leaves the choice to
  // the kept state.
  auto open = [&](std::optional<bool> fullscreen) {
    WindowOptions o;
    o.storePath = (dir.path / "save.db").string();
    o.windowStatePath = conf.string();
    o.fullscreen = fullscreen;
    return std::make_unique<DesktopGame>(o);
  };
  {
    auto g = open(std::nullopt);
    ASSERT_EQ(g->Open(), 0);
    SDL_SetWindowSize(g->Window(), 300, 540);
    // This step runs while the game is still a window, between the new size and the switch to
    // fullscreen.
    ASSERT_TRUE(g->Step());
    g->ToggleFullscreen();
    ASSERT_TRUE(g->Step());
    EXPECT_EQ(g->Close(), 0);
  }
  ParsedWindowState kept = LoadWindowState(conf.string());
  EXPECT_TRUE(kept.messages.empty());
  EXPECT_TRUE(kept.state.fullscreen);
  EXPECT_EQ(kept.state.width, 300);  // the size it had as a window
  EXPECT_EQ(kept.state.height, 540);
  {
    auto g = open(std::nullopt);
    ASSERT_EQ(g->Open(), 0);
    EXPECT_TRUE(g->Fullscreen());
    // This game has never been 300 x 540 itself; leaving fullscreen can only find that size
    // through the file.
    g->ToggleFullscreen();
    int w = 0, h = 0;
    SDL_GetWindowSize(g->Window(), &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 540);
    EXPECT_EQ(g->Close(), 0);
  }
  // --fullscreen and --windowed win over what was kept.
  for (bool fullscreen : {true, false}) {
    // The run before closed as a window, so the first pass, with true, goes against the kept
    // state.
    auto g = open(fullscreen);
    ASSERT_EQ(g->Open(), 0);
    EXPECT_EQ(g->Fullscreen(), fullscreen);
    EXPECT_EQ(g->Close(), 0);
  }
  // A damaged file: said, and the window opens all the same.
  std::ofstream(conf) << "width = 300\nheight = lots\nvolume = 40\nmuted = true\n";
  {
    auto g = open(std::nullopt);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(g->Open(), 0);
    // The capture began before Open, since the complaint about the file is written while the
    // window opens.
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 2: height must be a whole number"), std::string::npos) << err;
    // Volume and muted stand after the bad line and still apply.
    EXPECT_EQ(g->Volume(), 40);
    EXPECT_TRUE(g->Muted());
    EXPECT_EQ(g->Close(), 0);
  }
}

}  // namespace
}  // namespace dome::sdl
