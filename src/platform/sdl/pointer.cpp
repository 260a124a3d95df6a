/*
 * Turns SDL mouse and touch events into releases, following one finger at a time through the state
 * the caller keeps between events.
 */
#include "platform/sdl/pointer.h"

namespace dome::sdl {

std::optional<Release> ReadRelease(const SDL_Event& e, PointerState& state) {
  switch (e.type) {
    case SDL_MOUSEBUTTONUP:
      // SDL can synthesize mouse events from touches; without this test one tap could count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Release{static_cast<float>(e.button.x), static_cast<float>(e.button.y), false};
    case SDL_FINGERDOWN:
      // Only a finger that lands while none is down becomes the primary one.
      if (!state.fingerDown) {
        state.fingerDown = true;
        state.finger = e.tfinger.fingerId;
      }
      return std::nullopt;
    case SDL_FINGERUP:
      if (!state.fingerDown || e.tfinger.fingerId != state.finger) return std::nullopt;
      state.fingerDown = false;
      return Release{e.tfinger.x, e.tfinger.y, true};
    default:
      return std::nullopt;
  }
}

}  // namespace dome::sdl
