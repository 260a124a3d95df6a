// The animation sequences of locks and mechanisms: pictures on single layers,
// sounds and waits, and only at the end the change of progress, saved and
// composed. Input is blocked from the first step to the last.
#include <string>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

}  // namespace

Sequence GameController::BoxAnime() {
  disabledUI = true;
  Play(Sound::Unlock);
  co_await Wait{1};
  disabledUI = false;
  Play(Sound::BoxOpen);
  boxOpen = true;
  items_.SetStatus("REDKEY", DISPOSED, true);
}

Sequence GameController::CabinetMoveAnime() {
  disabledUI = true;
  co_await Wait{1};

  Play(Sound::Unlock);
  // Back to the room view of "1S". The drawers pushed "CABINET" as the way
  // back; it must not survive the cabinet, nor a quit during the move.
  view_.Open("BLANK");
  view_.ClearStock();
  SetScene();
  co_await Wait{1.5};

  Play(Sound::CabinetMove);
  for (int i = 1; i <= 20; ++i) {
    SetSceneImage("Room/1S_MOVE" + std::to_string(i), 10);
    co_await Wait{movePitch};
  }
  SetSceneImage("Room/1S_MOVE20", 1);
  co_await Wait{0.5};

  holeOpen = true;
  disabledUI = false;
  gimmickTrigger = 0;
  northDoor_.MarkSignSeen();
  items_.ClearSelection();
  SaveData();
  SetScene();
}









}  // namespace dome
