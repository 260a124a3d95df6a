// The main screen's touch regions: one table of rectangles (reference
// coordinates, strict edges), indexed by the region, with each region's name
// and the views that test it. The main screen tests its taps against it and
// lists the regions of its current view for hotspot highlighting; the art
// generator draws every tappable thing from the same rows and outlines them
// per view. The table knows nothing of the controller, so changing the
// controller does not redraw the pictures.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "common/touch.h"

namespace dome {

// Every region, in the order of the table's rows. A few come in numbered
// runs (drawers, buttons, grid rows): Nth() steps along them.
// clang-format off
enum class Region {
  All, Door, Planter, Bed, Box, RedKey, Sofa, UnderSofa, FloorLamp, Chest, UnderChest, FromUnderChest, Cabinet,
  UnderCabinet, Plants, Drawer1, Drawer2, Drawer3, Drawer4, Drawer5, Drawer6, Drawer7, Drawer8, CabinetPlants,
  CabinetUnder, CabinetUpperFront, CabinetLowerFront, KeyHalfInDrawer, KeyButton0, KeyButton1, KeyButton2,
  KeyButton3, KeyButton4, KeyButton5, ChestUpper, TopToUpper, UpperToLower, LowerToUpper, ChestLower, ChestUnder,
  ChestTop, ChestDial, Photo, PhotoUp, GlassInDrawer, BladeInDrawer, ChestUpperFront, ChestLowerFront, Pillow,
  DoorSign, Hole, SymbolDoor, SignStone, Dome, Console, Lever1, Lever2, Lever3, EggPlace, SouthButtonsFace,
  SouthLeverFace, SouthBottomFace, SouthBottomRightFace, SouthBottomLeftFace, SouthButton1, SouthButton2,
  SouthButton3, SouthButton4, SouthButton5, SouthButton6, SouthButton7, SouthSocket, SouthLever, ButtonsToLever,
  LeverToButtons, ButtonsToBottom, BottomToButtons, SouthLeft, SouthRight, EastPanel, EastButton1, EastButton2,
  EastButton3, EastButton4, EastButton5, EastButton6, EastButton1Second, EastButton2Second, EastButton3Second,
  EastButton4Second, EastButton5Second, EastButton6Second, EastLever, EastSocket, EastToken, Grid, GridRow1, GridRow2,
  GridRow3, GridRow4, GridRow5, GridColumn1, GridColumn2, GridColumn3, GridColumn4, GridColumn5, Meter1, Meter2,
  Meter3, WholeGrid,
  Count
};
// clang-format on

inline constexpr std::size_t kMainRegionCount = static_cast<std::size_t>(Region::Count);

// The region `n` places after `first` in a numbered run.
constexpr Region Nth(Region first, int n) { return static_cast<Region>(static_cast<int>(first) + n); }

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
  bool domeActs = false;                          // the egg is in the boxes, or the dome is drained or open
};

struct RegionEntry {
  Region region;
  const char* name;  // as the hotspot outlines and the review pictures name it
  float startX, startY, endX, endY;
  // The views whose dispatch tests the region, separated by spaces: a room
  // view by its wall ("1N"), a close-up by its scene name ("CABINET"), the
  // item view of an item by the item's name ("KEY1"). Empty for allPos, the
  // whole picture, which many views test as "anywhere else".
  const char* views;
  RegionGate gate = RegionGate::Always;
};

// All regions, row i for the region i.
std::span<const RegionEntry> MainRegions();
const RegionEntry& RegionRow(Region region);
// The region's rectangle.
TouchPoint AreaOf(Region region);

// Whether the gate lets its region be tapped at this progress.
bool GateOpen(RegionGate gate, const RegionProgress& progress);
// Whether the row's views include `view`.
bool TestedIn(const RegionEntry& row, std::string_view view);
// The rows tested in a view at this progress, in table order; none for a view
// without regions.
std::vector<const RegionEntry*> RegionsOfView(std::string_view view, const RegionProgress& progress);

}  // namespace dome
