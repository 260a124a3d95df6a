#include "backends/sdl/pointer.h"

namespace dome::sdl {

namespace {

// Fingers and the H key; their releases are never taps.
void ReadHotspotHold(const SDL_Event& e, PointerState& state) {
  switch (e.type) {
    case SDL_FINGERDOWN:
      ++state.fingers;
      if (state.fingers >= 2) state.twoFingers = true;
      break;
    case SDL_FINGERUP:
      if (state.fingers > 0) --state.fingers;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_h) state.hotspotKey = e.type == SDL_KEYDOWN;
      break;
    case SDL_WINDOWEVENT:
      // The key's release goes to another window once the focus has gone.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.hotspotKey = false;
      break;
    default:
      break;
  }
}

}  // namespace

std::optional<Release> ReadRelease(const SDL_Event& e, PointerState& state) {
  ReadHotspotHold(e, state);
  switch (e.type) {
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Release{static_cast<float>(e.button.x), static_cast<float>(e.button.y), false};
    case SDL_FINGERDOWN:
      // Only a finger that lands while none is down becomes the primary one.
      if (!state.fingerDown && !state.twoFingers) {
        state.fingerDown = true;
        state.finger = e.tfinger.fingerId;
      }
      return std::nullopt;
    case SDL_FINGERUP: {
      bool gesture = state.twoFingers;
      if (state.fingers == 0) state.twoFingers = false;
      if (!state.fingerDown || e.tfinger.fingerId != state.finger) return std::nullopt;
      state.fingerDown = false;
      if (gesture) return std::nullopt;
      return Release{e.tfinger.x, e.tfinger.y, true};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace dome::sdl
