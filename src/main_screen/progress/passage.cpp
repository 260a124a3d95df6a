// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

Sequence GameController::GoDesert() { co_return; }

Sequence GameController::EndAnime() { co_return; }

}  // namespace dome
