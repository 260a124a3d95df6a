// The main screen's touch regions: one table of names, fields and rectangles
// (reference coordinates, strict edges). SetPos fills the controller's fields
// from it, and the art generator draws every tappable thing from the same rows.
#pragma once

#include <span>

#include "common/touch.h"

namespace dome {

class GameController;

struct RegionEntry {
  const char* name;
  TouchPoint GameController::*field;
  float startX, startY, endX, endY;
};

// All 109 regions, in the order SetPos creates them.
std::span<const RegionEntry> MainRegions();

}  // namespace dome
