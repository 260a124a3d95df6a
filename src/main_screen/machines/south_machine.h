// The south machine ("SOUTHMACHINE") and its faces: seven switch buttons
// ("SOUTHBUTTON") set the amount of water its lever ("SOUTHLEVER") pumps; 45
// solves it and drops the circle into its socket. The faces below
// ("SOUTHBOTTOM", with its right and left) carry the east door's order.
#pragma once

#include <array>
#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class SouthMachine {
 public:
  explicit SouthMachine(MainScreen& screen);

  bool Solved() const { return solved_; }
  // Button i (0 .. 6) is pressed in; the buttons keep their positions.
  bool Pressed(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
  // The amount the lever pumped last, 22 .. 98; 0 before the first pull.
  int Water() const { return water_; }

  // The taps of the machine and its faces; true when the dispatch ended.
  // Moving between faces replaces the close-up; the buttons and the lever
  // then act on the same release.
  bool CloseUpTap();
  void ComposeCloseUp(std::string_view scene, Composition& layers) const;

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  bool ButtonsTap();
  bool LeverTap();
  Sequence Pump();
  Sequence SocketRises();

  MainScreen& screen_;
  std::array<bool, 7> buttons_{};
  int water_ = 0;
  bool solved_ = false;
};

}  // namespace dome
