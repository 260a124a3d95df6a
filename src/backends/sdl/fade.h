// A one-colour fade over the composed view, in one pass over the pixels.
// The renderer's way (the colour filled, the view blended over it at the
// opposite alpha) writes the window's pixels, then reads and writes them
// again; here each pixel is read from the view once and written once, by
// SDL's own blend formula for a surface alpha over one colour (the same
// pixels: the tests compare it with SDL's blit at every alpha).
#pragma once

#include <SDL.h>

namespace dome::sdl {

// Whether FadeRows can fade from `view` pixels to `target` ones: 32-bit
// formats with 8-bit channels, the view without alpha channel.
bool CanFadeRows(const SDL_PixelFormat* view, const SDL_PixelFormat* target);

// Rows [y0, y1) of `from` in `view`, over `fill` (a pixel of the target's
// format) at `alpha` 1 .. 254 (the view's), into `to` (the same size) of
// `target`.
void FadeRows(const SDL_Surface* view, const SDL_Rect& from, SDL_Surface* target, const SDL_Rect& to, Uint32 fill,
              Uint8 alpha, int y0, int y1);

// A picture fading in over the view, in one pass too. The painter's way (the
// picture copied onto the window, the view blended over it at the opposite
// alpha) writes the window's pixels twice; here each pixel of both is read
// once and the window's written once, by the same formula. The picture and
// the view of one format, as FadeRows can fade from it into the window's.
bool CanBlendRows(const SDL_PixelFormat* source, const SDL_PixelFormat* under, const SDL_PixelFormat* target);

// Rows [y0, y1) of `from` in `source` blended at `alpha` 1 .. 254 over `at`
// in `under` (as if copied there first), into `to` (all the same size) of
// `target`.
void BlendRows(const SDL_Surface* source, const SDL_Rect& from, const SDL_Surface* under, const SDL_Rect& at,
               SDL_Surface* target, const SDL_Rect& to, Uint8 alpha, int y0, int y1);

// A translucent one-colour rectangle, as SDL's blended fill draws it (the
// software renderer's SDL_RenderFillRect with SDL_BLENDMODE_BLEND), straight
// onto the pixels: SDL's own works pixel by pixel with two divisions each.
// Only for the two formats SDL's fill has a way of its own for (RGB888 and
// ARGB8888), the formats a window's surface has.
bool CanBlendFill(const SDL_PixelFormat* target);

// (r, g, b) at `a` over `rect` of `target`, within the target's clip rect.
void BlendFill(SDL_Surface* target, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

// A picture with an alpha channel blitted at a surface alpha, as SDL's blit
// does it (a cue icon fading): SDL's is a pixel at a time with seven
// divisions. An ARGB8888 picture onto RGB888 or ARGB8888.
bool CanFadedBlit(const SDL_PixelFormat* picture, const SDL_PixelFormat* target);

// All of `picture` at `alpha` 0 .. 254 with its top left corner at (x, y)
// of `target`, within the target's clip rect. (At 255 SDL blends another way.)
void FadedBlit(const SDL_Surface* picture, Uint8 alpha, SDL_Surface* target, int x, int y);

}  // namespace dome::sdl
