// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::MatrixRules() { return false; }

void GameController::matrixCheck(int, int) {}

bool GameController::DistanceCheck() { return false; }

Sequence GameController::WestSuccessAnime() { co_return; }

}  // namespace dome
