// The item view: the six buttons of the key half "KEY1", and the key made from
// both halves and the glass once the photo has been seen through it.
#include <initializer_list>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

// What each key button switches. Button 0 puts every button out; button 5
// switches the same pair as button 2.
struct KeyButton {
  Region pos;
  bool clearsAll;
  unsigned switched;  // bit i switches keyBtn i
};

constexpr unsigned Bits(std::initializer_list<int> buttons) {
  unsigned bits = 0;
  for (int i : buttons) bits |= 1u << i;
  return bits;
}

constexpr KeyButton kKeyButtons[] = {
    {Region::KeyButton0, true, 0},
    {Region::KeyButton1, false, Bits({1, 2})},
    {Region::KeyButton2, false, Bits({2, 4})},
    {Region::KeyButton3, false, Bits({2, 3, 4})},
    {Region::KeyButton4, false, Bits({4, 5})},
    {Region::KeyButton5, false, Bits({2, 4})},
};

bool CanCombine(G& g, const char* selected) {
  return g.items_.Selected() == selected && g.CheckBtn() && g.chest_.PhotoSeen() && g.Tapped(Region::All);
}

void CombineKey(G& g) {
  for (const char* part : {"KEY1", "KEY2", "GLASS"}) g.items_.SetStatus(part, DISPOSED, true);
  g.items_.Take("KEY");
}

}  // namespace

bool GameController::CheckBtn() {
  return !keyBtn[0] && keyBtn[1] && !keyBtn[2] && keyBtn[3] && !keyBtn[4] && keyBtn[5];
}

bool GameController::ItemViewRules() {
  if (view_.ShownItem() == "KEY1") {
    if (CanCombine(*this, "KEY2")) {
      CombineKey(*this);
      return true;
    }
    for (const KeyButton& b : kKeyButtons) {
      if (!Tapped(b.pos)) continue;
      Play(Sound::Click);
      if (b.clearsAll) keyBtn.fill(false);
      for (std::size_t i = 0; i < keyBtn.size(); ++i)
        if (b.switched & (1u << i)) keyBtn[i] = !keyBtn[i];
      SetScene();
      return true;
    }
    return false;
  }
  if (view_.ShownItem() == "KEY2" && CanCombine(*this, "KEY1")) {
    CombineKey(*this);
    return true;
  }
  return false;
}

}  // namespace dome
