// Pointer feedback: what counts as clickable under the mouse, so the window
// shows the hand there and the arrow elsewhere.
#pragma once

#include <vector>

#include "host/pointer_queue.h"
#include "common/stage.h"

namespace dome::sdl {

// What the pointer can act on at this moment.
struct Clickables {
  const std::vector<Rect>* regions = nullptr;  // the current view's touch regions
  bool tapsAnywhere = false;  // the whole picture answers a tap (the title)
  bool adCovering = false;    // an advertisement card lies over the game
};

// A shown on-screen button that does something (an empty item box does
// nothing), one of the view's touch regions, anywhere on a "tap anywhere"
// screen; over an advertisement card, only its close button. Reference
// coordinates.
bool OverClickable(Stage& stage, const Clickables& now, host::RefPoint p);

}  // namespace dome::sdl
