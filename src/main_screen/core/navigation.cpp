// Turning between the four walls, going back out of close-ups and the item
// view, leaving for the information screen, and which navigation buttons a
// view shows.
#include <string_view>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

// Closing one of these drawers sounds like a drawer.
constexpr std::string_view kDrawers[] = {
    "CABINETOPEN_UL1", "CABINETOPEN_UL2", "CABINETOPEN_LL1", "CABINETOPEN_LL2", "CABINETOPEN_UR1",
    "CABINETOPEN_UR2", "CABINETOPEN_LR1", "CABINETOPEN_LR2", "CHESTOPEN_UPPER", "CHESTOPEN_LOWER",
};

bool IsDrawer(const std::string& scene) {
  for (std::string_view d : kDrawers)
    if (scene == d) return true;
  return false;
}

void Turn(GameController& g, int step) {
  if (g.disabledUI) return;
  g.Play(Sound::Search);
  g.doors_.CloseOpened();
  g.view_.SetCloser(false);
  g.view_.Turn(step);
  g.SetScene();
}

}  // namespace

void GameController::OnTurnRightButtonClicked() { Turn(*this, 1); }

void GameController::OnTurnLeftButtonClicked() { Turn(*this, -1); }

void GameController::OnGoBackButtonClicked() {
  if (disabledUI) return;
  if (tutorial_.GoBack()) return;

  Play(!view_.ItemShown() && IsDrawer(view_.Scene()) ? Sound::DrawerOpen : Sound::Search);

  if (view_.ItemShown()) {
    view_.CloseItem();
    key_.PutOut();
    items_.ClearSelection();
  } else {
    // Leaving the cabinet or the east panel drops the count of taps in hand;
    // leaving the panel also abandons its question and shows the buttons the
    // question hid.
    cabinet_.GoingBack();
    east_.GoingBack();
    view_.Back();
    view_.SetCloser(false);
  }

  if (view_.Scene() == "BLANK") {
    doors_.CloseOpened();
    doors_.ClearWindows();
    // A lamp of the dome lights on the first return to a room after its
    // machine was solved; the lamp sequence composes the view itself.
    if (dome_.LightDueLamp()) return;
  }

  dome_.CloseOverTheEgg();
  Play(Sound::Search);
  SetScene();
}

void GameController::OnInformationButtonClicked() {
  if (disabledUI) return;
  Play(Sound::Search);
  SaveData();
  Run(GoInfo());
}

Sequence GameController::GoInfo() {
  SwitchButtons(false);
  co_await Wait{0.5};
  mask_.LeaveFor("Info");
}

void GameController::ChangeDirectionButton() {
  bool roomView = !view_.ItemShown() && view_.Scene() == "BLANK";
  turnRightButton->SetShown(roomView);
  turnLeftButton->SetShown(roomView);
  goBackButton->SetShown(!roomView);
}

}  // namespace dome
