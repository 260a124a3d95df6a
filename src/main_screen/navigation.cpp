// The buttons around the view: turning between the four walls, going back out
// of close-ups and the item view, leaving for the information screen, and
// which of them a view shows.
#include <string>
#include <string_view>

#include "main_screen/game_controller.h"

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

}  // namespace

void GameController::Turn(int step) {
  if (inputBlocked_) return;
  Play(Sound::Search);
  doors_.CloseOpened();
  view_.SetCloser(false);
  view_.Turn(step);
  Compose();
}

void GameController::GoBack() {
  if (inputBlocked_) return;
  if (tutorial_.GoBack()) return;

  Play(!view_.ItemShown() && IsDrawer(view_.Scene()) ? Sound::DrawerOpen : Sound::Search);

  if (view_.ItemShown()) {
    key_.LeaveItemView(view_.ShownItem());
    view_.CloseItem();
    items_.ClearSelection();
  } else {
    // Leaving the cabinet or the east panel drops the count of taps in hand;
    // leaving the panel also abandons its question and shows the buttons the
    // question hid.
    cabinet_.GoingBack();
    east_.GoingBack();
    view_.Back();
    view_.SetCloser(false);
    CutBlinks();
  }

  // The east machine's new card is looked at before the dome's lamp can light.
  if (east_.ShowNewCard()) return;

  if (view_.Scene() == kNone) {
    doors_.CloseOpened();
    doors_.ClearWindows();
    // A lamp of the dome lights on the first return to a room after its
    // machine was solved; the lamp sequence composes the view itself.
    if (dome_.LightDueLamp()) return;
  }

  dome_.CloseOverTheEgg();
  Play(Sound::Search);
  Compose();
}

void GameController::OpenInformation() {
  if (inputBlocked_) return;
  Play(Sound::Search);
  SaveData();
  Run(LeaveForInformation());
}

Sequence GameController::LeaveForInformation() {
  ShowButtons(false);
  co_await Wait{0.5};
  mask_.LeaveFor("Info");
}

void GameController::DimButtons(bool dim) {
  auto face = [dim](Button* button, const std::string& face) {
    if (button) button->SetImage(dim ? face + "_DIM" : face);
  };
  face(turnLeft_, "UI/TURN_LEFT");
  face(turnRight_, "UI/TURN_RIGHT");
  face(goBack_, "UI/GO_BACK");
  face(information_, "UI/INFORMATION");
  hints_.DimButton(dim);
}

void GameController::ShowNavigation() {
  bool roomView = !view_.ItemShown() && view_.Scene() == kNone;
  turnRight_->SetShown(roomView);
  turnLeft_->SetShown(roomView);
  goBack_->SetShown(!roomView);
}

}  // namespace dome
