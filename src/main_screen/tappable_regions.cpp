// Taps against the region table, and the tappable regions of the view shown:
// what the platform outlines while the player asks for hotspots.
#include "main_screen/game_controller.h"
#include "main_screen/core/states.h"

namespace dome {

// The area is tested first, so the progress snapshot is built only for a gated region that was
// actually hit.
bool GameController::Tapped(Region region) {
  const RegionGate gate = RegionRow(region).gate;
  return InArea(region) && (gate == RegionGate::Always || GateOpen(gate, Progress()));
}

bool GameController::InArea(Region region) { return touch_.CheckTouchPos(AreaOf(region)); }

// Built afresh from the live objects on each call, so there is no cached copy to keep in step.
// "Taken" means no longer at ORIGIN: a key half that Key::Combine has set to DISPOSED still counts
// as taken.
RegionProgress GameController::Progress() const {
  RegionProgress progress;
  progress.doorWideOpen = northDoor_.WideOpen();
  progress.cabinetMoved = cabinet_.Moved();
  progress.redKeyTaken = items_.Status("REDKEY") != ORIGIN;
  progress.keyHalfTaken = items_.Status("KEY1") != ORIGIN;
  progress.glassTaken = items_.Status("GLASS") != ORIGIN;
  progress.bladeTaken = items_.Status("KEY2") != ORIGIN;
  progress.circleTaken = items_.Status("CIR") != ORIGIN;
  progress.triangleTaken = items_.Status("TRI") != ORIGIN;
  progress.circleHeld = !south_.Solved();
  progress.triangleHeld = !east_.Solved();
  progress.domeActs = items_.Status("EGG") == OWNED || dome_.State() == LIQUID_OFF || dome_.State() == DOME_OPEN;
  return progress;
}

// Works from the same progress snapshot as Tapped, and gives an empty list while input is blocked.
std::vector<TappableRegion> GameController::TappableRegions() const {
  std::vector<TappableRegion> out;
  if (inputBlocked_) return out;
  for (const RegionEntry* r : RegionsOfView(view_.Name(), Progress()))
    out.push_back({r->name, TouchPoint(r->startX, r->startY, r->endX, r->endY)});
  return out;
}

}  // namespace dome
