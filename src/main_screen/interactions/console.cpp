// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::ConsoleRules() { return false; }

bool GameController::CheckConsole(int) { return false; }

Sequence GameController::CheckConsoleNext(bool) { co_return; }

Sequence GameController::ConsoleSuccessAnime() { co_return; }

Sequence GameController::DomeLumpAnime(int) { co_return; }

}  // namespace dome
