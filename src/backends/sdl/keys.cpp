#include "backends/sdl/keys.h"

#include <array>
#include <string_view>

namespace dome::sdl {

std::optional<KeyAction> KeyActionOf(const SDL_KeyboardEvent& key) {
  if (key.type != SDL_KEYDOWN) return std::nullopt;
  const SDL_Keycode k = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
  if (k == SDLK_MINUS || k == SDLK_KP_MINUS) return KeyAction::VolumeDown;
  if (k == SDLK_EQUALS || k == SDLK_PLUS || k == SDLK_KP_PLUS) return KeyAction::VolumeUp;
  if (key.repeat) return std::nullopt;
  if (k == SDLK_ESCAPE && !ctrl && !alt) return KeyAction::Back;
  if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) return KeyAction::Fullscreen;
  if (ctrl && k == SDLK_q) return KeyAction::Quit;
  if (k == SDLK_m && !ctrl && !alt) return KeyAction::Mute;
  return std::nullopt;
}

std::optional<std::string> EscapeButton(Stage& stage) {
  // In order: the dialogs' "No" (the right button, also the close of the
  // hint error), the back buttons of the main screen's close-ups and of the
  // information and hints screens, then the menu.
  constexpr std::array<std::string_view, 4> kOrder{"rightButton", "goBackButton", "returnButton", "informationButton"};
  for (std::string_view name : kOrder)
    if (Button* b = stage.FindButton(name); b && b->Shown()) return std::string(name);
  return std::nullopt;
}

}  // namespace dome::sdl
