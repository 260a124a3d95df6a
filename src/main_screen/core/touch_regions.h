// The main screen's touch regions: one table of names and rectangles
// (reference coordinates, strict edges). The controller fills its field of
// each name from it (core/region_fields.cpp), and the art generator draws
// every tappable thing from the same rows. The table knows nothing of the
// controller, so changing the controller does not redraw the pictures.
#pragma once

#include <cstddef>
#include <span>

namespace dome {

struct RegionEntry {
  const char* name;
  float startX, startY, endX, endY;
};

inline constexpr std::size_t kMainRegionCount = 109;

// All regions, in the order SetPos creates them.
std::span<const RegionEntry> MainRegions();

}  // namespace dome
