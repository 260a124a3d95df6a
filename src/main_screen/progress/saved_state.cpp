// The main screen's keys in the saved state: the one list LoadData reads and
// SaveData writes once the tutorial is over, and the repair of stored values
// that would otherwise leave a game that can no longer be finished.
#include "common/saved_keys.h"
#include "common/saved_state.h"

#include <algorithm>
#include <vector>

#include "main_screen/core/game_controller.h"
#include "main_screen/progress/load_repair.h"

namespace dome {

namespace {

using G = GameController;

// Every key of the main screen in the order SaveData writes them; LoadData
// reads the same list.
std::vector<SavedKey> MainKeys(G& g) {
  using namespace key;
  std::vector<SavedKey> keys;
  for (Item& it : g.item) keys.push_back({it.itemName, &it.itemStatus});
  for (std::size_t i = 0; i < kSouthButtons.size(); ++i) keys.push_back({kSouthButtons[i], &g.south.southButton[i]});
  for (std::size_t i = 0; i < kKeyButtons.size(); ++i) keys.push_back({kKeyButtons[i], &g.keyBtn[i]});
  const SavedKey rest[] = {
      {kHoleOpen, &g.holeOpen}, {kBoxOpen, &g.boxOpen}, {kCircleSolved, &g.cirGimmick},
      {kTriangleSolved, &g.triGimmick}, {kSquareSolved, &g.squGimmick}, {kPhotoSeen, &g.watchPhoto},
      {kDoorSignSeen, &g.watchDoor}, {kNorthDoor, &g.doorOpen}, {kSouthDoor, &g.southDoorOpen},
      {kEastDoor, &g.eastDoorOpen}, {kWestDoor, &g.westDoorOpen}, {kUpperDial, &g.upperKnob},
      {kLowerDial, &g.lowerKnob}, {kDome, &g.dome.domeStat}, {kDomeLamps, &g.dome.lumpStat},
      {kTutorial, &g.tutorialLevel}, {kWrongPresses, &g.east.eastCount},
      {kCircleCell[0], &g.grid.cirPointX}, {kCircleCell[1], &g.grid.cirPointY},
      {kTriangleCell[0], &g.grid.triPointX}, {kTriangleCell[1], &g.grid.triPointY},
      {kSquareCell[0], &g.grid.squPointX}, {kSquareCell[1], &g.grid.squPointY},
      {kSceneStock[0], &g.sceneStock1}, {kSceneStock[1], &g.sceneStock2}, {kSceneStock[2], &g.sceneStock3},
      {kSceneStock[3], &g.sceneStock4}, {kDirection, &g.directionName}, {kScene, &g.sceneName},
      {kChapter, &g.chapterNum}, {kHint, &g.tipsNum}, {kJapanese, &g.japanMode},
      {kButtonsShown, &g.buttonStat}, {kEntryFade, &g.entryFlag}};
  keys.insert(keys.end(), std::begin(rest), std::end(rest));
  return keys;
}

bool IsWall(const std::string& d) {
  static constexpr const char* kWalls[] = {"1N", "1E", "1S", "1W", "2N", "2E", "2S", "2W"};
  for (const char* w : kWalls)
    if (d == w) return true;
  return false;
}

bool OnGrid(int x, int y) { return x >= 1 && x <= 5 && y >= 1 && y <= 5; }

// The dials run 0 .. 11; a higher value would never wrap to the numbers that
// open the chest.
int Dial(int value) { return value >= 0 && value <= 11 ? value : 0; }

// Hand-edited or damaged values: each is brought back to the nearest state a
// game can go on from. Values a game of ours writes are left as they are.
void MendLoadedState(G& g) {
  if (!IsWall(g.directionName)) g.directionName = "1N";
  // A saved game has finished the tutorial; nothing else is ever saved.
  if (g.tutorialLevel < LEFT_RIGHT || g.tutorialLevel > FINISHED_TUTORIAL)
    g.tutorialLevel = FINISHED_TUTORIAL;
  // Outside the known statuses an item would be neither in its place nor
  // carried; carrying it keeps it usable.
  for (Item& it : g.item)
    if (it.itemStatus < ORIGIN || it.itemStatus > DISPOSED) it.itemStatus = OWNED;

  g.doorOpen = std::clamp(g.doorOpen, DOOR_LOCKED, DOOR_FULLOPEN);
  // The doors of room 2 are locked, unlocked or open; past that they count as
  // unlocked.
  for (int* door : {&g.southDoorOpen, &g.eastDoorOpen, &g.westDoorOpen}) {
    if (*door < DOOR_LOCKED)
      *door = DOOR_LOCKED;
    else if (*door > DOOR_OPEN)
      *door = DOOR_UNLOCK;
  }
  g.dome.domeStat = std::clamp(g.dome.domeStat, BEGINNING, DOME_OPEN);
  g.dome.lumpStat = std::clamp(g.dome.lumpStat, 0, 3);
  // The third lamp fills the dome; a quit before the dome was full saved the
  // lamp without the liquid. The next return to a room lights it again.
  if (g.dome.lumpStat == 3 && g.dome.domeStat < LIQUID_ON) g.dome.lumpStat = 2;

  g.upperKnob = Dial(g.upperKnob);
  g.lowerKnob = Dial(g.lowerKnob);
  // Beyond this the east question would play its lamps for hours, and the
  // count would overflow.
  g.east.eastCount = std::min(g.east.eastCount, 100);

  // A placed piece off the grid could never be picked up again; it goes back
  // into the inventory. The square waits on its first cell until taken.
  struct Piece {
    const char* name;
    int* x;
    int* y;
    bool startsOnGrid;
  };
  for (Piece p : {Piece{"SQU", &g.grid.squPointX, &g.grid.squPointY, true},
                  Piece{"TRI", &g.grid.triPointX, &g.grid.triPointY, false},
                  Piece{"CIR", &g.grid.cirPointX, &g.grid.cirPointY, false}}) {
    if (OnGrid(*p.x, *p.y)) continue;
    for (Item& it : g.item) {
      if (it.itemName != p.name) continue;
      if (it.itemStatus == PLACED1) {
        it.itemStatus = OWNED;
        *p.x = 0;
        *p.y = 0;
      } else if (it.itemStatus == ORIGIN && p.startsOnGrid) {
        *p.x = 1;
        *p.y = 1;
      }
    }
  }
}

}  // namespace

void GameController::LoadData() {
  Store& store = svc.store;
  // Two keys of the list decide first whether there is a game to read.
  chapterNum = store.GetInt(key::kChapter);
  japanMode = LoadBool(store, key::kJapanese);
  if (chapterNum == 0) {
    // A new game: the set-up values are its starting state.
    disabledUI = false;
    chapterNum = 1;
    entryFlag = true;
    SaveData();
    return;
  }
  LoadKeys(store, MainKeys(*this));
  MendLoadedState(*this);
  MakeFinishable(*this);
}

void GameController::SaveData() {
  // A game quit during the tutorial starts it again.
  if (tutorialLevel < FINISHED_TUTORIAL) return;
  Store& store = svc.store;
  SaveScope save(store);
  SaveKeys(store, MainKeys(*this));
}

void GameController::SaveItemData(const std::string& str) {
  for (const Item& it : item) {
    if (it.itemName == str) {
      svc.store.SetInt(str, it.itemStatus);
      return;
    }
  }
}

void GameController::LoadItemData(const std::string& str) {
  for (Item& it : item)
    if (it.itemName == str) it.itemStatus = svc.store.GetInt(str);
}

}  // namespace dome
