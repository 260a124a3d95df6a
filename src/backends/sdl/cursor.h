// Pointer feedback: what counts as clickable under the mouse, so the window
// shows the hand there and the arrow elsewhere.
#pragma once

#include <vector>

#include "host/pointer_queue.h"
#include "common/stage.h"

namespace dome::sdl {

// A shown on-screen button, or one of the current view's touch regions
// (reference coordinates), lies under the point.
bool OverClickable(Stage& stage, const std::vector<Rect>& regions, host::RefPoint p);

}  // namespace dome::sdl
