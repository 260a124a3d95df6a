// The console of "2N" with its three levers, and the dome's lamps: the levers
// pulled in the right order drain the filled dome; each solved machine lights
// one lamp on the next return to a room view, the third fills the dome.
#include "main_screen/core/game_controller.h"

namespace dome {
namespace {

// The lever expected after each number of correct pulls in a row.
constexpr std::array<int, 7> kLeverOrder{1, 3, 2, 1, 2, 3, 1};
constexpr int kPulls = static_cast<int>(kLeverOrder.size());

}  // namespace

bool GameController::ConsoleRules() {
  struct Lever {
    Region pos;
    int num;
    const char* flash;
  };
  const Lever levers[] = {
      {Region::Lever1, 1, "CloseUp/CONSOLE_LEVER1"},
      {Region::Lever2, 2, "CloseUp/CONSOLE_LEVER2"},
      {Region::Lever3, 3, "CloseUp/CONSOLE_LEVER3"},
  };
  for (const Lever& lever : levers) {
    if (!Tapped(lever.pos)) continue;
    Play(Sound::Lever);
    Run(Flash(lever.flash, 0.3f));
    if (dome.domeStat == LIQUID_ON) {
      bool correct = CheckConsole(lever.num);
      // The order ends on lever 1, so only its pull can complete it.
      if (lever.num == 1 && correct && gimmickTrigger >= kPulls) Run(ConsoleSuccessAnime());
    }
    return true;
  }
  return false;
}

bool GameController::CheckConsole(int leverNum) {
  disabledUI = true;
  bool correct = false;
  if (grid_.Solved())
    correct = gimmickTrigger >= 0 && gimmickTrigger < kPulls && kLeverOrder[gimmickTrigger] == leverNum;
  else
    gimmickTrigger = 0;
  Run(CheckConsoleNext(correct));
  if (!correct) return false;
  gimmickTrigger = gimmickTrigger + 1;
  return true;
}

Sequence GameController::CheckConsoleNext(bool correctNum) {
  co_await Wait{0.5};
  if (correctNum) {
    Play(Sound::LightOn);
  } else {
    // The fail sound only when a run of correct pulls is lost.
    if (gimmickTrigger != 0) Play(Sound::Fail);
    gimmickTrigger = 0;
  }
  SetScene();
  // After the seventh pull the success sequence gives input back.
  if (gimmickTrigger != kPulls) disabledUI = false;
}

Sequence GameController::ConsoleSuccessAnime() {
  disabledUI = true;
  co_await Wait{1.5};
  view_.Open("BLANK");
  view_.ClearStock();
  SetScene();
  co_await Wait{0.5};

  // The filled dome blinks nine times, 0.1 s on and 0.1 s off.
  Play(Sound::Reaction);
  num0 = 8;
  SetSceneImage("Room/2N_LIQUIDON20_S", 10);
  co_await Wait{0.1};
  for (;;) {
    ClearSceneImage(10);
    co_await Wait{0.1};
    num0 = num0 - 1;
    if (num0 < 0) break;
    SetSceneImage("Room/2N_LIQUIDON20_S", 10);
    co_await Wait{0.1};
  }
  SetSceneImage("Room/2N_LIQUID_AMABIE", 10);
  co_await Wait{1};

  // The liquid drains in twenty frames.
  Play(Sound::Water);
  for (int i = 1; i <= 20; ++i) {
    SetSceneImage("Room/2N_LIQUIDOFF" + std::to_string(i), 10);
    co_await Wait{movePitch};
  }
  co_await Wait{3};

  dome.domeStat = LIQUID_OFF;
  disabledUI = false;
  // No more hints from here on.
  if (tipsButton) tipsButton->SetShown(false);
  SaveData();
  SetScene();
}

Sequence GameController::DomeLumpAnime(int num) {
  disabledUI = true;
  view_.Open("BLANK");
  SetScene();
  co_await Wait{1};
  // The lamps before and after this one lights: "DOMELUMP" shows none lit.
  const std::string before = num <= 1 ? "CloseUp/DOMELUMP" : "CloseUp/DOMELUMP" + std::to_string(num - 1);
  SetSceneImage(before, 0);
  co_await Wait{1};
  Play(Sound::LightOn);
  SetSceneImage("CloseUp/DOMELUMP" + std::to_string(num), 0);
  co_await Wait{1};
  if (num == 3) {
    // The filling takes over: it sets the dome filled and gives input back.
    Run(DomeLiquidAnime());
  } else {
    disabledUI = false;
    SaveData();
    SetScene();
  }
}

Sequence GameController::SignStoneAnime() {
  disabledUI = true;
  co_await Wait{1};
  SetSceneImage("CloseUp/SIGNSTONE_PRE", 1);
  co_await Wait{1};
  Play(Sound::CabinetMove);
  for (int i = 1; i <= 20; ++i) {
    SetSceneImage("CloseUp/SIGNSTONE" + std::to_string(i), 10);
    co_await Wait{movePitch};
  }
  SetSceneImage("CloseUp/SIGNSTONE20", 1);
  co_await Wait{0.5};
  disabledUI = false;
  items_.ClearSelection();
  SaveData();
  SetScene();
}

}  // namespace dome
