#pragma once

#include "app/options.h"

namespace dome::app {

// Runs `--headless SCRIPT`; returns the exit code.
int RunHeadless(const Options& options);
// Opens the window and plays (the desktop build); returns the exit code.
int RunDesktop(const Options& options);

}  // namespace dome::app
