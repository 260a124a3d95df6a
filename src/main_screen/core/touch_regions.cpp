/*
 * Holds the constant table of touch regions and answers which of its rows count in a given view at
 * a given stage of the game. A query goes through RegionsOfView, which keeps a row when TestedIn
 * finds the view among the row's names and GateOpen agrees with the progress passed in. The caller
 * works out that progress, as GameController::TappableRegions does, so nothing here remembers
 * state between calls. MainRegions hands out the whole table unfiltered, and SetPos relies on its
 * order to match rows with controller fields.
 */
#include "main_screen/core/touch_regions.h"

#include <array>

namespace dome {

namespace {

// start x, start y, end x, end y, the views; a few reach past the top edge on
// purpose.
constexpr std::array<RegionEntry, kMainRegionCount> kRegions{{
    {"allPos", 0, 400, 720, 1280, ""},
    {"doorPos", 230, 700, 490, 1080, "1N"},
    {"planterPos", 50, 700, 230, 960, "1N"},
    {"bedPos", 120, 690, 600, 950, "1E"},
    {"boxPos", 240, 690, 480, 1010, "BOX"},
    {"redkeyPos", 480, 690, 610, 860, "BOX", RegionGate::RedKeyThere},
    {"sofaPos", 230, 720, 490, 940, "1W"},
    {"underSofaPos", 230, 670, 490, 720, "1W"},
    {"lumpPos", 120, 670, 230, 1120, "1W"},
    {"chestPos", 490, 720, 650, 920, "1W"},
    {"underChestPos", 490, 670, 650, 720, "1W"},
    {"fromUnderChestPos", 120, 940, 600, 1280, "UNDERCHEST"},
    {"cabinetPos", 210, 730, 510, 1040, "1S", RegionGate::CabinetInPlace},
    {"underCabinetPos", 210, 670, 510, 730, "1S", RegionGate::CabinetInPlace},
    {"plantsPos", 210, 1040, 510, 1320, "1S", RegionGate::CabinetInPlace},
    {"cabinet1Pos", 60, 935, 360, 1080, "CABINET"},
    {"cabinet2Pos", 60, 790, 360, 935, "CABINET"},
    {"cabinet3Pos", 60, 640, 360, 790, "CABINET"},
    {"cabinet4Pos", 60, 495, 360, 640, "CABINET"},
    {"cabinet5Pos", 360, 935, 660, 1080, "CABINET"},
    {"cabinet6Pos", 360, 790, 660, 935, "CABINET"},
    {"cabinet7Pos", 360, 640, 660, 790, "CABINET"},
    {"cabinet8Pos", 360, 495, 660, 640, "CABINET"},
    {"cabinetPlantsPos", 130, 1080, 590, 1250, "CABINET"},
    {"cabinetUnderPos", 60, 400, 660, 495, "CABINET"},
    {"upperClosePos", 50, 690, 670, 860, "CABINETOPEN_UL1 CABINETOPEN_LL1 CABINETOPEN_UR1 CABINETOPEN_LR1"},
    {"lowerClosePos", 50, 600, 670, 740, "CABINETOPEN_UL2 CABINETOPEN_LL2 CABINETOPEN_UR2 CABINETOPEN_LR2"},
    {"key1GetPos", 140, 740, 580, 930, "CABINETOPEN_UR2", RegionGate::KeyHalfThere},
    {"keyBtn0Pos", 280, 980, 440, 1150, "KEY1"},
    {"keyBtn1Pos", 440, 900, 580, 1050, "KEY1"},
    {"keyBtn2Pos", 440, 750, 580, 900, "KEY1"},
    {"keyBtn3Pos", 280, 650, 440, 820, "KEY1"},
    {"keyBtn4Pos", 140, 750, 280, 900, "KEY1"},
    {"keyBtn5Pos", 140, 900, 280, 1050, "KEY1"},
    {"chestUpperPos", 110, 790, 610, 1020, "CHEST"},
    {"toChestUpperPos", 0, 400, 720, 600, "CHEST_TOP"},
    {"toLowerPos", 0, 400, 720, 520, "CHEST_UPPER"},
    {"toUpperPos", 120, 1160, 600, 1280, "CHEST_LOWER"},
    {"chestLowerPos", 110, 560, 610, 790, "CHEST"},
    {"chestUnderPos", 110, 400, 610, 560, "CHEST"},
    {"chestTopPos", 110, 1020, 610, 1280, "CHEST"},
    {"chestKnobPos", 240, 700, 480, 980, "CHEST_UPPER CHEST_LOWER"},
    {"photoPos", 70, 700, 280, 890, "CHEST_TOP"},
    {"photoUpPos", 510, 800, 610, 900, "PHOTOFRAME"},
    {"chestUpperGetPos", 100, 870, 620, 1030, "CHESTOPEN_UPPER", RegionGate::GlassThere},
    {"chestlowerGetPos", 100, 700, 620, 870, "CHESTOPEN_LOWER", RegionGate::BladeThere},
    {"chestUpperClosePos", 0, 660, 720, 870, "CHESTOPEN_UPPER"},
    {"chestLowerClosePos", 100, 520, 620, 700, "CHESTOPEN_LOWER"},
    {"pillowUpPos", 0, 750, 220, 1020, "BED"},
    {"doorSignPos", 530, 660, 630, 820, "1N", RegionGate::DoorWideOpen},
    {"holePos", 280, 730, 440, 940, "1S", RegionGate::CabinetMoved},
    {"symbolDoorPos", 180, 500, 540, 1120, "2E 2W 2S"},
    {"signStonePos", 0, 470, 180, 710, "2E"},
    {"domePos", 170, 460, 550, 1200, "2N", RegionGate::DomeActs},
    {"consolePos", 0, 460, 170, 650, "2N"},
    {"lever1Pos", 90, 660, 270, 1010, "CONSOLE"},
    {"lever2Pos", 270, 660, 450, 1010, "CONSOLE"},
    {"lever3Pos", 450, 660, 630, 1010, "CONSOLE"},
    {"eggPointPos", 250, 750, 470, 920, "DOMEBASE"},
    {"southButtonPos", 200, 630, 520, 860, "SOUTHMACHINE"},
    {"southLeverPos", 200, 860, 520, 1240, "SOUTHMACHINE"},
    {"southBottomPos", 200, 400, 520, 630, "SOUTHMACHINE"},
    {"southBottomRightPos", 520, 400, 720, 630, "SOUTHMACHINE"},
    {"southBottomLeftPos", 0, 400, 200, 630, "SOUTHMACHINE"},
    {"southButton1Pos", 110, 710, 210, 780, "SOUTHBUTTON"},
    {"southButton2Pos", 310, 710, 410, 780, "SOUTHBUTTON"},
    {"southButton3Pos", 510, 710, 610, 780, "SOUTHBUTTON"},
    {"southButton4Pos", 170, 850, 300, 920, "SOUTHBUTTON"},
    {"southButton5Pos", 420, 850, 550, 920, "SOUTHBUTTON"},
    {"southButton6Pos", 40, 780, 130, 850, "SOUTHBUTTON"},
    {"southButton7Pos", 590, 780, 680, 850, "SOUTHBUTTON"},
    {"southSocketPos", 300, 800, 420, 920, "SOUTHBUTTON", RegionGate::CircleFree},
    {"southLeverOnPos", 270, 640, 450, 820, "SOUTHLEVER"},
    {"southBtnLeverPos", 120, 1100, 600, 1280, "SOUTHBUTTON"},
    {"southLeverBtnPos", 0, 400, 720, 500, "SOUTHLEVER"},
    {"southButtonBottomPos", 0, 400, 720, 520, "SOUTHBUTTON"},
    {"southBtmBtnPos", 120, 1180, 600, 1280, "SOUTHBOTTOM"},
    {"southLeftPos", 0, 400, 120, 1200, "SOUTHBOTTOM SOUTHBOTTOM_R"},
    {"southRightPos", 600, 400, 720, 1200, "SOUTHBOTTOM SOUTHBOTTOM_L"},
    {"eastButtonPos", 100, 510, 620, 1130, "EASTMACHINE"},
    {"eastButton1Pos", 360, 990, 680, 1215, "EASTBUTTON"},
    {"eastButton2Pos", 540, 710, 720, 990, "EASTBUTTON"},
    {"eastButton3Pos", 360, 445, 720, 675, "EASTBUTTON"},
    {"eastButton4Pos", 0, 445, 360, 675, "EASTBUTTON"},
    {"eastButton5Pos", 0, 710, 180, 990, "EASTBUTTON"},
    {"eastButton6Pos", 40, 990, 360, 1215, "EASTBUTTON"},
    {"eastButton1_2Pos", 360, 925, 535, 1280, "EASTBUTTON"},
    {"eastButton2_2Pos", 420, 780, 720, 920, "EASTBUTTON"},
    {"eastButton3_2Pos", 360, 400, 540, 770, "EASTBUTTON"},
    {"eastButton4_2Pos", 180, 400, 360, 770, "EASTBUTTON"},
    {"eastButton5_2Pos", 0, 780, 300, 920, "EASTBUTTON"},
    {"eastButton6_2Pos", 185, 925, 360, 1280, "EASTBUTTON"},
    {"eastLeverPos", 320, 670, 400, 800, "EASTBUTTON"},
    {"eastSocketPos", 310, 800, 410, 900, "EASTBUTTON", RegionGate::TriangleFree},
    {"matrixPos", 120, 600, 600, 1160, "WESTMACHINE"},
    {"matrixY1Pos", 70, 960, 650, 1070, "MATRIX"},
    {"matrixY2Pos", 70, 840, 650, 960, "MATRIX"},
    {"matrixY3Pos", 70, 730, 650, 840, "MATRIX"},
    {"matrixY4Pos", 70, 610, 650, 730, "MATRIX"},
    {"matrixY5Pos", 70, 485, 650, 610, "MATRIX"},
    {"matrixT1Pos", 70, 485, 190, 1070, "MATRIX"},
    {"matrixT2Pos", 190, 485, 300, 1070, "MATRIX"},
    {"matrixT3Pos", 300, 485, 420, 1070, "MATRIX"},
    {"matrixT4Pos", 420, 485, 530, 1070, "MATRIX"},
    {"matrixT5Pos", 530, 485, 650, 1070, "MATRIX"},
    {"meter1Pos", 80, 1130, 260, 1210, "MATRIX"},
    {"meter2Pos", 260, 1130, 460, 1210, "MATRIX"},
    {"meter3Pos", 460, 1130, 640, 1210, "MATRIX"},
    {"allMatrixPos", 70, 485, 650, 1070, "MATRIX"},
}};

}  // namespace

// A window on the constant table, not a copy: rows and their addresses stay valid for the whole
// run.
std::span<const RegionEntry> MainRegions() { return kRegions; }

// Compares whole names between spaces instead of searching for a substring, because some view
// names begin with others: "CHEST" must not match the row "CHEST_UPPER CHEST_LOWER". For "2E 2W
// 2S" and the view 2W, the first pass compares "2E" and cuts three characters, and the second
// finds "2W".
bool TestedIn(const RegionEntry& row, std::string_view view) {
  // A local view that shrinks from the front as names are passed; the table's text is untouched.
  // The views pointer must not be null, which is why a row without views holds an empty string.
  std::string_view views = row.views;
  while (!views.empty()) {
    std::size_t space = views.find(' ');
    // For the last name there is no space left and the position is npos; substr then takes
    // everything that remains, so the last name needs no case of its own.
    if (views.substr(0, space) == view) return true;
    // Has to come before the cut below: npos + 1 wraps round to 0, so nothing would be removed and
    // the loop would never end.
    if (space == std::string_view::npos) break;
    views.remove_prefix(space + 1);
  }
  // Also the answer for allPos, whose empty list skips the loop, so it is never reported for a
  // view.
  return false;
}

namespace {

// Turns a row's gate into yes or no from the progress alone. Most "taken" and "moved" flags are
// negated, since those regions exist until the event happens.
bool GateOpen(RegionGate gate, const RegionProgress& p) {
  switch (gate) {
    case RegionGate::Always: return true;
    case RegionGate::DoorWideOpen: return p.doorWideOpen;
    // This gate and the next are exact opposites, so the cabinet and the hole, whose rectangles
    // overlap in 1S, are never both reported.
    case RegionGate::CabinetInPlace: return !p.cabinetMoved;
    case RegionGate::CabinetMoved: return p.cabinetMoved;
    case RegionGate::RedKeyThere: return !p.redKeyTaken;
    case RegionGate::KeyHalfThere: return !p.keyHalfTaken;
    case RegionGate::GlassThere: return !p.glassTaken;
    case RegionGate::BladeThere: return !p.bladeTaken;
    // A piece must be out of its machine's hold and not yet taken. While held the socket is
    // closed, once released it opens, and taking the piece closes it for as long as the flag stays
    // set.
    case RegionGate::CircleFree: return !p.circleHeld && !p.circleTaken;
    case RegionGate::TriangleFree: return !p.triangleHeld && !p.triangleTaken;
    // Several conditions arrive already joined in one flag, because the dome's state and the egg
    // belong to the controller.
    case RegionGate::DomeActs: return p.domeActs;
  }
  // Every enumerator returns above, so only a value without a case gets here. A new gate added
  // without its case would count as open at every stage.
  return true;
}

}  // namespace

// Scans the whole table and returns pointers to the matching rows, which the caller does not own
// and must not delete. In 1S with the default progress this gives cabinetPos, underCabinetPos and
// plantsPos; with cabinetMoved set it gives holePos alone.
std::vector<const RegionEntry*> RegionsOfView(std::string_view view, const RegionProgress& progress) {
  std::vector<const RegionEntry*> rows;
  // An empty view names no picture, so the scan is skipped.
  if (view.empty()) return rows;
  // The loop variable must stay a reference: the address stored is that of the table row, and a
  // copy would leave the pointer dangling after each pass.
  for (const RegionEntry& r : kRegions)
    if (TestedIn(r, view) && GateOpen(r.gate, progress)) rows.push_back(&r);
  // May be empty, for an unknown view or when the gates of all its rows are closed.
  return rows;
}

}  // namespace dome
