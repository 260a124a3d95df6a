// The south wall of room 1 ("1S") and its cabinet: eight drawers ("CABINET")
// opened in the order LL2, LR1, UR2, LL2, LR1, UR2, LR1, UR2 move the cabinet
// aside once the north door stands wide open, and open the hole behind it,
// the way to room 2. Drawer UR2 holds the first key half.
#pragma once

#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class NorthDoor;
class Passage;
class Tutorial;

class Cabinet {
 public:
  Cabinet(MainScreen& screen, Tutorial& tutorial, NorthDoor& northDoor, Passage& passage);

  // The cabinet has moved aside: the hole is open.
  bool Moved() const { return moved_; }

  // The taps of the wall and of the cabinet and its drawers; true when the
  // dispatch ended.
  bool WallTap();
  bool CloseUpTap();
  void ComposeWall(Composition& layers) const;
  void ComposeCloseUp(std::string_view scene, Composition& layers) const;
  // Going back out of the cabinet drops its order.
  void GoingBack();

  void Load(const SavedGame& game) { moved_ = game.holeOpen; }
  void Save(SavedGame& game) const { game.holeOpen = moved_; }

 private:
  bool DrawersTap();
  bool OpenDrawerTap();
  bool DrawerUR2Tap();
  bool CloseDrawer();
  Sequence Moves();

  MainScreen& screen_;
  Tutorial& tutorial_;
  NorthDoor& northDoor_;
  Passage& passage_;
  bool moved_ = false;
};

}  // namespace dome
