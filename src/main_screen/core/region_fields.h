// Which field of the main screen's controller holds each touch region.
#pragma once

#include <span>

#include "main_screen/core/game_controller.h"

namespace dome {

struct RegionField {
  const char* name;
  TouchPoint GameController::*field;
};

// One entry for each row of MainRegions(), in the same order.
std::span<const RegionField> MainRegionFields();

}  // namespace dome
