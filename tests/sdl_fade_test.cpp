// The fade in one pass must make exactly the pixels of SDL's own way (the
// colour filled, the view blitted over it at the alpha): every alpha, a few
// colours, both window pixel formats, rows of odd length at odd places.
#include <SDL.h>
#include <gtest/gtest.h>

#include <random>

#include "backends/sdl/fade.h"

namespace dome::sdl {
namespace {

// Every pixel of x0 .. x1 by y0 .. y1 (ends excluded) the same in both
// surfaces; the first that differs named.
::testing::AssertionResult SamePixels(const SDL_Surface* sdl, const SDL_Surface* ours, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sdl->pixels) + y * sdl->pitch);
    const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ours->pixels) + y * ours->pitch);
    for (int x = x0; x < x1; ++x)
      if (a[x] != b[x])
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << std::hex << a[x] << " against " << b[x];
  }
  return ::testing::AssertionSuccess();
}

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
        ASSERT_TRUE(SamePixels(sdl, ours, to.x, to.y, to.x + kW, to.y + kH));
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

// A picture fading in: the painter copies it onto the window, then blits the
// view over it at the opposite alpha.
TEST(BlendRows, MakesTheSamePixelsAsSdlsCopyThenBlend) {
  constexpr int kW = 333, kH = 9;
  auto noise = [](int w, int h, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = random();
    return s;
  };
  SDL_Surface* view = noise(kW + 2, kH + 3, 7);
  SDL_Surface* picture = noise(kW + 4, kH + 1, 8);
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SDL_Surface* sdl = noise(kW + 5, kH + 2, 9);
    SDL_Surface* ours = noise(kW + 5, kH + 2, 9);
    if (format != SDL_PIXELFORMAT_RGB888) {
      for (SDL_Surface** s : {&sdl, &ours}) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(*s, format, 0);
        SDL_FreeSurface(*s);
        *s = converted;
      }
    }
    ASSERT_TRUE(CanBlendRows(view->format, picture->format, ours->format));
    SDL_Rect from{2, 3, kW, kH}, at{4, 1, kW, kH}, to{3, 1, kW, kH};
    for (int alpha = 1; alpha < 255; ++alpha) {
      SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << " alpha " << alpha);
      SDL_Rect viewFrom = from, viewTo = to, pictureFrom = at, pictureTo = to;
      SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(picture, &pictureFrom, sdl, &pictureTo);
      SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceAlphaMod(view, Uint8(alpha));
      SDL_BlitSurface(view, &viewFrom, sdl, &viewTo);
      BlendRows(view, from, picture, at, ours, to, Uint8(alpha), 0, kH);
      ASSERT_TRUE(SamePixels(sdl, ours, 0, 0, sdl->w, sdl->h));
    }
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(ours);
  }
  // A picture with an alpha channel goes SDL's way.
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_FALSE(CanBlendRows(view->format, argb->format, view->format));
  for (SDL_Surface* s : {argb, picture, view}) SDL_FreeSurface(s);
}

// The cue overlay's translucent bands: the pixels of the software renderer's
// blended fill, with the window's alpha byte whatever it was, clipped or not.
TEST(BlendFill, MakesTheSamePixelsAsTheRenderersBlendedFill) {
  constexpr int kW = 37, kH = 7;
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(CanBlendFill(ours->format));
    std::mt19937 random(11);
    struct Case {
      SDL_Rect rect;
      SDL_Rect clip;  // w 0: none
    };
    const Case cases[] = {{{3, 1, 29, 5}, {}}, {{-2, -1, 50, 20}, {}}, {{0, 0, 37, 7}, {5, 2, 13, 3}}};
    for (const Case& c : cases)
      for (Uint32 rgb : {0x141414u, 0xffe14du, 0xffffffu, 0x000000u, 0x8040c1u})
        for (int alpha = 1; alpha < 256; ++alpha) {
          SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << " colour " << std::hex << rgb
                                            << std::dec << " alpha " << alpha << " at " << c.rect.x);
          for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
              Uint32 v = random();
              reinterpret_cast<Uint32*>(static_cast<Uint8*>(sdl->pixels) + y * sdl->pitch)[x] = v;
              reinterpret_cast<Uint32*>(static_cast<Uint8*>(ours->pixels) + y * ours->pitch)[x] = v;
            }
          SDL_RenderSetClipRect(renderer, c.clip.w ? &c.clip : nullptr);
          SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), Uint8(alpha));
          SDL_RenderFillRect(renderer, &c.rect);
          SDL_RenderFlush(renderer);
          SDL_SetClipRect(ours, c.clip.w ? &c.clip : nullptr);
          BlendFill(ours, c.rect, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), Uint8(alpha));
          ASSERT_TRUE(SamePixels(sdl, ours, 0, 0, kW, kH));
        }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(ours);
  }
  // Other formats are left to SDL.
  SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888);
  EXPECT_FALSE(CanBlendFill(abgr->format));
  SDL_FreeSurface(abgr);
}

// A cue icon fading: the pixels of SDL's blit of the picture at a surface
// alpha, every alpha below 255, a picture of every alpha byte, clipped or not.
TEST(FadedBlit, MakesTheSamePixelsAsSdlsBlitAtASurfaceAlpha) {
  constexpr int kW = 29, kH = 11;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, 19, 17, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(5);
  for (int y = 0; y < icon->h; ++y)
    for (int x = 0; x < icon->w; ++x) {
      Uint32 v = random();
      // Fully clear and fully opaque pixels as well as the ones between.
      if (x % 5 == 0) v &= 0x00ffffffu;
      if (x % 5 == 1) v |= 0xff000000u;
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch)[x] = v;
    }
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    ASSERT_TRUE(CanFadedBlit(icon->format, ours->format));
    struct Case {
      int x, y;
      SDL_Rect clip;  // w 0: none
    };
    const Case cases[] = {{3, -2, {}}, {-4, 1, {}}, {12, 0, {}}, {2, 1, {5, 2, 13, 3}}};
    for (const Case& c : cases)
      for (int alpha = 0; alpha < 255; ++alpha) {
        SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << " alpha " << alpha << " at " << c.x
                                          << "," << c.y);
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            Uint32 v = random();
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(sdl->pixels) + y * sdl->pitch)[x] = v;
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(ours->pixels) + y * ours->pitch)[x] = v;
          }
        SDL_SetClipRect(sdl, c.clip.w ? &c.clip : nullptr);
        SDL_SetClipRect(ours, c.clip.w ? &c.clip : nullptr);
        SDL_SetSurfaceBlendMode(icon, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(icon, Uint8(alpha));
        SDL_Rect to{c.x, c.y, icon->w, icon->h};
        SDL_BlitSurface(icon, nullptr, sdl, &to);
        FadedBlit(icon, Uint8(alpha), ours, c.x, c.y);
        ASSERT_TRUE(SamePixels(sdl, ours, 0, 0, kW, kH));
      }
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(ours);
  }
  // An opaque picture has no alpha channel: SDL's own blit.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888);
  EXPECT_FALSE(CanFadedBlit(rgb->format, rgb->format));
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(icon);
}

}  // namespace
}  // namespace dome::sdl
