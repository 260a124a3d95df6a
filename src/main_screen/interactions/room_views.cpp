// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::RoomViewRules() { return false; }

}  // namespace dome
