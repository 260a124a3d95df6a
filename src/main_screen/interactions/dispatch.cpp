// The frame of the tap dispatch on the main screen: the item view, the room
// view of the wall faced, or the close-up chain decides, and every path that
// does not end on its own recomposes the view.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::CheckAction() {
  bool ended;
  if (view_.ItemShown())
    ended = key_.ItemViewTap();
  else if (view_.Scene() == "BLANK")
    ended = RoomViewRules();
  else
    ended = CloseUpChain();
  if (!ended) ClosingStep();
}

void GameController::ClosingStep() {
  // Releases below the picture (the buttons' band) recompose silently.
  if (Tapped(Region::All)) Play(Sound::Search);
  SetScene();
}

}  // namespace dome
