// The main screen's touch regions: one table of names, rectangles (reference
// coordinates, strict edges) and the views that test them. The controller
// fills its field of each name from it (core/region_fields.cpp) and lists the
// regions of its current view for hotspot highlighting; the art generator
// draws every tappable thing from the same rows and outlines them per view.
// The table knows nothing of the controller, so changing the controller does
// not redraw the pictures.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace dome {

// The few regions whose view tests them only at one stage of the game: the
// door sign once the north door of room 1 is wide open; the cabinet, the
// plants on it and the gap under it until the cabinet has moved aside; the
// hole behind it from then on.
enum class RegionGate {
  Always,
  DoorWideOpen,
  CabinetInPlace,
  CabinetMoved,
  // A thing to take: its region does nothing once it is taken, and a piece's
  // region nothing while its machine still holds it.
  RedKeyThere,
  KeyHalfThere,
  GlassThere,
  BladeThere,
  CircleFree,
  TriangleFree,
  // The dome answers a tap only while the egg can go in, or once drained.
  DomeActs,
};

// The progress the gates read. The defaults are a game where nothing has been
// taken and the pieces are free, as the review pictures show them.
struct RegionProgress {
  bool doorWideOpen = false;
  bool cabinetMoved = false;
  bool redKeyTaken = false, keyHalfTaken = false, glassTaken = false, bladeTaken = false;
  bool circleTaken = false, triangleTaken = false;
  bool circleHeld = false, triangleHeld = false;  // their machine is not solved yet
  bool domeActs = false;  // the egg is in the boxes, or the dome is drained or open
};

struct RegionEntry {
  const char* name;
  float startX, startY, endX, endY;
  // The views whose dispatch tests the region, separated by spaces: a room
  // view by its wall ("1N"), a close-up by its scene name ("CABINET"), the
  // item view of an item by the item's name ("KEY1"). Empty for allPos, the
  // whole picture, which many views test as "anywhere else".
  const char* views;
  RegionGate gate = RegionGate::Always;
};

inline constexpr std::size_t kMainRegionCount = 109;

// All regions, in the order SetPos creates them.
std::span<const RegionEntry> MainRegions();

// Whether the row's views include `view`.
bool TestedIn(const RegionEntry& row, std::string_view view);
// The rows tested in a view at this progress, in table order; none for a view
// without regions.
std::vector<const RegionEntry*> RegionsOfView(std::string_view view, const RegionProgress& progress);

}  // namespace dome
