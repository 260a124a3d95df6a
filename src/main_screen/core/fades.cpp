// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

Sequence GameController::FadeIn(float, float, bool) { co_return; }

Sequence GameController::ShortCuts(float) { co_return; }

Sequence GameController::MomentAnime(std::string, float) { co_return; }

}  // namespace dome
