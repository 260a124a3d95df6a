/*
 * Runs the screen manager's frame around the pointer input, so that a release or click is seen by
 * one frame only.
 */
#include "host/frame_step.h"

namespace dome::host {

void StepFrame(ScreenManager& manager, PointerInput& input, float delta) {
  manager.Frame(delta);
  input.released = false;
  input.clicked.clear();
}

void StepFrame(ScreenManager& manager, PointerInput& input, const FrameInput& in, float delta) {
  input.released = in.released;
  // In an area 360 pixels wide, x 180 becomes 90.
  input.x = RefToPixelsX(in.x, input.width);
  input.y = RefToPixelsY(in.y, input.height);
  input.clicked = in.clicked;
  StepFrame(manager, input, delta);
}

}  // namespace dome::host
