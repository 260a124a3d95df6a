#include "main_screen/room_one/key.h"

#include <initializer_list>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/room_one/chest.h"

namespace dome {

namespace {

// What each button switches. Button 0 puts every button out; button 5
// switches the same pair as button 2.
struct KeyButton {
  Region pos;
  bool clearsAll;
  unsigned switched;  // bit i switches button i
};

constexpr unsigned Bits(std::initializer_list<int> buttons) {
  unsigned bits = 0;
  for (int i : buttons) bits |= 1u << i;
  return bits;
}

constexpr KeyButton kButtons[] = {
    {Region::KeyButton0, true, 0},
    {Region::KeyButton1, false, Bits({1, 2})},
    {Region::KeyButton2, false, Bits({2, 4})},
    {Region::KeyButton3, false, Bits({2, 3, 4})},
    {Region::KeyButton4, false, Bits({4, 5})},
    {Region::KeyButton5, false, Bits({2, 4})},
};

}  // namespace

Key::Key(MainScreen& screen, const Chest& chest) : screen_(screen), chest_(chest) {}

bool Key::Unlocked() const { return !lit_[0] && lit_[1] && !lit_[2] && lit_[3] && !lit_[4] && lit_[5]; }

bool Key::Matches() const { return Unlocked() && chest_.PhotoSeen(); }

bool Key::CanCombine(std::string_view selected) {
  return screen_.items().Selected() == selected && Matches() && screen_.Tapped(Region::All);
}

// The other half tried on this one in vain (the pattern, or the photo not yet
// seen): said, so that a silent click is not read as "these do not go together".
bool Key::WrongCombine(std::string_view selected) {
  if (screen_.items().Selected() != selected || !screen_.Tapped(Region::All)) return false;
  screen_.Play(Sound::Fail);
  screen_.Compose();
  return true;
}

void Key::Combine() {
  Inventory& items = screen_.items();
  for (const char* part : {"KEY1", "KEY2", "GLASS"}) items.SetStatus(part, DISPOSED, true);
  items.Take("KEY");
}

bool Key::ItemViewTap() {
  const std::string& item = screen_.view().ShownItem();
  // The sign goes at the first tap on the picture, read: it covers the
  // half's lower part. (The release of the box that enlarged it is no tap
  // on the picture.)
  if (TeachesCombining(item) && screen_.Tapped(Region::All)) {
    combineTaught_ = true;
    screen_.Compose();
  }
  if (item == "KEY1") {
    if (CanCombine("KEY2")) {
      Combine();
      return true;
    }
    return PressButton() || WrongCombine("KEY2");
  }
  if (item == "KEY2") {
    if (CanCombine("KEY1")) {
      Combine();
      return true;
    }
    return WrongCombine("KEY1");
  }
  return false;
}

bool Key::PressButton() {
  for (const KeyButton& b : kButtons) {
    if (!screen_.Tapped(b.pos)) continue;
    const bool matched = Matches();
    screen_.Play(Sound::Click);
    if (b.clearsAll) lit_.fill(false);
    for (std::size_t i = 0; i < lit_.size(); ++i)
      if (b.switched & (1u << i)) lit_[i] = !lit_[i];
    screen_.Compose();
    // The head clicks into the photo's pattern.
    if (!matched && Matches()) screen_.Play(Sound::Success);
    return true;
  }
  return false;
}

void Key::LeaveItemView(std::string_view item) {
  if (TeachesCombining(item)) combineTaught_ = true;
  lit_.fill(false);
}

// The first look at a half while the other is carried shows how two items
// combine, which the tutorial's box never needs.
bool Key::TeachesCombining(std::string_view item) const {
  const Inventory& items = screen_.items();
  return !combineTaught_ && (item == "KEY1" || item == "KEY2") && items.Status("KEY1") == OWNED &&
         items.Status("KEY2") == OWNED;
}

void Key::ComposeItemView(std::string_view item, Composition& layers) const {
  if (TeachesCombining(item))
    layers[kTutorialLayer] = screen_.Japanese() ? "Tutorial/TUTORIAL_COMBINE" : "Tutorial/TUTORIAL_COMBINE_E";
  if (item != "KEY1") return;
  for (int b = 0; b < 6; ++b)
    if (lit_[b]) layers[3 + b] = "Item/KEY1_RED" + std::to_string(b);
  if (Matches()) layers[9] = "Item/KEY1_MATCH";
}

}  // namespace dome
