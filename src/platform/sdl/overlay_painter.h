// The overlay of cues and hotspot outlines (host/overlay.h), drawn over a
// finished frame: the last thing the window's painter and `shot` draw.
#pragma once

#include <SDL.h>

#include "host/overlay.h"
#include "platform/sdl/game_area.h"
#include "platform/sdl/picture_cache.h"

namespace dome::sdl {

// `waitForIcons`: decode a cue icon that is not ready yet (a shot); the
// window instead starts the decode and draws the icon once it is there.
void DrawOverlay(SDL_Renderer* r, PictureCache& pictures, const host::Overlay& overlay, const GameArea& area,
                 bool waitForIcons);

}  // namespace dome::sdl
