// The desktop keys. None reaches the logic as a key: Esc becomes a click of
// the on-screen button it stands for (through the frame step, so the rules
// stay those of the button); the others are the window's own (fullscreen,
// quit, volume).
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "common/stage.h"

namespace dome::sdl {

enum class KeyAction { Back, Fullscreen, Quit, Mute, VolumeDown, VolumeUp };

// The action of a key press; none for other keys and for held-down repeats
// (a repeat of - or = still steps the volume).
std::optional<KeyAction> KeyActionOf(const SDL_KeyboardEvent& key);

// The button Esc clicks on this stage: a dialog's "No", else the back button
// where one shows, else the information (menu) button; none on screens
// without any of them.
std::optional<std::string> EscapeButton(Stage& stage);

}  // namespace dome::sdl
