// A small built-in 5 x 7 pixel font for the labels the platform draws itself
// (placeholders, advertisement cards): no font files needed.
#pragma once

#include <SDL.h>

#include <string_view>

namespace dome::sdl {

inline constexpr int kGlyphW = 5, kGlyphH = 7;

// Draws text with its top left at (x, y), each font pixel `scale` pixels wide,
// in the renderer's current draw colour. Unknown characters draw as '?'.
void DrawText(SDL_Renderer* r, std::string_view text, float x, float y, float scale);
// The width of the text at this scale (one blank column between glyphs).
float TextWidth(std::string_view text, float scale);
// The largest scale (at most maxScale) at which the text fits the width.
float FitScale(std::string_view text, float width, float maxScale);

}  // namespace dome::sdl
