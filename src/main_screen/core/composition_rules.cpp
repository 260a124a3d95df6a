// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::ComposeRoomView() {}

void GameController::ComposeCloseUp() {}

void GameController::ComposeItemView() {}

}  // namespace dome
