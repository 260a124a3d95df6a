// The key of room 1's north door, made in the item view from its two halves
// and the glass. The first half "KEY1" has six buttons around its ring, each
// switching some of them; with 1, 3 and 5 lit and the others out, and the photo
// seen through the glass, the second half "KEY2" goes onto it and they become
// the key "KEY".
#pragma once

#include <array>
#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Chest;

class Key {
 public:
  Key(MainScreen& screen, const Chest& chest);

  bool Lit(int button) const { return lit_[button]; }
  const std::array<bool, 6>& Buttons() const { return lit_; }
  // The buttons show the pattern the second half fits.
  bool Unlocked() const;

  // The taps of the item view of either half; true when the dispatch ended.
  bool ItemViewTap();
  void ComposeItemView(std::string_view item, Composition& layers) const;
  // Leaving the item view puts every button out.
  void PutOut() { lit_.fill(false); }

  void Load(const SavedGame& game) { lit_ = game.keyButtons; }
  void Save(SavedGame& game) const { game.keyButtons = lit_; }

 private:
  bool CanCombine(std::string_view selected);
  void Combine();

  MainScreen& screen_;
  const Chest& chest_;
  std::array<bool, 6> lit_{};
};

}  // namespace dome
