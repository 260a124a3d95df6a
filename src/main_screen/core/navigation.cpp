// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::OnTurnRightButtonClicked() {}

void GameController::OnTurnLeftButtonClicked() {}

void GameController::OnGoBackButtonClicked() {}

void GameController::SceneStock() {}

void GameController::ClearSceneStock() {}

void GameController::ChangeDirectionButton() {}

}  // namespace dome
