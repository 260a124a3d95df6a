// The window build's part that needs SDL, built as a module of its own and
// loaded only when a window opens or a headless `shot` draws a frame: a runner
// or test process then never loads the window, sound and image libraries.
#pragma once

#include "app/headless_main.h"
#include "app/options.h"

namespace dome::app {

struct DesktopModule {
  // Plays in a window until it is closed; the exit code.
  int (*runDesktop)(const Options& options);
  // The runner's `shot`: renders the stage as the window draws it into a PNG
  // file. Made once a run, at its first shot.
  ShotRenderer (*makeShotRenderer)(const Options& options);
};

// The module's one exported symbol.
inline constexpr const char* kDesktopEntry = "dome_desktop_module";
// Its file, beside the executable (or in its installed library folder).
inline constexpr const char* kDesktopModuleFile = "dome-escape-desktop.so";

}  // namespace dome::app

extern "C" const dome::app::DesktopModule* dome_desktop_module();
