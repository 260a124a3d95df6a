// The animation sequences of locks and mechanisms: pictures on single layers,
// sounds and waits, and only at the end the change of progress, saved and
// composed. Input is blocked from the first step to the last.
#include <string>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

// A chest drawer opening once its dials read the right numbers; both dials
// go back to 0.
Sequence ChestDrawerOpens(G& g, const char* opening, const char* opened) {
  g.disabledUI = true;
  g.Play(Sound::Unlock);
  co_await Wait{1};
  g.SetSceneImage(opening, 10);
  co_await Wait{1};
  g.disabledUI = false;
  g.Play(Sound::DrawerOpen);
  g.view_.Open(opened);
  g.upperKnob = 0;
  g.lowerKnob = 0;
  g.items_.ClearSelection();
  g.SaveData();
  g.SetScene();
}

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

Sequence GameController::Chest1Anime() {
  return ChestDrawerOpens(*this, "CloseUp/CHESTOPEN_UPPER_PRE", "CHESTOPEN_UPPER");
}

Sequence GameController::Chest2Anime() {
  return ChestDrawerOpens(*this, "CloseUp/CHESTOPEN_LOWER_PRE", "CHESTOPEN_LOWER");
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
