// One game frame, as every build's outer loop runs it: the frame's pointer
// input is handed to the logic, then the clicked button's callback, the
// screen's pointer poll, the due sequences and a pending screen change run
// (the screen manager's frame), and the input is cleared for the next frame.
#pragma once

#include <string>

#include "common/screen_manager.h"
#include "platform/input.h"

namespace dome::host {

// The input the logic reads during a frame: the game area's size and at most
// one release, in pixels of the game area (origin bottom left).
class PointerInput : public Input {
 public:
  bool released = false;
  float x = 0, y = 0;
  int width = 720, height = 1280;
  std::string clicked;  // the button whose callback runs first, if any

  bool PointerReleased() const override { return released; }
  float PointerX() const override { return x; }
  float PointerY() const override { return y; }
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  std::string ClickedButton() const override { return clicked; }
};

// A frame's release in reference coordinates (720 x 1280, origin bottom left),
// with the shown button under it, if any.
struct FrameInput {
  bool released = false;
  float x = 0, y = 0;
  std::string clicked;
};

// Reference coordinates to pixels of a game area `size` pixels across.
inline float RefToPixelsX(float x, int width) { return x * static_cast<float>(width) / 720.0f; }
inline float RefToPixelsY(float y, int height) { return y * static_cast<float>(height) / 1280.0f; }

// Runs one frame of `delta` seconds with `input` as it stands, then clears the
// release and the click.
void StepFrame(ScreenManager& manager, PointerInput& input, float delta);

// Sets a release given in reference coordinates (and its button) and runs the
// frame.
void StepFrame(ScreenManager& manager, PointerInput& input, const FrameInput& in, float delta);

}  // namespace dome::host
