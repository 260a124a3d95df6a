// Pointer input and screen size, as seen by this frame.
#pragma once

#include <string>

namespace dome {

class Input {
 public:
  virtual ~Input() = default;
  // Whether the primary pointer was released during this frame.
  virtual bool PointerReleased() const = 0;
  // Pointer position in pixels, origin at the bottom left.
  virtual float PointerX() const = 0;
  virtual float PointerY() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // The button clicked in this frame, empty for none. Its callback runs before
  // the frame's pointer-release poll.
  virtual std::string ClickedButton() const = 0;
};

}  // namespace dome
