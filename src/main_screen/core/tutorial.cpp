// The tutorial of a new game: the instruction on layer 11, the go-back rules
// that lead through its last levels, and the fade from the disturbed room into
// the clean one when it ends.
#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

// Instruction per level, without and with the item view shown; empty for none.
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

void GameController::ChooseTutorialOverlay() {
  // The red key selected in the inventory is seen here, by the next composition.
  if (tutorialLevel == GET_REDKEY && items_.Selected() == "REDKEY") tutorialLevel = SELECT_REDKEY;
  if (tutorialLevel < LEFT_RIGHT || tutorialLevel >= FINISHED_TUTORIAL) return;

  std::string name = view_.ItemShown() ? kInstructions[tutorialLevel].itemView : kInstructions[tutorialLevel].roomOrCloseUp;
  if (tutorialLevel == LEFT_RIGHT && view_.Direction() == "1E") name = "TUTORIAL_GOBED";
  if (tutorialLevel == SELECT_REDKEY && items_.Selected() == "REDKEY") name = "TUTORIAL_BOXOPEN";
  layerStr[11] = "Tutorial/" + name + (japanMode ? "" : "_E");
}

bool GameController::TutorialGoBack() {
  if (view_.ItemShown()) {
    if (tutorialLevel == BOX_OPEN && items_.Status("EGG") == OWNED)
      tutorialLevel = ITEM_MODE;
    else if (tutorialLevel == ITEM_MODE)
      tutorialLevel = HINT_MODE;
    return false;
  }
  // Outside the item view the button never leaves the close-up here.
  if (tutorialLevel == GO_DIRECTION) {
    tutorialLevel = FINISHED_TUTORIAL;
    Play(Sound::Search);
    Run(FinishedTutorialAnime());
    SaveData();
  } else if (tutorialLevel == HINT_MODE) {
    tutorialLevel = GO_DIRECTION;
    Play(Sound::Search);
  } else {
    Play(Sound::Search);
  }
  return true;
}

Sequence GameController::FinishedTutorialAnime() {
  disabledUI = true;
  co_await Wait{0.5};

  ClearSceneImage(11);
  SetSceneImage("Room/1E_NOISE", 0);
  co_await Wait{1};

  // The clear room fades in over the noisy one.
  co_await mask_.Rise("Room/1E", 1.5f);

  disabledUI = false;
  view_.Open("BLANK");
  SetScene();
  SaveData();
}

}  // namespace dome
