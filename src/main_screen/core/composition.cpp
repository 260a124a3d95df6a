// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::SetScene() {}

void GameController::SetSceneImage(const std::string&, int) {}

void GameController::ClearSceneImage(int) {}

void GameController::AllImageClear() {}

void GameController::ApplyMaskAlpha() {}

}  // namespace dome
