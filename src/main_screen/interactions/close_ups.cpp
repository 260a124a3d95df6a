// The close-up chain: the blocks of room 1's close-ups and the ways into and
// around the machines of room 2, tested in a fixed order. Each block applies
// while the close-up shown at that moment is its own, so a block that moves
// to another face lets a later block act on the same release.
#include "main_screen/core/game_controller.h"

namespace dome {

bool GameController::CloseUpChain() {
  if (bedAndBox_.CloseUpTap()) return true;
  if (cabinet_.CloseUpTap()) return true;
  if (chest_.CloseUpTap()) return true;
  if (dome_.CloseUpTap()) return true;
  if (south_.CloseUpTap()) return true;
  if (east_.CloseUpTap()) return true;
  if (grid_.CloseUpTap()) return true;
  return false;
}

}  // namespace dome
