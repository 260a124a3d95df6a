// The two ways the game runs: a script without window or sound, or a window.
#pragma once

#include "app/options.h"
#include "backends/headless/runner.h"

namespace dome::app {

// Runs `--headless SCRIPT`; returns the exit code.
int RunHeadless(const Options& options);
// Opens the window and plays (the desktop build); returns the exit code.
int RunDesktop(const Options& options);

// The runner's `shot PATH` command: renders the current frame to a PNG. Empty in
// builds without the desktop platform.
using ShotRenderer = headless::Runner::ShotRenderer;
ShotRenderer MakeShotRenderer(const Options& options);

}  // namespace dome::app
