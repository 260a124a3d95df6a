// Draws one frame: the stage's holders in their order (first at the back) with
// their tint alpha, then the shown buttons (item boxes with frame and small item
// picture), then the advertisement stand-in, letterboxed in black.
#pragma once

#include <SDL.h>

#include "platform/sdl/desktop_ads.h"
#include "platform/sdl/game_area.h"
#include "platform/sdl/picture_cache.h"
#include "platform/stage.h"

namespace dome::sdl {

// ads may be null (no advertisement stand-in, as in the headless runner).
void DrawFrame(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
               const DesktopAds* ads);

// The pictures a frame of this stage draws (the decoder can start on them).
void PrefetchStage(PictureCache& pictures, const Stage& stage);

}  // namespace dome::sdl
