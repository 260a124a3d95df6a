// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::CheckBtn() { return false; }

bool GameController::ItemViewRules() { return false; }

}  // namespace dome
