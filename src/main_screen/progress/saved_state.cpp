// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::LoadData() {}

void GameController::SaveData() {}

void GameController::SaveItemData(const std::string&) {}

void GameController::LoadItemData(const std::string&) {}

}  // namespace dome
