// The tutorial of a new game, from the bed in room 1 to the egg taken from
// the box and enlarged: its level, the instruction it shows on layer 11, the
// steps that raise it, the go-back rules that lead through its last levels,
// and the fade from the disturbed room into the clean one when it ends.
// Nothing is saved before it ends.
#pragma once

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Mask;

class Tutorial {
 public:
  Tutorial(MainScreen& screen, Mask& mask);

  int Level() const { return level_; }  // LEFT_RIGHT .. FINISHED_TUTORIAL
  bool Finished() const;

  // Until the bed has been tapped the other walls of room 1 only answer with
  // a sound: true when the tap was held so.
  bool HoldsTheWall();
  // The steps of the box: the bed opened (the box on it), the red key taken,
  // the box opened with it.
  void BedOpened();
  void RedKeyTaken();
  void BoxOpened();
  // In Japanese a tap anywhere on the box while the hint is explained goes on
  // to the last step; true when it took the tap.
  bool HintTapOnTheBox();
  // The go-back button through the last levels; true when the press ends here
  // (outside the item view it never leaves the box).
  bool GoBack();

  // The instruction for layer 11, chosen before the view's own pictures; the
  // red key selected in the boxes is seen here and raises the level.
  void ComposeOverlay(Composition& layers);
  void ComposeItemView(Composition& layers) const;

  void Load(const SavedGame& game) { level_ = game.tutorial; }
  void Save(SavedGame& game) const { game.tutorial = level_; }

 private:
  Sequence Ends();

  MainScreen& screen_;
  Mask& mask_;
  int level_ = 0;
};

}  // namespace dome
