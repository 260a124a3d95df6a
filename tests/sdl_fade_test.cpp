// The fade in one pass must make exactly the pixels of SDL's own way (the
// colour filled, the view blitted over it at the alpha): every alpha, a few
// colours, both window pixel formats, rows of odd length at odd places.
#include <SDL.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/sdl/fade.h"

namespace dome::sdl {
namespace {

TEST(FadeRows, MakesTheSamePixelsAsSdlsBlend) {
  constexpr int kW = 333, kH = 9;
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  std::mt19937 random(7);
  for (int i = 0; i < kW * kH; ++i) static_cast<Uint32*>(view->pixels)[i] = random();
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW + 5, kH + 2, 32, format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW + 5, kH + 2, 32, format);
    ASSERT_TRUE(CanFadeRows(view->format, ours->format));
    for (Uint32 grey : {0x333333u, 0x000000u, 0xffffffu, 0x8040c0u})
      for (int alpha = 1; alpha < 255; ++alpha) {
        SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << " colour " << std::hex << grey
                                          << std::dec << " alpha " << alpha);
        Uint32 fill = SDL_MapRGB(sdl->format, Uint8(grey >> 16), Uint8(grey >> 8), Uint8(grey));
        SDL_Rect from{0, 0, kW, kH}, to{3, 1, kW, kH}, blitTo = to;
        SDL_FillRect(sdl, &to, fill);
        SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(view, Uint8(alpha));
        SDL_BlitSurface(view, nullptr, sdl, &blitTo);
        FadeRows(view, from, ours, to, fill, Uint8(alpha), 0, kH);
        for (int y = to.y; y < to.y + kH; ++y) {
          const auto* a = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(sdl->pixels) + y * sdl->pitch);
          const auto* b = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(ours->pixels) + y * ours->pitch);
          for (int x = to.x; x < to.x + kW; ++x)
            ASSERT_EQ(a[x], b[x]) << "pixel " << x << "," << y;
        }
      }
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(ours);
  }
  // A view with an alpha channel is not a composed view: not done this way.
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_FALSE(CanFadeRows(argb->format, view->format));
  SDL_FreeSurface(argb);
  SDL_FreeSurface(view);
}

}  // namespace
}  // namespace dome::sdl
