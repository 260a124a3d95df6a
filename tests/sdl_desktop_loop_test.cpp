// The window build's loop, driven a frame at a time on SDL's dummy video and
// audio drivers: a mouse release on the title's language choice goes through
// the event handling, the pointer queue and the shared frame step into the
// logic, and closing the window saves.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/desktop_game.h"
#include "platform/store/sqlite_store.h"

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

}  // namespace
}  // namespace dome::sdl
