/*
 * Turns taps on the wall into the door's progress and picks the picture that shows it. The two are
 * linked by state_: a tap with the key selected runs Opens, which takes the door from locked to
 * open, and the next tap on it makes it fully open. Load and Save carry that state and whether the
 * sign was seen.
 */
#include "main_screen/room_one/north_door.h"

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/progress/tutorial.h"

namespace dome {

NorthDoor::NorthDoor(MainScreen& screen, Tutorial& tutorial) : screen_(screen), tutorial_(tutorial) {}

bool NorthDoor::WideOpen() const { return state_ == DOOR_FULLOPEN; }

bool NorthDoor::WallTap() {
  if (tutorial_.HoldsTheWall()) return true;
  if (screen_.Tapped(Region::DoorSign)) {
    // Only the first look changes what is saved, so later looks write nothing.
    if (!signSeen_) {
      signSeen_ = true;
      screen_.Save();
    }
    screen_.view().Open("DOORSIGN");
    return false;
  }
  if (screen_.Tapped(Region::Door)) {
    switch (state_) {
      case DOOR_OPEN:
        state_ = DOOR_FULLOPEN;
        screen_.Play(Sound::Unlock2);
        screen_.Compose();
        screen_.Save();
        return true;
      case DOOR_LOCKED:
        if (screen_.items().Selected() == "KEY") {
          screen_.Run(Opens());
        } else {
          screen_.Play(Sound::Locked);
          screen_.Run(screen_.Flash("Room/1N_LOCKED", 0.3f));
        }
        return true;
      default: return false;
    }
  }
  if (screen_.Tapped(Region::Planter)) screen_.view().Open("PLANTER");
  return false;
}

Sequence NorthDoor::Opens() {
  // state_ stays DOOR_LOCKED through both waits, so without the block another tap with the key
  // would start this sequence again.
  screen_.BlockInput(true);
  co_await Wait{1};
  screen_.Play(Sound::Unlock);
  co_await Wait{1};
  screen_.BlockInput(false);
  screen_.Play(Sound::Unlock2);
  // Opened, not yet fully: the next tap on the door swings it wide.
  state_ = DOOR_OPEN;
  screen_.items().SetStatus("KEY", DISPOSED, true);
}

void NorthDoor::ComposeWall(Composition& layers) const {
  // Until the tutorial is finished the noise picture is shown, whatever the door's state.
  if (!tutorial_.Finished()) {
    layers[0] = "1N_NOISE";
    return;
  }
  switch (state_) {
    case DOOR_LOCKED:
    case DOOR_UNLOCK: layers[0] = "1N"; break;
    case DOOR_OPEN: layers[0] = "1N_OPEN"; break;
    case DOOR_FULLOPEN: layers[0] = "1N_FULLOPEN"; break;
    default: break;
  }
}

void NorthDoor::Load(const SavedGame& game) {
  state_ = game.northDoor;
  signSeen_ = game.doorSignSeen;
}

void NorthDoor::Save(SavedGame& game) const {
  game.northDoor = state_;
  game.doorSignSeen = signSeen_;
}

}  // namespace dome
