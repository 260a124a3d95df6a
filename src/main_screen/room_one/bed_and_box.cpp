/*
 * Turns taps on the bed's wall into close-ups and items taken, and tells the tutorial of each step
 * with the box. The pictures follow from the item statuses, the tutorial's state and one flag for
 * the opened box.
 */
#include "main_screen/room_one/bed_and_box.h"

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/progress/tutorial.h"

namespace dome {

BedAndBox::BedAndBox(MainScreen& screen, Tutorial& tutorial) : screen_(screen), tutorial_(tutorial) {}

bool BedAndBox::WallTap() {
  if (!screen_.Tapped(Region::Bed)) return false;
  // The box lies on the bed until the egg has been taken from it.
  if (screen_.items().Status("EGG") == ORIGIN) {
    tutorial_.BedOpened();
    screen_.view().Open("BOX");
  } else {
    screen_.view().Open("BED");
  }
  // Opening a close-up does not end the dispatch, so this is false on either path.
  return false;
}

bool BedAndBox::CloseUpTap() {
  View& view = screen_.view();
  if (view.Scene() == "BED" && screen_.Tapped(Region::Pillow)) view.SetCloser(!view.Closer());
  return view.Scene() == "BOX" && BoxTap();
}

bool BedAndBox::BoxTap() {
  Inventory& items = screen_.items();
  // Asked before the regions below, since a tap on the box itself may be the one that moves the
  // hint on.
  if (tutorial_.HintTapOnTheBox()) return true;
  if (screen_.Tapped(Region::Box)) {
    if (!boxOpen_) {
      if (items.Selected() != "REDKEY") {
        screen_.Play(Sound::Locked);
        screen_.Run(screen_.Flash("CloseUp/BOX_LOCKED", 0.3f));
        return true;
      }
      tutorial_.BoxOpened();
      screen_.Run(BoxOpens());
      return true;
    }
    if (items.Status("EGG") != ORIGIN) return false;
    items.Take("EGG");
    return true;
  }
  if (screen_.Tapped(Region::RedKey)) {
    tutorial_.RedKeyTaken();
    items.Take("REDKEY");
    return true;
  }
  return false;
}

Sequence BedAndBox::BoxOpens() {
  // Input stays shut through the wait because boxOpen_ is still false: another tap with the key
  // selected would start the opening twice.
  screen_.BlockInput(true);
  screen_.Play(Sound::Unlock);
  co_await Wait{1};
  screen_.BlockInput(false);
  screen_.Play(Sound::BoxOpen);
  boxOpen_ = true;
  screen_.items().SetStatus("REDKEY", DISPOSED, true);
}

void BedAndBox::ComposeWall(Composition& layers) const {
  if (tutorial_.Finished())
    layers[0] = "1E";
  else
    layers[0] = screen_.items().Status("EGG") == ORIGIN ? "1E_EGG_NOISE" : "1E_NOISE";
}

void BedAndBox::ComposeCloseUp(std::string_view scene, Composition& layers) const {
  const Inventory& items = screen_.items();
  if (scene == "BOX") {
    // With the key taken and the box still shut, neither branch writes, and layer 0 keeps what it
    // held.
    if (items.Status("REDKEY") == ORIGIN)
      layers[0] = "BOX_REDKEY";
    else if (boxOpen_)
      layers[0] = items.Status("EGG") == ORIGIN ? "BOX_OPEN_EGG" : "BOX_OPEN";
  } else if (scene == "BED") {
    if (screen_.view().Closer()) layers[0] = "BED_UP";
  }
}

}  // namespace dome
