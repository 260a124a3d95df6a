#pragma once

#include <functional>
#include <string>

#include "app/options.h"

namespace dome::headless {
class Runner;
}

namespace dome::app {

// Runs `--headless SCRIPT`; returns the exit code.
int RunHeadless(const Options& options);
// Opens the window and plays (the desktop build); returns the exit code.
int RunDesktop(const Options& options);

// The runner's `shot PATH` command: renders the current frame to a PNG. Empty in
// builds without the desktop platform.
using ShotRenderer = std::function<bool(headless::Runner&, const std::string& path, std::string& error)>;
ShotRenderer MakeShotRenderer(const Options& options);

}  // namespace dome::app
