// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::SouthButtonRules() { return false; }

bool GameController::SouthLeverRules() { return false; }

void GameController::CheckWater() {}

Sequence GameController::SouthLeverAnime() { co_return; }

Sequence GameController::SignStoneAnime() { co_return; }

}  // namespace dome
