// The north wall of room 1 ("1N"): the locked door that the key opens (a
// second tap swings it wide and shows the sign on its back), and the planter.
#pragma once

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Tutorial;

class NorthDoor {
 public:
  NorthDoor(MainScreen& screen, Tutorial& tutorial);

  int State() const { return state_; }  // DOOR_LOCKED .. DOOR_FULLOPEN
  bool WideOpen() const;
  // The sign of the opened door has been seen (or told by a hint).
  bool SignSeen() const { return signSeen_; }
  void MarkSignSeen() { signSeen_ = true; }

  // The taps of the wall; true when the dispatch ended.
  bool WallTap();
  void ComposeWall(Composition& layers) const;

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  Sequence Opens();

  MainScreen& screen_;
  Tutorial& tutorial_;
  int state_ = 0;
  bool signSeen_ = false;
};

}  // namespace dome
