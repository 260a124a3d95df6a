/*
 * Keeps one level number and chooses from it the instruction drawn and what the go-back button
 * does. The bed, the red key and the box report their steps, and a report counts only at the one
 * level it follows, so repeats change nothing. Selecting the key is not reported but noticed while
 * the overlay is composed, which has to happen before the opened box can count.
 */
#include "main_screen/progress/tutorial.h"

#include <string>

#include "main_screen/core/mask.h"
#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"

namespace dome {

namespace {

// Instruction per level, without and with the item view shown.
struct Instruction {
  const char* roomOrCloseUp;
  const char* itemView;
};
constexpr Instruction kInstructions[] = {
    {"TUTORIAL_LEFTRIGHT", "TUTORIAL_LEFTRIGHT"},  // 0; "TUTORIAL_GOBED" facing "1E"
    {"TUTORIAL_GETKEY", "TUTORIAL_GETKEY"},        // 1
    {"TUTORIAL_SELECTKEY", "TUTORIAL_BACK"},       // 2
    {"TUTORIAL_SELECTKEY", "TUTORIAL_SELECTKEY"},  // 3; "TUTORIAL_BOXOPEN" with the red key selected
    {"TUTORIAL_GETEGG", "TUTORIAL_BACK"},          // 4
    {"TUTORIAL_ENLARGE", "TUTORIAL_BACK"},         // 5
    {"TUTORIAL_HINT", "TUTORIAL_BACK"},            // 6
    {"TUTORIAL_BACK", "TUTORIAL_BACK"},            // 7
};

}  // namespace

Tutorial::Tutorial(MainScreen& screen, Mask& mask) : screen_(screen), mask_(mask) {}

bool Tutorial::Finished() const { return level_ >= FINISHED_TUTORIAL; }

bool Tutorial::HoldsTheWall() {
  if (level_ != LEFT_RIGHT) return false;
  screen_.Play(Sound::Search);
  return true;
}

void Tutorial::BedOpened() {
  if (level_ == LEFT_RIGHT) level_ = TOWARD_BOX;
}

void Tutorial::RedKeyTaken() {
  if (level_ == TOWARD_BOX) level_ = GET_REDKEY;
}

void Tutorial::BoxOpened() {
  if (level_ == SELECT_REDKEY) level_ = BOX_OPEN;
}

bool Tutorial::HintTapOnTheBox() {
  if (!screen_.Tapped(Region::All) || level_ != HINT_MODE || !screen_.Japanese()) return false;
  level_ = GO_DIRECTION;
  screen_.Play(Sound::Search);
  screen_.Compose();
  return true;
}

bool Tutorial::GoBack() {
  if (level_ > GO_DIRECTION) return false;
  // A press in the item view is not held here, but it may raise the level: with the egg owned, the
  // first goes from BOX_OPEN to ITEM_MODE and the next to HINT_MODE. The else keeps one press from
  // making both steps.
  if (screen_.view().ItemShown()) {
    if (level_ == BOX_OPEN && screen_.items().Status("EGG") == OWNED)
      level_ = ITEM_MODE;
    else if (level_ == ITEM_MODE)
      level_ = HINT_MODE;
    return false;
  }
  if (level_ == GO_DIRECTION) {
    // Raised before the save, since nothing is saved below this level.
    level_ = FINISHED_TUTORIAL;
    screen_.Play(Sound::Search);
    screen_.Run(Ends());
    screen_.Save();
  } else if (level_ == HINT_MODE) {
    level_ = GO_DIRECTION;
    screen_.Play(Sound::Search);
  } else {
    screen_.Play(Sound::Search);
  }
  return true;
}

Sequence Tutorial::Ends() {
  screen_.BlockInput(true);
  co_await Wait{0.5};

  // ComposeOverlay sets no instruction once the level is finished, so the last one is taken off by
  // hand.
  screen_.ClearPicture(kTutorialLayer);
  screen_.ShowPicture(0, "Room/1E_NOISE");
  co_await Wait{1};

  // The clean room fades in over the disturbed one.
  co_await mask_.Rise("Room/1E", 1.5f);

  screen_.BlockInput(false);
  screen_.view().Open(kNone);
  screen_.Compose();
  screen_.Save();
}

void Tutorial::ComposeOverlay(Composition& layers) {
  const bool keySelected = screen_.items().Selected() == "REDKEY";
  // Comes before the lookup, so the same pass already shows the new level: a key selected at
  // GET_REDKEY gives TUTORIAL_BOXOPEN at once.
  if (level_ == GET_REDKEY && keySelected) level_ = SELECT_REDKEY;
  // Guards the table, which has rows for levels 0 to 7 only.
  if (level_ < LEFT_RIGHT || level_ >= FINISHED_TUTORIAL) return;

  const Instruction& instruction = kInstructions[level_];
  std::string name = screen_.view().ItemShown() ? instruction.itemView : instruction.roomOrCloseUp;
  if (level_ == LEFT_RIGHT && screen_.view().Direction() == "1E") name = "TUTORIAL_GOBED";
  if (level_ == SELECT_REDKEY && keySelected) name = "TUTORIAL_BOXOPEN";
  layers[kTutorialLayer] = "Tutorial/" + name + (screen_.Japanese() ? "" : "_E");
}

// Uses the overlay's own layer, so when composed after it this picture replaces TUTORIAL_BACK
// while the egg is enlarged.
void Tutorial::ComposeItemView(Composition& layers) const {
  if (screen_.view().ShownItem() == "EGG" && level_ == ITEM_MODE)
    layers[kTutorialLayer] = screen_.Japanese() ? "Tutorial/TUTORIAL_ITEMMODE" : "Tutorial/TUTORIAL_ITEMMODE_E";
}

}  // namespace dome
