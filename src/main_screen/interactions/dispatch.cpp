// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::CheckAction() {}

void GameController::ClosingStep() {}

}  // namespace dome
