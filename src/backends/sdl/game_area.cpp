#include "backends/sdl/game_area.h"

#include <algorithm>

namespace dome::sdl {

GameArea FitGameArea(int drawableW, int drawableH) {
  GameArea a;
  drawableW = std::max(drawableW, 1);
  drawableH = std::max(drawableH, 1);
  // Integer test of which side limits: w * 16 against h * 9.
  if (static_cast<long>(drawableW) * 16 >= static_cast<long>(drawableH) * 9) {
    a.h = drawableH;
    a.w = std::max(1, static_cast<int>(static_cast<long>(drawableH) * 9 / 16));
  } else {
    a.w = drawableW;
    a.h = std::max(1, static_cast<int>(static_cast<long>(drawableW) * 16 / 9));
  }
  // Pictures are decoded at the area's size: on a larger screen the area
  // stays at this size, centred, so memory stays bounded.
  if (a.h > kMaxGameAreaH) {
    a.h = kMaxGameAreaH;
    a.w = kMaxGameAreaH * 9 / 16;
  }
  a.x = (drawableW - a.w) / 2;
  a.y = (drawableH - a.h) / 2;
  return a;
}

std::optional<GamePoint> ToGamePixels(const GameArea& area, float px, float py) {
  float gx = px - static_cast<float>(area.x);
  float gy = static_cast<float>(area.y + area.h) - py;
  if (gx < 0 || gy < 0 || gx > static_cast<float>(area.w) || gy > static_cast<float>(area.h)) return std::nullopt;
  return GamePoint{gx, gy};
}

GamePoint ToReference(const GameArea& area, GamePoint p) {
  return {p.x * 720.0f / static_cast<float>(area.w), p.y * 1280.0f / static_cast<float>(area.h)};
}

PixelRect ToPixels(const GameArea& area, float x0, float y0, float x1, float y1) {
  float sx = static_cast<float>(area.w) / 720.0f, sy = static_cast<float>(area.h) / 1280.0f;
  PixelRect r;
  r.x = static_cast<float>(area.x) + x0 * sx;
  r.y = static_cast<float>(area.y) + (1280.0f - y1) * sy;
  r.w = (x1 - x0) * sx;
  r.h = (y1 - y0) * sy;
  return r;
}

}  // namespace dome::sdl
