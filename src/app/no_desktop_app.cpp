// Stand-in for builds without the desktop platform.
#include <iostream>

#include "app/headless_main.h"

namespace dome::app {

int RunDesktop(const Options&) {
  std::cerr << "dome-escape: this build has no window (SDL2 was not found); use --headless SCRIPT\n";
  return 1;
}

ShotRenderer MakeShotRenderer(const Options&) { return {}; }

}  // namespace dome::app
