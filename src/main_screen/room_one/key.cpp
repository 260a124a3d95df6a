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

bool Key::CanCombine(std::string_view selected) {
  return screen_.items().Selected() == selected && Unlocked() && chest_.PhotoSeen() && screen_.Tapped(Region::All);
}

void Key::Combine() {
  Inventory& items = screen_.items();
  for (const char* part : {"KEY1", "KEY2", "GLASS"}) items.SetStatus(part, DISPOSED, true);
  items.Take("KEY");
}

bool Key::ItemViewTap() {
  const std::string& item = screen_.view().ShownItem();
  if (item == "KEY1") {
    if (CanCombine("KEY2")) {
      Combine();
      return true;
    }
    for (const KeyButton& b : kButtons) {
      if (!screen_.Tapped(b.pos)) continue;
      screen_.Play(Sound::Click);
      if (b.clearsAll) lit_.fill(false);
      for (std::size_t i = 0; i < lit_.size(); ++i)
        if (b.switched & (1u << i)) lit_[i] = !lit_[i];
      screen_.Compose();
      return true;
    }
    return false;
  }
  if (item == "KEY2" && CanCombine("KEY1")) {
    Combine();
    return true;
  }
  return false;
}

void Key::ComposeItemView(std::string_view item, Composition& layers) const {
  if (item != "KEY1") return;
  for (int b = 0; b < 6; ++b)
    if (lit_[b]) layers[3 + b] = "Item/KEY1_RED" + std::to_string(b);
}

}  // namespace dome
