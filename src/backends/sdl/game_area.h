// Where the 9:16 game area sits in the window, and how window positions map
// into it. The game sees the area as its screen: size in pixels, origin at its
// bottom left.
#pragma once

#include <optional>

namespace dome::sdl {

struct GameArea {
  int x = 0, y = 0;  // top left in drawable pixels (SDL's y grows downwards)
  int w = 720, h = 1280;
};

// The game area is never taller than this (2160 x 3840, a 4K screen upright).
inline constexpr int kMaxGameAreaH = 3840;

// The largest 9:16 area centred in a drawable of this size (letterboxed), up
// to kMaxGameAreaH tall.
GameArea FitGameArea(int drawableW, int drawableH);

struct GamePoint {
  float x = 0, y = 0;
};

// A drawable-pixel position as game-area pixels (origin bottom left), or
// nothing when it lies on the letterbox bars.
std::optional<GamePoint> ToGamePixels(const GameArea& area, float px, float py);

// Game-area pixels to reference coordinates (720 x 1280).
GamePoint ToReference(const GameArea& area, GamePoint p);

// A reference rectangle's corner and size in drawable pixels.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};
PixelRect ToPixels(const GameArea& area, float x0, float y0, float x1, float y1);

}  // namespace dome::sdl
