// The south machine: seven switch buttons set the amount of water the lever
// pumps; 45 solves it and drops the circle into its socket. Also the sign stone
// sequence that runs when the egg is laid in the dome.
#include "main_screen/core/game_controller.h"

namespace dome {
namespace {

// What each pressed button adds to the valve part while button 3 holds the
// valve open (buttons 3 and 4 add nothing; 4 halves the sum).
constexpr std::array<int, 7> kValve{12, 16, 26, 0, 0, 12, 10};
constexpr int kValveOpen = 3, kValveHalf = 4;

}  // namespace

bool GameController::SouthButtonRules() {
  if (!cirGimmick) {
    const std::array<Region, 7> buttons{Region::SouthButton1, Region::SouthButton2, Region::SouthButton3,
                                                   Region::SouthButton4, Region::SouthButton5, Region::SouthButton6,
                                                   Region::SouthButton7};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (!Tapped(buttons[i])) continue;
      south.southButton[i] = !south.southButton[i];
      Play(Sound::Click);
      SetScene();
      return true;
    }
    return false;
  }
  // Solved: the buttons are frozen, the socket gives the circle once.
  if (Tapped(Region::SouthSocket) && items_.Status("CIR") == ORIGIN) {
    items_.Take("CIR");
    return true;
  }
  return false;
}

bool GameController::SouthLeverRules() {
  if (!Tapped(Region::SouthLever)) return false;
  if (cirGimmick) {
    Play(Sound::Lever);
    Run(MomentAnime("CloseUp/SOUTHLEVER_ON", 0.3f));
  } else {
    Run(SouthLeverAnime());
  }
  return true;
}

void GameController::CheckWater() {
  int valve = 0;
  if (south.southButton[kValveOpen]) {
    for (std::size_t i = 0; i < kValve.size(); ++i)
      if (south.southButton[i]) valve += kValve[i];
    if (south.southButton[kValveHalf]) valve /= 2;  // always even, so exact
  }
  int base = (south.southButton[5] ? 12 : 24) + (south.southButton[6] ? 10 : 20);
  int water = valve + base;  // 22 .. 98
  south.volWater1 = water % 10;
  south.volWater2 = water / 10;
}

Sequence GameController::SouthLeverAnime() {
  CheckWater();
  disabledUI = true;
  Play(Sound::Lever);
  SetSceneImage("CloseUp/SOUTHLEVER_ON", 0);
  co_await Wait{0.3};

  const std::string ones = south.volWater1 != 0 ? "CloseUp/SOUTHLEVER_NUM" + std::to_string(south.volWater1)
                                                : std::string("CloseUp/SOUTHLEVER_NUMZ");
  const std::string tens = south.volWater2 != 0 ? "CloseUp/SOUTHLEVER_NUM2_" + std::to_string(south.volWater2)
                                                : std::string("CloseUp/SOUTHLEVER_NUM2_Z");
  Play(Sound::Motor);
  SetSceneImage("CloseUp/SOUTHLEVER", 0);
  SetSceneImage(ones, 2);
  SetSceneImage(tens, 3);
  co_await Wait{1.5};

  if (south.volWater1 == 5 && south.volWater2 == 4) {
    Play(Sound::Success);
    SetSceneImage("CloseUp/SOUTHLEVER_NUM_CORRECT", 2);
    ClearSceneImage(3);
    // Drops the circle, sets the machine solved, saves and gives input back.
    Run(SouthSocketAnime());
  } else {
    disabledUI = false;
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
