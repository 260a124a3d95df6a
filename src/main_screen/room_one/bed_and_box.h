// The east wall of room 1 ("1E"): the bed with its pillow ("BED"), and the box
// that lies on it until the egg is taken ("BOX"): the red key beside it, the
// box opened with the red key, and the egg inside. The tutorial is played here.
#pragma once

#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Tutorial;

class BedAndBox {
 public:
  BedAndBox(MainScreen& screen, Tutorial& tutorial);

  bool BoxOpen() const { return boxOpen_; }

  // The taps of the wall, the bed and the box; true when the dispatch ended.
  bool WallTap();
  bool CloseUpTap();
  void ComposeWall(Composition& layers) const;
  void ComposeCloseUp(std::string_view scene, Composition& layers) const;

  void Load(const SavedGame& game) { boxOpen_ = game.boxOpen; }
  void Save(SavedGame& game) const { game.boxOpen = boxOpen_; }

 private:
  bool BoxTap();
  Sequence BoxOpens();

  MainScreen& screen_;
  Tutorial& tutorial_;
  bool boxOpen_ = false;
};

}  // namespace dome
