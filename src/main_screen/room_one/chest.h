// The west wall of room 1 ("1W"): the sofa, the floor lamp and the chest.
// The chest's two number dials ("CHEST_UPPER", "CHEST_LOWER") open its two
// drawers at 6 / 4 (the glass) and 5 / 8 (the second key half); on its top
// stands the photo ("PHOTOFRAME"), whose clue shows through the glass.
#pragma once

#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Tutorial;

class Chest {
 public:
  Chest(MainScreen& screen, Tutorial& tutorial);

  int UpperDial() const { return upper_; }  // 0 .. 11
  int LowerDial() const { return lower_; }
  // The photo has been seen through the glass: the key needs it.
  bool PhotoSeen() const { return photoSeen_; }

  // The taps of the wall and of the chest's close-ups; true when the
  // dispatch ended. Each close-up's rules apply while it is the one shown,
  // so a move to another face lets that face's rules see the same release.
  bool WallTap();
  bool CloseUpTap();
  void ComposeWall(Composition& layers) const;
  void ComposeCloseUp(std::string_view scene, Composition& layers) const;

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  bool DrawerTap(Region get, const char* item, Region front);
  bool TurnDial(int& dial);
  bool PhotoTap();
  Sequence DrawerOpens(const char* opening, const char* opened);

  MainScreen& screen_;
  Tutorial& tutorial_;
  int upper_ = 0;
  int lower_ = 0;
  bool photoSeen_ = false;
};

}  // namespace dome
