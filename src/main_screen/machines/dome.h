// The dome of "2N" and its console: the egg laid in the dome ("DOMEBASE")
// closes it and changes the sign stone; each solved machine lights one lamp
// on the dome on the next return to a room view, and the third lamp fills
// it; the console's three levers ("CONSOLE") pulled in the order 1, 3, 2, 1,
// 2, 3, 1 drain it; the drained dome opens, and the open dome leads out.
#pragma once

#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class EastQuestion;
class Grid;
class Passage;
class SouthMachine;

class Dome {
 public:
  Dome(MainScreen& screen, const SouthMachine& south, const EastQuestion& east, const Grid& grid, Passage& passage);

  int State() const { return state_; }  // BEGINNING .. DOME_OPEN
  int LampsLit() const { return lamps_; }
  // The lamp a return to a room view lights, 0 for none: the lamps go with
  // the machines solved, circle, triangle, square, one per return.
  int LampDue() const;

  // The taps of the wall "2N", and of "DOMEBASE" and "CONSOLE"; true when
  // the dispatch ended.
  bool WallTap();
  bool CloseUpTap();
  void ComposeWall(Composition& layers) const;
  void ComposeCloseUp(std::string_view scene, Composition& layers) const;
  // Back in a room view: a lamp that is due lights; true when its sequence
  // took the return over (it composes the view itself).
  bool LightDueLamp();
  // Back on "2N" after the egg was laid: the dome closes over it.
  void CloseOverTheEgg();

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  bool LayTheEgg();
  bool PullLever();
  bool CheckPull(int lever);
  Sequence AfterThePull(bool right);
  Sequence Drain();
  Sequence LampLights(int lamp);
  Sequence SignStoneChanges();
  Sequence TwentyFrames(bool search, Sound sound, const char* prefix, int finalLayer, int after);

  MainScreen& screen_;
  const SouthMachine& south_;
  const EastQuestion& east_;
  const Grid& grid_;
  Passage& passage_;
  int state_ = 0;
  int lamps_ = 0;
};

}  // namespace dome
