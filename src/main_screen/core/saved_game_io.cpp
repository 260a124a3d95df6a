// LoadData and SaveData of the main screen: the store read into the saved
// game's record and mended, the parts given their values; and back.
#include "common/saved_keys.h"
#include "common/saved_state.h"
#include "main_screen/core/game_controller.h"
#include "main_screen/core/load_repair.h"
#include "main_screen/core/saved_game.h"

namespace dome {

void GameController::LoadData() {
  Store& store = svc.store;
  // Two keys of the list decide first whether there is a game to read.
  chapterNum = store.GetInt(key::kChapter);
  japanMode = LoadBool(store, key::kJapanese);
  if (chapterNum == 0) {
    // A new game: the set-up values are its starting state.
    disabledUI = false;
    chapterNum = 1;
    mask_.AskEntryFade();
    SaveData();
    return;
  }
  SavedGame game;
  LoadKeys(store, SavedKeys(game));
  MendLoaded(game);
  MakeFinishable(game);
  view_.Load(game);
  items_.Load(game);
  south_.Load(game);
  key_.Load(game);
  cabinet_.Load(game);
  bedAndBox_.Load(game);
  northDoor_.Load(game);
  doors_.Load(game);
  chest_.Load(game);
  dome_.Load(game);
  tutorial_.Load(game);
  east_.Load(game);
  grid_.Load(game);
  chapterNum = game.chapter;
  hints_.Load(game);
  japanMode = game.japanese;
  buttonStat = game.buttonsShown;
  mask_.Load(game);
}

void GameController::SaveData() {
  // A game quit during the tutorial starts it again.
  if (!tutorial_.Finished()) return;
  SavedGame game;
  view_.Save(game);
  items_.Save(game);
  south_.Save(game);
  key_.Save(game);
  cabinet_.Save(game);
  bedAndBox_.Save(game);
  northDoor_.Save(game);
  doors_.Save(game);
  chest_.Save(game);
  dome_.Save(game);
  tutorial_.Save(game);
  east_.Save(game);
  grid_.Save(game);
  game.chapter = chapterNum;
  hints_.Save(game);
  game.japanese = japanMode;
  game.buttonsShown = buttonStat;
  mask_.Save(game);
  Store& store = svc.store;
  SaveScope save(store);
  SaveKeys(store, SavedKeys(game));
}

}  // namespace dome
