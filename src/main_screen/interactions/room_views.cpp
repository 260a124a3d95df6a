// The room views: what a tap does on each of the eight walls. Each wall's rules
// return true when they ended the dispatch; false goes on to the closing step.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::RoomViewRules() {
  const std::string& d = view_.Direction();
  if (d == "1N") return northDoor_.WallTap();
  if (d == "1E") return bedAndBox_.WallTap();
  if (d == "1W") return chest_.WallTap();
  if (d == "1S") return cabinet_.WallTap();
  if (d == "2N") return dome_.WallTap();
  if (d == "2E" || d == "2W" || d == "2S") return doors_.WallTap(d[1]);
  return false;
}

}  // namespace dome
