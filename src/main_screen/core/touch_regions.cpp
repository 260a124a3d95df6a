/*
 * Keeps the rectangle, name, views and gate of each touch region in one constant table and answers
 * questions about it. A tap goes by region: AreaOf turns the region's row into a TouchPoint
 * without looking at views or gate. Highlighting goes by view: RegionsOfView keeps the rows whose
 * view list names the view and whose gate is open at the progress given. The table is fixed at
 * compile time, so the references and pointers handed out stay valid while the program runs.
 */
#include "main_screen/core/touch_regions.h"

#include <array>

namespace dome {

namespace {

// start x, start y, end x, end y, the views; a few reach past the top edge on
// purpose.
constexpr std::array<RegionEntry, kMainRegionCount> kRegions{{
    {Region::All, "allPos", 0, 400, 720, 1280, ""},
    {Region::Door, "doorPos", 230, 700, 490, 1080, "1N"},
    {Region::Planter, "planterPos", 50, 700, 230, 960, "1N"},
    {Region::Bed, "bedPos", 120, 690, 600, 950, "1E"},
    {Region::Box, "boxPos", 240, 690, 480, 1010, "BOX"},
    {Region::RedKey, "redkeyPos", 480, 690, 610, 860, "BOX", RegionGate::RedKeyThere},
    {Region::Sofa, "sofaPos", 230, 720, 490, 940, "1W"},
    {Region::UnderSofa, "underSofaPos", 230, 670, 490, 720, "1W"},
    {Region::FloorLamp, "lumpPos", 120, 670, 230, 1120, "1W"},
    {Region::Chest, "chestPos", 490, 720, 650, 920, "1W"},
    {Region::UnderChest, "underChestPos", 490, 670, 650, 720, "1W"},
    {Region::FromUnderChest, "fromUnderChestPos", 120, 940, 600, 1280, "UNDERCHEST"},
    {Region::Cabinet, "cabinetPos", 210, 730, 510, 1040, "1S", RegionGate::CabinetInPlace},
    {Region::UnderCabinet, "underCabinetPos", 210, 670, 510, 730, "1S", RegionGate::CabinetInPlace},
    {Region::Plants, "plantsPos", 210, 1040, 510, 1320, "1S", RegionGate::CabinetInPlace},
    {Region::Drawer1, "cabinet1Pos", 60, 935, 360, 1080, "CABINET"},
    {Region::Drawer2, "cabinet2Pos", 60, 790, 360, 935, "CABINET"},
    {Region::Drawer3, "cabinet3Pos", 60, 640, 360, 790, "CABINET"},
    {Region::Drawer4, "cabinet4Pos", 60, 495, 360, 640, "CABINET"},
    {Region::Drawer5, "cabinet5Pos", 360, 935, 660, 1080, "CABINET"},
    {Region::Drawer6, "cabinet6Pos", 360, 790, 660, 935, "CABINET"},
    {Region::Drawer7, "cabinet7Pos", 360, 640, 660, 790, "CABINET"},
    {Region::Drawer8, "cabinet8Pos", 360, 495, 660, 640, "CABINET"},
    {Region::CabinetPlants, "cabinetPlantsPos", 130, 1080, 590, 1250, "CABINET"},
    {Region::CabinetUnder, "cabinetUnderPos", 60, 400, 660, 495, "CABINET"},
    {Region::CabinetUpperFront, "upperClosePos", 50, 690, 670, 860,
     "CABINETOPEN_UL1 CABINETOPEN_LL1 CABINETOPEN_UR1 CABINETOPEN_LR1"},
    {Region::CabinetLowerFront, "lowerClosePos", 50, 600, 670, 740,
     "CABINETOPEN_UL2 CABINETOPEN_LL2 CABINETOPEN_UR2 CABINETOPEN_LR2"},
    {Region::KeyHalfInDrawer, "key1GetPos", 140, 740, 580, 930, "CABINETOPEN_UR2", RegionGate::KeyHalfThere},
    {Region::KeyButton0, "keyBtn0Pos", 280, 980, 440, 1150, "KEY1"},
    {Region::KeyButton1, "keyBtn1Pos", 440, 900, 580, 1050, "KEY1"},
    {Region::KeyButton2, "keyBtn2Pos", 440, 750, 580, 900, "KEY1"},
    {Region::KeyButton3, "keyBtn3Pos", 280, 650, 440, 820, "KEY1"},
    {Region::KeyButton4, "keyBtn4Pos", 140, 750, 280, 900, "KEY1"},
    {Region::KeyButton5, "keyBtn5Pos", 140, 900, 280, 1050, "KEY1"},
    {Region::ChestUpper, "chestUpperPos", 110, 790, 610, 1020, "CHEST"},
    {Region::TopToUpper, "toChestUpperPos", 0, 400, 720, 600, "CHEST_TOP"},
    {Region::UpperToLower, "toLowerPos", 0, 400, 720, 520, "CHEST_UPPER"},
    {Region::LowerToUpper, "toUpperPos", 120, 1160, 600, 1280, "CHEST_LOWER"},
    {Region::ChestLower, "chestLowerPos", 110, 560, 610, 790, "CHEST"},
    {Region::ChestUnder, "chestUnderPos", 110, 400, 610, 560, "CHEST"},
    {Region::ChestTop, "chestTopPos", 110, 1020, 610, 1280, "CHEST"},
    {Region::ChestDial, "chestKnobPos", 240, 700, 480, 980, "CHEST_UPPER CHEST_LOWER"},
    {Region::Photo, "photoPos", 70, 700, 280, 890, "CHEST_TOP"},
    {Region::PhotoUp, "photoUpPos", 490, 780, 630, 920, "PHOTOFRAME"},
    {Region::GlassInDrawer, "chestUpperGetPos", 100, 870, 620, 1030, "CHESTOPEN_UPPER", RegionGate::GlassThere},
    {Region::BladeInDrawer, "chestlowerGetPos", 100, 700, 620, 870, "CHESTOPEN_LOWER", RegionGate::BladeThere},
    {Region::ChestUpperFront, "chestUpperClosePos", 0, 660, 720, 870, "CHESTOPEN_UPPER"},
    {Region::ChestLowerFront, "chestLowerClosePos", 100, 520, 620, 700, "CHESTOPEN_LOWER"},
    {Region::Pillow, "pillowUpPos", 0, 750, 220, 1020, "BED"},
    {Region::DoorSign, "doorSignPos", 530, 660, 630, 820, "1N", RegionGate::DoorWideOpen},
    {Region::Hole, "holePos", 280, 730, 440, 940, "1S", RegionGate::CabinetMoved},
    {Region::SymbolDoor, "symbolDoorPos", 180, 500, 540, 1120, "2E 2W 2S"},
    {Region::SignStone, "signStonePos", 0, 470, 180, 710, "2E"},
    {Region::Dome, "domePos", 170, 460, 550, 1200, "2N", RegionGate::DomeActs},
    {Region::Console, "consolePos", 0, 460, 170, 650, "2N"},
    {Region::Lever1, "lever1Pos", 90, 660, 270, 1010, "CONSOLE"},
    {Region::Lever2, "lever2Pos", 270, 660, 450, 1010, "CONSOLE"},
    {Region::Lever3, "lever3Pos", 450, 660, 630, 1010, "CONSOLE"},
    {Region::EggPlace, "eggPointPos", 250, 750, 470, 920, "DOMEBASE"},
    {Region::SouthButtonsFace, "southButtonPos", 200, 630, 520, 860, "SOUTHMACHINE"},
    {Region::SouthLeverFace, "southLeverPos", 200, 860, 520, 1240, "SOUTHMACHINE"},
    {Region::SouthBottomFace, "southBottomPos", 200, 400, 520, 630, "SOUTHMACHINE"},
    {Region::SouthBottomRightFace, "southBottomRightPos", 520, 400, 720, 630, "SOUTHMACHINE"},
    {Region::SouthBottomLeftFace, "southBottomLeftPos", 0, 400, 200, 630, "SOUTHMACHINE"},
    {Region::SouthButton1, "southButton1Pos", 110, 710, 210, 780, "SOUTHBUTTON"},
    {Region::SouthButton2, "southButton2Pos", 310, 710, 410, 780, "SOUTHBUTTON"},
    {Region::SouthButton3, "southButton3Pos", 510, 710, 610, 780, "SOUTHBUTTON"},
    {Region::SouthButton4, "southButton4Pos", 170, 850, 300, 920, "SOUTHBUTTON"},
    {Region::SouthButton5, "southButton5Pos", 420, 850, 550, 920, "SOUTHBUTTON"},
    {Region::SouthButton6, "southButton6Pos", 40, 780, 130, 850, "SOUTHBUTTON"},
    {Region::SouthButton7, "southButton7Pos", 590, 780, 680, 850, "SOUTHBUTTON"},
    {Region::SouthSocket, "southSocketPos", 300, 800, 420, 920, "SOUTHBUTTON", RegionGate::CircleFree},
    {Region::SouthLever, "southLeverOnPos", 270, 640, 450, 820, "SOUTHLEVER"},
    {Region::ButtonsToLever, "southBtnLeverPos", 120, 1100, 600, 1280, "SOUTHBUTTON"},
    {Region::LeverToButtons, "southLeverBtnPos", 0, 400, 720, 500, "SOUTHLEVER"},
    {Region::ButtonsToBottom, "southButtonBottomPos", 0, 400, 720, 520, "SOUTHBUTTON"},
    {Region::BottomToButtons, "southBtmBtnPos", 120, 1180, 600, 1280, "SOUTHBOTTOM"},
    {Region::SouthLeft, "southLeftPos", 0, 400, 120, 1200, "SOUTHBOTTOM SOUTHBOTTOM_R"},
    {Region::SouthRight, "southRightPos", 600, 400, 720, 1200, "SOUTHBOTTOM SOUTHBOTTOM_L"},
    {Region::EastPanel, "eastButtonPos", 100, 510, 620, 1130, "EASTMACHINE"},
    {Region::EastButton1, "eastButton1Pos", 360, 990, 680, 1215, "EASTBUTTON"},
    {Region::EastButton2, "eastButton2Pos", 540, 710, 720, 990, "EASTBUTTON"},
    {Region::EastButton3, "eastButton3Pos", 360, 445, 720, 675, "EASTBUTTON"},
    {Region::EastButton4, "eastButton4Pos", 0, 445, 360, 675, "EASTBUTTON"},
    {Region::EastButton5, "eastButton5Pos", 0, 710, 180, 990, "EASTBUTTON"},
    {Region::EastButton6, "eastButton6Pos", 40, 990, 360, 1215, "EASTBUTTON"},
    {Region::EastButton1Second, "eastButton1_2Pos", 360, 925, 535, 1280, "EASTBUTTON"},
    {Region::EastButton2Second, "eastButton2_2Pos", 420, 780, 720, 920, "EASTBUTTON"},
    {Region::EastButton3Second, "eastButton3_2Pos", 360, 400, 540, 770, "EASTBUTTON"},
    {Region::EastButton4Second, "eastButton4_2Pos", 180, 400, 360, 770, "EASTBUTTON"},
    {Region::EastButton5Second, "eastButton5_2Pos", 0, 780, 300, 920, "EASTBUTTON"},
    {Region::EastButton6Second, "eastButton6_2Pos", 185, 925, 360, 1280, "EASTBUTTON"},
    {Region::EastLever, "eastLeverPos", 320, 670, 400, 800, "EASTBUTTON"},
    {Region::EastSocket, "eastSocketPos", 310, 800, 410, 900, "EASTBUTTON", RegionGate::TriangleFree},
    // The loose triangle as the machine shows it, in its ring's middle.
    {Region::EastToken, "eastTokenPos", 300, 880, 420, 1000, "EASTMACHINE", RegionGate::TriangleFree},
    {Region::Grid, "matrixPos", 120, 600, 600, 1160, "WESTMACHINE"},
    {Region::GridRow1, "matrixY1Pos", 70, 960, 650, 1070, "MATRIX"},
    {Region::GridRow2, "matrixY2Pos", 70, 840, 650, 960, "MATRIX"},
    {Region::GridRow3, "matrixY3Pos", 70, 730, 650, 840, "MATRIX"},
    {Region::GridRow4, "matrixY4Pos", 70, 610, 650, 730, "MATRIX"},
    {Region::GridRow5, "matrixY5Pos", 70, 485, 650, 610, "MATRIX"},
    {Region::GridColumn1, "matrixT1Pos", 70, 485, 190, 1070, "MATRIX"},
    {Region::GridColumn2, "matrixT2Pos", 190, 485, 300, 1070, "MATRIX"},
    {Region::GridColumn3, "matrixT3Pos", 300, 485, 420, 1070, "MATRIX"},
    {Region::GridColumn4, "matrixT4Pos", 420, 485, 530, 1070, "MATRIX"},
    {Region::GridColumn5, "matrixT5Pos", 530, 485, 650, 1070, "MATRIX"},
    {Region::Meter1, "meter1Pos", 80, 1130, 260, 1210, "MATRIX"},
    {Region::Meter2, "meter2Pos", 260, 1130, 460, 1210, "MATRIX"},
    {Region::Meter3, "meter3Pos", 460, 1130, 640, 1210, "MATRIX"},
    {Region::WholeGrid, "allMatrixPos", 70, 485, 650, 1070, "MATRIX"},
}};

// RegionRow finds a row by the enum's value without a search, so a row out of order would give one
// region another's rectangle. If Drawer1 and Drawer2 were swapped, row 15 would hold region 16 and
// the check would fail. A region added to the enum without a row fails too, because the
// zero-filled last row reads as All, 0.
constexpr bool EachRowAtItsRegion() {
  for (std::size_t i = 0; i < kRegions.size(); ++i)
    if (static_cast<std::size_t>(kRegions[i].region) != i) return false;
  return true;
}
// Only the order is checked. A view name spelt differently from what ViewName returns still
// compiles, and the region is then missing from the list for that view.
static_assert(EachRowAtItsRegion(), "a row of the region table is out of its place");

}  // namespace

// The span refers to the table itself, nothing is copied. MainRegionFields follows the same row
// order, so a region added here needs its entry there at the same place.
std::span<const RegionEntry> MainRegions() { return kRegions; }

// There is no bounds check: Region::Count lies one past the last row and must not be passed. A
// region made with Nth() has to stay inside its run: Nth(Region::Drawer1, 7) is Drawer8, but 8
// gives CabinetPlants.
const RegionEntry& RegionRow(Region region) { return kRegions[static_cast<std::size_t>(region)]; }

// The gate plays no part here. Region::Hole gives 280, 730 to 440, 940 whether or not the cabinet
// has moved, so code that tests a tap this way has to check the view and the stage of the game
// itself.
TouchPoint AreaOf(Region region) {
  const RegionEntry& r = RegionRow(region);
  return TouchPoint(r.startX, r.startY, r.endX, r.endY);
}

// Compares whole words, because one view's name can begin another's: "CHEST" must not match a row
// for "CHEST_UPPER CHEST_LOWER". With "2E 2W 2S" and the view "2W", the first pass compares "2E"
// and drops three characters, and the second finds "2W". A row with no views, such as All, matches
// nothing.
bool TestedIn(const RegionEntry& row, std::string_view view) {
  std::string_view views = row.views;
  while (!views.empty()) {
    std::size_t space = views.find(' ');
    // On the last word there is no space left, and substr with npos takes all that remains, so
    // that word is compared as well.
    if (views.substr(0, space) == view) return true;
    // This has to come before the removal: npos + 1 wraps round to 0, nothing would be removed,
    // and the loop would compare the last word for ever.
    if (space == std::string_view::npos) break;
    views.remove_prefix(space + 1);
  }
  return false;
}

// Depends on its two arguments alone, so any progress can be asked about, not just that of the
// running game. A new gate needs a case here, or it falls through to the end and counts as open.
bool GateOpen(RegionGate gate, const RegionProgress& p) {
  switch (gate) {
    case RegionGate::Always: return true;
    case RegionGate::DoorWideOpen: return p.doorWideOpen;
    // This gate and CabinetMoved read the same flag in opposite senses, so "1S" lists either the
    // cabinet's three regions or the hole. They must not be open together, since the hole's
    // rectangle lies inside the cabinet's.
    case RegionGate::CabinetInPlace: return !p.cabinetMoved;
    case RegionGate::CabinetMoved: return p.cabinetMoved;
    case RegionGate::RedKeyThere: return !p.redKeyTaken;
    case RegionGate::KeyHalfThere: return !p.keyHalfTaken;
    case RegionGate::GlassThere: return !p.glassTaken;
    case RegionGate::BladeThere: return !p.bladeTaken;
    // Both conditions are needed: the piece is out of reach before its machine is solved, and gone
    // once it is taken. Only between the two is the region open.
    case RegionGate::CircleFree: return !p.circleHeld && !p.circleTaken;
    // Governs two regions, the socket in "EASTBUTTON" and the token in "EASTMACHINE", so taking
    // the triangle closes both at once.
    case RegionGate::TriangleFree: return !p.triangleHeld && !p.triangleTaken;
    // The caller works this flag out beforehand, because it depends on both the egg's status and
    // the dome's state, which the table does not know.
    case RegionGate::DomeActs: return p.domeActs;
  }
  // Each gate of the enum returns above, so this is reached only by a value outside it, which
  // leaves the region open.
  return true;
}

// Rows may overlap, and all that match are returned: "MATRIX" gives 14, namely five grid rows,
// five columns, three meters and the whole grid. For "BOX" the result is the box and, until the
// red key is taken, the key's region.
std::vector<const RegionEntry*> RegionsOfView(std::string_view view, const RegionProgress& progress) {
  std::vector<const RegionEntry*> rows;
  // An empty name would match no row anyway; returning here spares the walk through the table.
  if (view.empty()) return rows;
  // The loop variable must be a reference. With a copy, the pointer stored below would point at a
  // local that is gone after each pass, instead of at the table's row.
  for (const RegionEntry& r : kRegions)
    if (TestedIn(r, view) && GateOpen(r.gate, progress)) rows.push_back(&r);
  return rows;
}

}  // namespace dome
