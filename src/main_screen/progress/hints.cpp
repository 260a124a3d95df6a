// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::OnTipsButtonClicked() {}

void GameController::ShowAlert(bool) {}

Sequence GameController::DelayFalse() { co_return; }

void GameController::OnLeftButtonClicked() {}

void GameController::OnRightButtonClicked() {}

Sequence GameController::goTips() { co_return; }

void GameController::CreateAndLoadRewardedAd() {}

void GameController::HandleUserEarnedReward() {}

void GameController::OnInformationButtonClicked() {}

Sequence GameController::GoInfo() { co_return; }

}  // namespace dome
