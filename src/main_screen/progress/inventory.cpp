// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

int GameController::GetItemStatus(const std::string&) const { return 0; }

void GameController::SetItemStatus(const std::string&, int, bool) {}

void GameController::GotItemProcedure(const std::string&, bool) {}

void GameController::ClearSelectedItemBox() {}

void GameController::DisplayItems() {}

void GameController::ListUpOwnItems() {}

void GameController::ClearOwnItems() {}

void GameController::ClearItems() {}

void GameController::OnItemBoxClicked(int) {}

void GameController::DisplayCurrentItem() {}

}  // namespace dome
