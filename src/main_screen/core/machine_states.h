// The state of the machines of the main screen, one plain record each, with
// what leaving a machine or starting the screen resets. The controller holds
// one of each (GameController::east, grid, south, dome); the rules live in
// interactions/.
#pragma once

#include <array>
#include <string>

namespace dome {

// The dome of "2N" and its console (interactions/console.cpp): the dome's
// state and its lit lamps, both saved. The console's count of correct pulls is
// the controller's gimmickTrigger, shared with the doors and the drawers.
struct DomeState {
  int domeStat = 0;  // GameController::BEGINNING .. DOME_OPEN
  int lumpStat = 0;  // lamps lit on the dome ("lump" for lamp), 0 .. 3

  // The lamp a return to a room view lights, 0 for none: the lamps go with
  // the machines solved, circle, triangle, square, one per return.
  int LampDue(bool cirGimmick, bool triGimmick, bool squGimmick) const {
    if (cirGimmick && lumpStat == 0) return 1;
    if (triGimmick && lumpStat == 1) return 2;
    if (squGimmick && lumpStat == 2) return 3;
    return 0;
  }
};

}  // namespace dome
