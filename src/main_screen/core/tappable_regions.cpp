// The tappable regions of the view shown, from the region table's view
// column: what the platform outlines while the player asks for hotspots.
#include "main_screen/core/game_controller.h"
#include "main_screen/core/touch_regions.h"

namespace dome {

// The order of the tests is the rule: an open item view wins over a close-up, and a close-up over
// the wall behind it. The result must be spelt as in the table's views column to find its regions.
std::string_view GameController::ViewName() const {
  if (itemMode) return currentItemName;
  if (sceneName != "BLANK") return sceneName;
  return directionName;
}

bool GameController::Tapped(Region region) {
  const TouchPoint area = AreaOf(region);
  return touch.CheckTouchPos(area);
}

std::vector<TappableRegion> GameController::TappableRegions() const {
  std::vector<TappableRegion> out;
  if (disabledUI) return out;
  RegionProgress progress;
  progress.doorWideOpen = doorOpen == DOOR_FULLOPEN;
  progress.cabinetMoved = holeOpen;
  progress.redKeyTaken = GetItemStatus("REDKEY") != ORIGIN;
  progress.keyHalfTaken = GetItemStatus("KEY1") != ORIGIN;
  progress.glassTaken = GetItemStatus("GLASS") != ORIGIN;
  progress.bladeTaken = GetItemStatus("KEY2") != ORIGIN;
  progress.circleTaken = GetItemStatus("CIR") != ORIGIN;
  progress.triangleTaken = GetItemStatus("TRI") != ORIGIN;
  // The two flags are true once the machine has let its piece go, hence the negation.
  progress.circleHeld = !cirGimmick;
  progress.triangleHeld = !triGimmick;
  // With the egg no longer OWNED, LIQUID_ON leaves the dome out and LIQUID_OFF brings it back.
  progress.domeActs = GetItemStatus("EGG") == OWNED || dome.domeStat == LIQUID_OFF || dome.domeStat == DOME_OPEN;
  for (const RegionEntry* r : RegionsOfView(ViewName(), progress))
    out.push_back({r->name, TouchPoint(r->startX, r->startY, r->endX, r->endY)});
  return out;
}

}  // namespace dome
