// The two slow passages of the whole screen: through the hole behind the
// cabinet into room 2, and out through the opened dome to the ending. Each
// fades the grey in over everything, input blocked, then arrives.
#pragma once

#include "main_screen/core/main_screen.h"

namespace dome {

class Mask;

class Passage {
 public:
  Passage(MainScreen& screen, Mask& mask) : screen_(screen), mask_(mask) {}

  // The noise of the passage rises with the grey; room 2 is shown facing "2N".
  void IntoRoomTwo() { screen_.Run(GoDesert()); }
  void ToTheEnding() { screen_.Run(EndAnime()); }

 private:
  Sequence GoDesert();
  Sequence EndAnime();

  MainScreen& screen_;
  Mask& mask_;
};

}  // namespace dome
