// The overlay of cues and hotspot outlines (host/overlay.h), drawn over a
// finished frame: the last thing the window's painter and `shot` draw.
#pragma once

#include <SDL.h>

#include "host/overlay.h"
#include <vector>

#include "backends/sdl/game_area.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/picture_cache.h"

namespace dome::sdl {

// `waitForIcons`: decode a cue icon that is not ready yet (a shot); the
// window instead starts the decode and draws the icon once it is there.
// `surface`: the software renderer's target, its clip rect set, drawn on
// directly where that makes the renderer's pixels (null: all through `r`).
void DrawOverlay(SDL_Renderer* r, PictureCache& pictures, const host::Overlay& overlay, const GameArea& area,
                 bool waitForIcons, SDL_Surface* surface = nullptr);

// The rectangles DrawOverlay may touch, in game-area pixels: a ring's square,
// a frame cue's four edges, each icon, each hotspot. They never overlap more
// than the drawing does, so that the window draws only those parts again.
std::vector<SDL_Rect> OverlayRects(const host::Overlay& overlay, const GameArea& area);

// The overlay as the window's painter draws it over a frame (the cue icons
// drawn once they are decoded).
Overlying OverlyingOf(PictureCache& pictures, host::Overlay overlay, const GameArea& area);

}  // namespace dome::sdl
