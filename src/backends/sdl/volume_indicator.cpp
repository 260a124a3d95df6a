/*
 * Draws the volume box with its centred label and ten steps of rising height, and reports the
 * rectangle it covers. Both public functions start from Panel(), so the two agree; lengths scale
 * with the area's width.
 */
#include "backends/sdl/volume_indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/sdl/bitmap_font.h"

namespace dome::sdl {

namespace {

SDL_FRect Panel(const GameArea& area) {
  const float u = static_cast<float>(area.w) / 720.0f;  // one reference pixel
  return {static_cast<float>(area.x) + 210 * u, static_cast<float>(area.y) + 40 * u, 300 * u, 110 * u};
}

}  // namespace

SDL_Rect VolumeIndicatorRect(const GameArea& area) {
  // Everything lies inside the panel; a pixel more for the rounding.
  SDL_FRect p = Panel(area);
  int x0 = static_cast<int>(std::floor(p.x)) - 1, y0 = static_cast<int>(std::floor(p.y)) - 1;
  int x1 = static_cast<int>(std::ceil(p.x + p.w)) + 1, y1 = static_cast<int>(std::ceil(p.y + p.h)) + 1;
  // Panel() includes the area's own offset, so it is taken off again. At width 720 this gives x
  // 209, y 39, 302 x 112.
  return {x0 - area.x, y0 - area.y, x1 - x0, y1 - y0};
}

void DrawVolumeIndicator(SDL_Renderer* r, const GameArea& area, int percent, bool muted, float fade) {
  constexpr int kSteps = 10;
  // Clamped first: a float outside 0 to 255 has no defined conversion to Uint8.
  auto a = [fade](int alpha) { return static_cast<Uint8>(std::clamp(fade, 0.0f, 1.0f) * static_cast<float>(alpha)); };
  const float u = static_cast<float>(area.w) / 720.0f;  // one reference pixel
  SDL_FRect panel = Panel(area);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 20, 24, 32, a(200));
  SDL_RenderFillRectF(r, &panel);

  std::string label = muted ? "MUTED" : "VOLUME " + std::to_string(percent);
  float scale = FitScale(label, panel.w - 40 * u, 5 * u);
  SDL_SetRenderDrawColor(r, 240, 240, 240, a(255));
  DrawText(r, label, panel.x + (panel.w - TextWidth(label, scale)) / 2, panel.y + 16 * u, scale);

  // Rounds to the nearest step: 44 percent lights 4, 45 lights 5, and 4 percent lights none.
  const int lit = muted ? 0 : (percent * kSteps + 50) / 100;
  const float gap = 6 * u, stepW = (panel.w - 40 * u - gap * (kSteps - 1)) / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    float h = (12 + 3 * static_cast<float>(i)) * u;
    // y grows downwards, so taking off h stands every step on one baseline.
    SDL_FRect step{panel.x + 20 * u + static_cast<float>(i) * (stepW + gap), panel.y + panel.h - 16 * u - h, stepW, h};
    if (i < lit)
      SDL_SetRenderDrawColor(r, 120, 200, 255, a(255));
    else
      SDL_SetRenderDrawColor(r, 90, 96, 110, a(255));
    SDL_RenderFillRectF(r, &step);
  }
}

}  // namespace dome::sdl
