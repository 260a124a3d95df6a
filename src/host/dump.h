// The runner's `dump`: a game's state one line a thing (the README lists the
// lines). The headless runner prints it; the page hands it to its tests, which
// compare the two.
#pragma once

#include <ostream>
#include <string_view>

#include "host/overlay.h"
#include "common/stage.h"

namespace dome {
class Store;
}

namespace dome::host {

void DumpGame(std::ostream& out, std::string_view screen, const Stage& stage, const Overlay& overlay,
              const Store& store);

}  // namespace dome::host
