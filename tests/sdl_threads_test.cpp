// When the system refuses a thread (an address-space or process limit), the
// window plays on with fewer helpers or none: the decoder decodes on the
// loop's thread, the painter's bands run on it, and nothing aborts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "backends/sdl/bands.h"
#include "backends/sdl/desktop_game.h"
#include "backends/sdl/picture_cache.h"
#include "support/child_process.h"

namespace dome::sdl {
namespace {

// Starts the first `allowed` threads, then refuses as std::thread does.
ThreadStart RefusingAfter(int allowed) {
  auto started = std::make_shared<std::atomic<int>>(0);
  return [allowed, started](std::function<void()> body) {
    if (started->fetch_add(1) >= allowed)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(body));
  };
}

TEST(RefusedThreads, DecoderAndBandsWorkWithFewerOrNone) {
  SDL_Renderer* r = nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  r = SDL_CreateSoftwareRenderer(target);
  for (int allowed : {0, 1}) {
    SCOPED_TRACE(allowed);
    Decoder decoder(DefaultAssetRoots(std::nullopt), 4, RefusingAfter(allowed));
    EXPECT_EQ(decoder.Threads(), allowed);
    PictureCache cache(r, decoder, std::size_t{16} << 20, nullptr);
    cache.SetScale(0.25f);
    cache.Prefetch("Room/1N");
    EXPECT_TRUE(cache.Get("Room/1N").Drawable());
    EXPECT_TRUE(cache.Get("UI/TURN_LEFT").Drawable());

    Bands bands(5, RefusingAfter(allowed));
    EXPECT_EQ(bands.Count(), allowed + 1);
    std::vector<int> rows(100, 0);
    bands.Run(100, [&](int, int y0, int y1) {
      for (int y = y0; y < y1; ++y) ++rows[static_cast<std::size_t>(y)];
    });
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 100) << "every row once";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

TEST(RefusedThreads, TheWindowOpensAndDrawsWithoutAnyThread) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir("dome-no-threads");
  WindowOptions o;
  o.storePath = (dir.path / "save.db").string();
  DesktopGame game(o);
  game.SetThreadStart(RefusingAfter(0));
  ASSERT_EQ(game.Open(), 0);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.Step());
  EXPECT_GE(game.DrawnFrames(), 5);
  // The title's blue, not an empty window.
  SDL_Renderer* r = SDL_GetRenderer(game.Window());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  SDL_Rect one{w / 2, h / 8, 1, 1};
  Uint32 px = 0;
  ASSERT_EQ(SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4), 0);
  EXPECT_NE(px & 0xffffffu, 0u) << "nothing was drawn";
  EXPECT_EQ(game.Close(), 0);
}

}  // namespace
}  // namespace dome::sdl
