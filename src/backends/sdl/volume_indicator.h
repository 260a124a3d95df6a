// The small on-screen volume panel shown for a moment after M, - or =: the
// level as text and as a row of steps, drawn by the window over the game.
#pragma once

#include <SDL.h>

#include "backends/sdl/game_area.h"

namespace dome::sdl {

inline constexpr double kVolumeShownFor = 1.5;  // seconds after the last change

// `fade` 0 .. 1: the panel's opacity (it fades out at the end).
void DrawVolumeIndicator(SDL_Renderer* r, const GameArea& area, int percent, bool muted, float fade);
// The pixels it may touch, in game-area pixels.
SDL_Rect VolumeIndicatorRect(const GameArea& area);

}  // namespace dome::sdl
