/*
 * Copies the rectangles of the touch region table into the controller's own TouchPoint fields, so
 * code that tests a tap can use a named field instead of searching the table. A constant array
 * pairs each region name with a pointer to the GameController member that holds it. SetPos walks
 * that array and MainRegions() side by side and joins them by index alone, so a row added, removed
 * or moved in one table needs the same change at the same place in the other. The names play no
 * part in the copying; they are there for callers of MainRegionFields() to compare.
 */
#include "main_screen/core/region_fields.h"

#include "main_screen/core/touch_regions.h"

namespace dome {

namespace {

using G = GameController;

// Row by row the names of MainRegions(); the region test holds the two together.
constexpr std::array<RegionField, kMainRegionCount> kFields{{
    {"allPos", &G::allPos},
    {"doorPos", &G::doorPos},
    {"planterPos", &G::planterPos},
    {"bedPos", &G::bedPos},
    {"boxPos", &G::boxPos},
    {"redkeyPos", &G::redkeyPos},
    {"sofaPos", &G::sofaPos},
    {"underSofaPos", &G::underSofaPos},
    {"lumpPos", &G::lumpPos},
    {"chestPos", &G::chestPos},
    {"underChestPos", &G::underChestPos},
    {"fromUnderChestPos", &G::fromUnderChestPos},
    {"cabinetPos", &G::cabinetPos},
    {"underCabinetPos", &G::underCabinetPos},
    {"plantsPos", &G::plantsPos},
    {"cabinet1Pos", &G::cabinet1Pos},
    {"cabinet2Pos", &G::cabinet2Pos},
    {"cabinet3Pos", &G::cabinet3Pos},
    {"cabinet4Pos", &G::cabinet4Pos},
    {"cabinet5Pos", &G::cabinet5Pos},
    {"cabinet6Pos", &G::cabinet6Pos},
    {"cabinet7Pos", &G::cabinet7Pos},
    {"cabinet8Pos", &G::cabinet8Pos},
    {"cabinetPlantsPos", &G::cabinetPlantsPos},
    {"cabinetUnderPos", &G::cabinetUnderPos},
    {"upperClosePos", &G::upperClosePos},
    {"lowerClosePos", &G::lowerClosePos},
    {"key1GetPos", &G::key1GetPos},
    {"keyBtn0Pos", &G::keyBtn0Pos},
    {"keyBtn1Pos", &G::keyBtn1Pos},
    {"keyBtn2Pos", &G::keyBtn2Pos},
    {"keyBtn3Pos", &G::keyBtn3Pos},
    {"keyBtn4Pos", &G::keyBtn4Pos},
    {"keyBtn5Pos", &G::keyBtn5Pos},
    {"chestUpperPos", &G::chestUpperPos},
    {"toChestUpperPos", &G::toChestUpperPos},
    {"toLowerPos", &G::toLowerPos},
    {"toUpperPos", &G::toUpperPos},
    {"chestLowerPos", &G::chestLowerPos},
    {"chestUnderPos", &G::chestUnderPos},
    {"chestTopPos", &G::chestTopPos},
    {"chestKnobPos", &G::chestKnobPos},
    {"photoPos", &G::photoPos},
    {"photoUpPos", &G::photoUpPos},
    {"chestUpperGetPos", &G::chestUpperGetPos},
    {"chestlowerGetPos", &G::chestlowerGetPos},
    {"chestUpperClosePos", &G::chestUpperClosePos},
    {"chestLowerClosePos", &G::chestLowerClosePos},
    {"pillowUpPos", &G::pillowUpPos},
    {"doorSignPos", &G::doorSignPos},
    {"holePos", &G::holePos},
    {"symbolDoorPos", &G::symbolDoorPos},
    {"signStonePos", &G::signStonePos},
    {"domePos", &G::domePos},
    {"consolePos", &G::consolePos},
    {"lever1Pos", &G::lever1Pos},
    {"lever2Pos", &G::lever2Pos},
    {"lever3Pos", &G::lever3Pos},
    {"eggPointPos", &G::eggPointPos},
    {"southButtonPos", &G::southButtonPos},
    {"southLeverPos", &G::southLeverPos},
    {"southBottomPos", &G::southBottomPos},
    {"southBottomRightPos", &G::southBottomRightPos},
    {"southBottomLeftPos", &G::southBottomLeftPos},
    {"southButton1Pos", &G::southButton1Pos},
    {"southButton2Pos", &G::southButton2Pos},
    {"southButton3Pos", &G::southButton3Pos},
    {"southButton4Pos", &G::southButton4Pos},
    {"southButton5Pos", &G::southButton5Pos},
    {"southButton6Pos", &G::southButton6Pos},
    {"southButton7Pos", &G::southButton7Pos},
    {"southSocketPos", &G::southSocketPos},
    {"southLeverOnPos", &G::southLeverOnPos},
    {"southBtnLeverPos", &G::southBtnLeverPos},
    {"southLeverBtnPos", &G::southLeverBtnPos},
    {"southButtonBottomPos", &G::southButtonBottomPos},
    {"southBtmBtnPos", &G::southBtmBtnPos},
    {"southLeftPos", &G::southLeftPos},
    {"southRightPos", &G::southRightPos},
    {"eastButtonPos", &G::eastButtonPos},
    {"eastButton1Pos", &G::eastButton1Pos},
    {"eastButton2Pos", &G::eastButton2Pos},
    {"eastButton3Pos", &G::eastButton3Pos},
    {"eastButton4Pos", &G::eastButton4Pos},
    {"eastButton5Pos", &G::eastButton5Pos},
    {"eastButton6Pos", &G::eastButton6Pos},
    {"eastButton1_2Pos", &G::eastButton1_2Pos},
    {"eastButton2_2Pos", &G::eastButton2_2Pos},
    {"eastButton3_2Pos", &G::eastButton3_2Pos},
    {"eastButton4_2Pos", &G::eastButton4_2Pos},
    {"eastButton5_2Pos", &G::eastButton5_2Pos},
    {"eastButton6_2Pos", &G::eastButton6_2Pos},
    {"eastLeverPos", &G::eastLeverPos},
    {"eastSocketPos", &G::eastSocketPos},
    {"matrixPos", &G::matrixPos},
    {"matrixY1Pos", &G::matrixY1Pos},
    {"matrixY2Pos", &G::matrixY2Pos},
    {"matrixY3Pos", &G::matrixY3Pos},
    {"matrixY4Pos", &G::matrixY4Pos},
    {"matrixY5Pos", &G::matrixY5Pos},
    {"matrixT1Pos", &G::matrixT1Pos},
    {"matrixT2Pos", &G::matrixT2Pos},
    {"matrixT3Pos", &G::matrixT3Pos},
    {"matrixT4Pos", &G::matrixT4Pos},
    {"matrixT5Pos", &G::matrixT5Pos},
    {"meter1Pos", &G::meter1Pos},
    {"meter2Pos", &G::meter2Pos},
    {"meter3Pos", &G::meter3Pos},
    {"allMatrixPos", &G::allMatrixPos},
}};

}  // namespace

// The span looks straight at the constant array, which lives as long as the program, so callers
// may keep it and nothing is copied. Comparing its names with those of MainRegions() row by row is
// how a mismatch in order can be found.
std::span<const RegionField> MainRegionFields() { return kFields; }

// Overwrites the controller's region fields with constants from the table and reads no game state,
// so the result is the same at whatever stage it runs. Views and gates are ignored here: a field
// gets its rectangle even while its region's gate is closed.
void GameController::SetPos() {
  std::span<const RegionEntry> rows = MainRegions();
  // One index serves both tables. Each is an array of kMainRegionCount elements, so an index valid
  // for the rows is valid for kFields too.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RegionEntry& r = rows[i];
    // The member pointer picks the field of this controller to assign. With i = 1, the row doorPos
    // (230, 700, 490, 1080) goes into the field doorPos. If entries 1 and 2 of kFields were
    // swapped, the code would still compile, but doorPos would receive the planter's rectangle. An
    // entry missing at the end would leave a null member pointer, which must not be used here.
    this->*kFields[i].field = TouchPoint(r.startX, r.startY, r.endX, r.endY);
  }
}

}  // namespace dome
