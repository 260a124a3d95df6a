// Where the window opens and how small it may become. Positions are the
// corner of the window manager's frame (an X11 window manager places the
// frame where a window asks to be), sizes the inside of the window; the
// frame's widths are those the window manager drew last time.
#pragma once

#include <optional>
#include <vector>

#include "backends/sdl/window_state.h"

namespace dome::sdl {

// The smallest window the game stays readable in (portrait, 9:16).
inline constexpr int kMinWindowW = 270, kMinWindowH = 480;

struct Bounds {
  int x = 0, y = 0, w = 0, h = 0;
  bool Holds(const Bounds& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
};

struct Placement {
  int w = 0, h = 0;
  std::optional<int> x, y;  // the frame's corner; none: SDL centres the window
};

// The first run opens at the default portrait size (450 x 800, smaller on a
// small display), centred on the first display. A remembered window opens
// where it was when its whole frame fits a display's usable area; a size too
// large for the display it would open on is scaled down (keeping its shape)
// and the window centred there; a corner that leaves part of the frame off
// every display is centred too. `usable` lists the displays' usable areas,
// the first being the primary; none when the displays cannot be asked.
Placement PlaceWindow(const WindowState& remembered, const std::vector<Bounds>& usable);

// The window's least size on this display.
Bounds MinimumWindow(const std::vector<Bounds>& usable);

}  // namespace dome::sdl
