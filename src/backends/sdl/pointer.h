// The primary pointer: a left mouse button release, or the release of the
// first finger. SDL also synthesises mouse events from touches; those are
// dropped so a touch never counts twice.
// Two fingers down together, or the H key held, ask for the hotspot outlines
// until they are let go; the fingers of that gesture send no tap.
#pragma once

#include <SDL.h>

#include <optional>

namespace dome::sdl {

struct PointerState {
  bool fingerDown = false;
  SDL_FingerID finger = 0;
  int fingers = 0;           // on the screen now
  bool twoFingers = false;   // two were down together since none was
  bool hotspotKey = false;   // H held
};

// A release, in window pixels as SDL reports them (mouse) or in fractions of
// the window (finger: normalised).
struct Release {
  float x = 0, y = 0;
  bool normalised = false;
};

// Reads one event; returns the primary pointer's release if it is one.
std::optional<Release> ReadRelease(const SDL_Event& e, PointerState& state);

// Whether the player holds for the hotspot outlines.
inline bool HotspotsHeld(const PointerState& s) { return s.twoFingers || s.hotspotKey; }

}  // namespace dome::sdl
