// The tap dispatch of the main screen: the item view, the room view of the
// wall faced, or the close-up chain decides, and every path that does not end
// on its own recomposes the view.
#include "main_screen/game_controller.h"

namespace dome {

void GameController::Dispatch() {
  bool ended;
  if (view_.ItemShown())
    ended = key_.ItemViewTap();
  else if (view_.Scene() == kNone)
    ended = WallTap();
  else
    ended = CloseUpTap();
  if (!ended) ClosingStep();
}

bool GameController::WallTap() {
  const std::string& d = view_.Direction();
  if (d == "1N") return northDoor_.WallTap();
  if (d == "1E") return bedAndBox_.WallTap();
  if (d == "1W") return chest_.WallTap();
  if (d == "1S") return cabinet_.WallTap();
  if (d == "2N") return dome_.WallTap();
  if (d == "2E" || d == "2W" || d == "2S") return doors_.WallTap(d[1]);
  return false;
}

// The blocks of room 1's close-ups and the ways into and around the machines
// of room 2, tested in a fixed order. Each block applies while the close-up
// shown at that moment is its own, so a block that moves to another face lets
// a later block act on the same release.
bool GameController::CloseUpTap() {
  return bedAndBox_.CloseUpTap() || cabinet_.CloseUpTap() || chest_.CloseUpTap() || dome_.CloseUpTap() ||
         south_.CloseUpTap() || east_.CloseUpTap() || grid_.CloseUpTap();
}

void GameController::ClosingStep() {
  // Releases below the picture (the buttons' band) recompose silently.
  if (Tapped(Region::All)) Play(Sound::Search);
  Compose();
}

}  // namespace dome
