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
  // The pattern matches the photo, once the photo has been seen: the item
  // view marks it (before the photo the mark would give the pattern away).
  bool Matches() const;

  // The taps of the item view of either half; true when the dispatch ended.
  bool ItemViewTap();
  void ComposeItemView(std::string_view item, Composition& layers) const;
  // Leaving the item view of `item` puts every button out; the sign that
  // teaches combining has then been seen, if it showed.
  void LeaveItemView(std::string_view item);

  void Load(const SavedGame& game) { lit_ = game.keyButtons; }
  void Save(SavedGame& game) const { game.keyButtons = lit_; }

 private:
  bool CanCombine(std::string_view selected);
  bool WrongCombine(std::string_view selected);
  void Combine();
  bool PressButton();
  bool TeachesCombining(std::string_view item) const;

  MainScreen& screen_;
  const Chest& chest_;
  std::array<bool, 6> lit_{};
  // Not saved: a game loaded again shows the sign once more.
  bool combineTaught_ = false;
};

}  // namespace dome
