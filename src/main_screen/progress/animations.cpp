// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

Sequence GameController::DoorOpenAnime() { co_return; }

Sequence GameController::BoxAnime() { co_return; }

Sequence GameController::Chest1Anime() { co_return; }

Sequence GameController::Chest2Anime() { co_return; }

Sequence GameController::CabinetMoveAnime() { co_return; }

Sequence GameController::DomeCloseAnime() { co_return; }

Sequence GameController::DomeLiquidAnime() { co_return; }

Sequence GameController::DomeOpenAnime() { co_return; }

Sequence GameController::EastDoorOpenAnime() { co_return; }

Sequence GameController::WestDoorOpenAnime() { co_return; }

Sequence GameController::SouthDoorOpenAnime() { co_return; }

Sequence GameController::SouthSocketAnime() { co_return; }

Sequence GameController::EastSocketAnime() { co_return; }

}  // namespace dome
