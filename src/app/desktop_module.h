// The window build's part that needs SDL, built as a module of its own and
// loaded only when a window opens or a headless `shot` draws a frame: a runner
// or test process then never loads the window, sound and image libraries.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "platform/stage.h"

namespace dome::app {

struct DesktopModule {
  // Plays in a window until it is closed; the exit code.
  int (*runDesktop)(const Options& options);
  // Renders the stage as the window draws it into a PNG file.
  bool (*renderShot)(const Stage& stage, int width, int height, const std::optional<std::string>& assetsDir,
                     const std::string& path, std::string& error);
};

// The module's one exported symbol.
inline constexpr const char* kDesktopEntry = "dome_desktop_module";
// Its file, beside the executable.
inline constexpr const char* kDesktopModuleFile = "dome-escape-desktop.so";

}  // namespace dome::app

extern "C" const dome::app::DesktopModule* dome_desktop_module();
