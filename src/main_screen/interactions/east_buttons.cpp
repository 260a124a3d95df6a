// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::EastButtonRules() { return false; }

Sequence GameController::EastQuestion() { co_return; }

Sequence GameController::EastButtonPush(int) { co_return; }

void GameController::CheckAnswer(const std::string&) {}

Sequence GameController::ResultSuccess() { co_return; }

Sequence GameController::ResultFail() { co_return; }

}  // namespace dome
