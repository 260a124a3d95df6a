// The window build's loop, driven a frame at a time on SDL's dummy video and
// audio drivers: a mouse release on the title's language choice goes through
// the event handling, the pointer queue and the shared frame step into the
// logic, and closing the window saves; a replay plays on its own store and
// leaves the window to the player when it ends; two fingers show the hotspots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backends/sdl/desktop_game.h"
#include "store/sqlite_store.h"
#include "support/child_process.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

void PushLeftRelease(DesktopGame& game, float refX, float refY) {
  int w = 0, h = 0;
  SDL_GetWindowSize(game.Window(), &w, &h);
  GameArea a = FitGameArea(w, h);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(game.Window());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = a.x + static_cast<int>(refX * static_cast<float>(a.w) / 720.0f);
  e.button.y = a.y + static_cast<int>((1280.0f - refY) * static_cast<float>(a.h) / 1280.0f);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(DesktopLoop, AReleaseReachesTheLogicAndClosingSaves) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::path dir = fs::temp_directory_path() / ("dome-loop-" + std::to_string(getpid()));
  fs::remove_all(dir);  // an earlier process of the same id left its save there
  fs::create_directories(dir);
  std::string save = (dir / "save.db").string();
  {
    WindowOptions o;
    o.storePath = save;
    DesktopGame game(o);
    ASSERT_EQ(game.Open(), 0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Step());
    Holder* language = game.GameStage().FindHolder("LANGUAGE");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->Picture(), "ETC/SELECTLANGUAGE");

    PushLeftRelease(game, 360, 820);  // the Japanese choice
    ASSERT_TRUE(game.Step());
    EXPECT_TRUE(language->Picture().empty()) << "the release did not reach the title";
    EXPECT_GE(game.DrawnFrames(), 4);
    EXPECT_EQ(game.Close(), 0);
  }
  SqliteStore store(save);
  EXPECT_EQ(store.GetText("JAPANMODE"), "True");
  EXPECT_EQ(store.GetText("ENTRYFLAG"), "True");
  fs::remove_all(dir);
}

// Steps until the game ends or `limit` turns have run; the turns run.
int StepUntilEnd(DesktopGame& game, int limit) {
  int n = 0;
  while (n < limit && game.Step()) ++n;
  return n;
}

TEST(DesktopLoop, ReplayWithoutStoreLeavesThePlayersSaveUntouched) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir("dome-replay-save");
  // The player's own save, where the window looks for it, from a game well
  // past the title: a replay on it would change it at once.
  setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
  fs::path folder = dir.path / "DomeEscape" / "dome-escape";
  fs::create_directories(folder);
  fs::path save = folder / "save.db";
  {
    SqliteStore store(save.string());
    store.BeginSave();
    store.SetInt("CHAPTERNUM", 1);
    store.SetText("JAPANMODE", "True");
    ASSERT_TRUE(store.EndSave());
  }
  std::string before = test::Slurp(save);
  fs::path script = dir.path / "session.txt";
  std::ofstream(script) << "size 450 800\nwait 0.2\ntap 360 510\nwait 0.3\nquit\n";

  WindowOptions o;
  o.replayPath = script.string();
  o.exitAfterReplay = true;
  DesktopGame game(o);
  ASSERT_EQ(game.Open(), 0);
  EXPECT_LT(StepUntilEnd(game, 600), 600) << "--exit-after-replay did not close the window";
  // The recording started from a first start: its tap chose English.
  EXPECT_TRUE(game.GameStage().FindHolder("LANGUAGE")->Picture().empty()) << "the replay did not play";
  EXPECT_EQ(game.Close(), 0);
  unsetenv("XDG_DATA_HOME");

  EXPECT_TRUE(test::Slurp(save) == before) << "the replay wrote to the player's save";
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"save.db", "save.db.previous"}));
}

TEST(DesktopLoop, ARecordingsFinalQuitEndsTheReplayNotTheWindow) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir("dome-replay-quit");
  fs::path script = dir.path / "session.txt";
  std::ofstream(script) << "size 450 800\nwait 0.1\nquit\n";
  WindowOptions o;
  o.storePath = (dir.path / "save.db").string();
  o.replayPath = script.string();
  DesktopGame game(o);
  ASSERT_EQ(game.Open(), 0);
  // Well past the script's end the window still runs, and takes the player's input.
  EXPECT_EQ(StepUntilEnd(game, 30), 30);
  Holder* language = game.GameStage().FindHolder("LANGUAGE");
  ASSERT_EQ(language->Picture(), "ETC/SELECTLANGUAGE");
  PushLeftRelease(game, 360, 510);
  ASSERT_TRUE(game.Step());
  EXPECT_TRUE(language->Picture().empty()) << "after the replay the player's release did not reach the title";
  EXPECT_EQ(game.Close(), 0);
}

void PushFinger(Uint32 type, SDL_FingerID id, float nx, float ny) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The window's pixel at reference coordinates, as last presented.
SDL_Color PixelAt(DesktopGame& game, float refX, float refY) {
  SDL_Renderer* r = SDL_GetRenderer(game.Window());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  PixelRect p = ToPixels(FitGameArea(w, h), refX, refY, refX, refY);
  SDL_Rect one{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
  Uint32 px = 0;
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  return {Uint8(px >> 16), Uint8(px >> 8), Uint8(px), 255};
}

bool Bright(SDL_Color c) { return c.r > 220 && c.g > 200 && c.b < 120; }  // the outlines' yellow

// Two fingers on the language question outline its two choices while they
// are down, and lifting them chooses nothing.
TEST(DesktopLoop, TwoFingersOutlineTheTappableRegionsAndTapNothing) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::path dir = fs::temp_directory_path() / ("dome-loop-fingers-" + std::to_string(getpid()));
  fs::remove_all(dir);  // an earlier process of the same id left its save there
  fs::create_directories(dir);
  {
    WindowOptions o;
    o.storePath = (dir / "save.db").string();
    DesktopGame game(o);
    ASSERT_EQ(game.Open(), 0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Step());
    Holder* language = game.GameStage().FindHolder("LANGUAGE");
    ASSERT_NE(language, nullptr);
    // The English line: 140 .. 580 across; its bright outline lies just inside.
    const float x = 140 + 1.5f * host::kHotspotLine, y = 510;
    EXPECT_FALSE(Bright(PixelAt(game, x, y)));

    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.4f);
    PushFinger(SDL_FINGERDOWN, 2, 0.5f, 0.6f);
    ASSERT_TRUE(game.Step());
    EXPECT_TRUE(Bright(PixelAt(game, x, y)));
    PushFinger(SDL_FINGERUP, 1, 0.5f, 0.4f);
    PushFinger(SDL_FINGERUP, 2, 0.5f, 0.6f);
    ASSERT_TRUE(game.Step());
    ASSERT_TRUE(game.Step());
    EXPECT_FALSE(Bright(PixelAt(game, x, y))) << "the outlines stay after the fingers left";
    EXPECT_EQ(language->Picture(), "ETC/SELECTLANGUAGE") << "the fingers chose a language";
    EXPECT_EQ(game.Close(), 0);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dome::sdl
