// Hints: the hint ladder, the alert dialog, the rewarded advertisement that
// unlocks the hints screen, and the information button.
#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

// The grey cover under which the screen is left for another one.
void CoverWithGrey(GameController& g) {
  g.AllImageClear();
  g.mask_.Cover();
}

// The first rung whose condition holds gives the hint for the progress.
int HintLadder(GameController& g) {
  if (g.items_.Status("GLASS") == ORIGIN) return 1;
  if (g.items_.Status("KEY2") == ORIGIN) return 2;
  if (g.items_.Status("KEY1") == ORIGIN) return 15;
  if (!g.chest_.PhotoSeen()) return 3;
  if (g.items_.Status("KEY1") != DISPOSED) return 4;
  if (!g.northDoor_.SignSeen()) {
    // Being told about the door sign counts as having seen it.
    g.northDoor_.MarkSignSeen();
    return 5;
  }
  if (!g.cabinet_.Moved()) return 6;
  if (g.items_.Status("EGG") != DISPOSED) return 7;
  if (g.doors_.State('S') == DOOR_LOCKED) return 8;
  if (!g.south_.Solved()) return 9;
  if (g.doors_.State('E') == DOOR_LOCKED) return 10;
  if (!g.east_.Solved()) return 11;
  if (g.doors_.State('W') == DOOR_LOCKED) return 12;
  if (!g.grid_.Solved()) return 13;
  return g.dome_.State() == DOME_OPEN ? g.tipsNum : 14;
}

}  // namespace

void GameController::OnTipsButtonClicked() {
  if (disabledUI || !tutorial_.Finished()) return;
  tipsNum = HintLadder(*this);
  Play(Sound::Search);
  watchedAD = false;
  tipsError = false;
  disabledUI = true;
  ShowAlert(true);
}

void GameController::ShowAlert(bool onOff) {
  if (onOff) {
    rightButton->SetShown(true);
    leftButton->SetShown(true);
    alertImage->SetActive(true);
    if (tipsError) {
      alertImage->Put(japanMode ? "ETC/TIPSERROR_J" : "ETC/TIPSERROR");
      leftButton->SetImage("Basic/Blank");
      rightButton->SetImage("Basic/Blank");
    } else {
      alertImage->Put(japanMode ? "ETC/TIPSSELECT_J" : "ETC/TIPSSELECT");
      leftButton->SetImage(japanMode ? "ETC/YES_J" : "ETC/YES");
      rightButton->SetImage(japanMode ? "ETC/NO_J" : "ETC/NO");
    }
    return;
  }
  Run(DelayFalse());
  rightButton->SetShown(false);
  leftButton->SetShown(false);
  alertImage->SetActive(false);
}

Sequence GameController::DelayFalse() {
  co_await Wait{0.5};
  disabledUI = false;
}

// The dialog's buttons have no input gate: the dialog only shows while input
// is blocked.
void GameController::OnLeftButtonClicked() {
  Play(Sound::Search);
  if (!tipsError) {
    Run(goTips());
    return;
  }
  ShowAlert(false);
  view_.CloseItem();
  SetScene();
}

void GameController::OnRightButtonClicked() {
  Play(Sound::Search);
  ShowAlert(false);
  view_.CloseItem();
  SetScene();
}

Sequence GameController::goTips() {
  if (rewardedAd && rewardedAd->IsLoaded())
    rewardedAd->Show();
  else
    tipsError = true;
  co_await Wait{0.5};
  // Game time stands still while an advertisement covers the screen; where a
  // platform lets it run on, the reward is only known once the ad is closed.
  while (svc.ads.Covering()) co_await NextFrame{};
  if (tipsError) {
    ShowAlert(true);
    co_return;
  }
  // Without the reward the question stays up and may be answered again.
  if (!watchedAD) co_return;
  ShowAlert(false);
  sounds_[Sound::Theme].Stop();
  view_.CloseItem();
  SaveData();
  CoverWithGrey(*this);
  svc.screens.LoadScreen("Tips");
}

void GameController::CreateAndLoadRewardedAd() {
  // One advertisement per screen: a second request finds the same one.
  if (rewardedAd) return;
  rewardedAd = svc.ads.CreateRewarded(adUnitId);
  rewardedAd->Load();
  rewardedAd->onEarnedReward = [this] { HandleUserEarnedReward(); };
}

void GameController::HandleUserEarnedReward() { watchedAD = true; }

void GameController::OnInformationButtonClicked() {
  if (disabledUI) return;
  Play(Sound::Search);
  SaveData();
  Run(GoInfo());
}

Sequence GameController::GoInfo() {
  SwitchButtons(false);
  co_await Wait{0.5};
  CoverWithGrey(*this);
  svc.screens.LoadScreen("Info");
}

}  // namespace dome
