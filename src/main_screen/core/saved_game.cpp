/*
 * Pairs each store key with the field of a SavedGame record that holds its value, and finds an
 * item's status by its name. LoadData and SaveData both go through this one list, so a key is read
 * into the same field it is written from. The list holds pointers into the record passed in, so
 * that record must stay alive and in place while the list is used.
 */
#include "main_screen/core/saved_game.h"

#include <iterator>

#include "common/saved_keys.h"
#include "main_screen/core/item.h"

namespace dome {

std::vector<SavedKey> SavedKeys(SavedGame& g) {
  using namespace key;
  std::vector<SavedKey> keys;
  for (std::size_t i = 0; i < kItemCount; ++i) keys.push_back({kItemNames[i], &g.items[i]});
  // The loop runs to the number of names, so kSouthButtons must not hold more names than the
  // record has flags, 7.
  for (std::size_t i = 0; i < kSouthButtons.size(); ++i) keys.push_back({kSouthButtons[i], &g.southButtons[i]});
  for (std::size_t i = 0; i < kKeyButtons.size(); ++i) keys.push_back({kKeyButtons[i], &g.keyButtons[i]});
  const SavedKey rest[] = {
      {kHoleOpen, &g.holeOpen},
      {kBoxOpen, &g.boxOpen},
      {kCircleSolved, &g.circleSolved},
      {kTriangleSolved, &g.triangleSolved},
      {kSquareSolved, &g.squareSolved},
      {kPhotoSeen, &g.photoSeen},
      {kDoorSignSeen, &g.doorSignSeen},
      {kNorthDoor, &g.northDoor},
      {kSouthDoor, &g.southDoor},
      {kEastDoor, &g.eastDoor},
      {kWestDoor, &g.westDoor},
      {kUpperDial, &g.upperDial},
      {kLowerDial, &g.lowerDial},
      {kDome, &g.dome},
      {kDomeLamps, &g.domeLamps},
      {kTutorial, &g.tutorial},
      {kWrongPresses, &g.wrongPresses},
      {kCircleCell[0], &g.circle.x},
      {kCircleCell[1], &g.circle.y},
      {kTriangleCell[0], &g.triangle.x},
      {kTriangleCell[1], &g.triangle.y},
      {kSquareCell[0], &g.square.x},
      {kSquareCell[1], &g.square.y},
      {kSceneStock[0], &g.sceneStock[0]},
      {kSceneStock[1], &g.sceneStock[1]},
      {kSceneStock[2], &g.sceneStock[2]},
      {kSceneStock[3], &g.sceneStock[3]},
      {kDirection, &g.direction},
      {kScene, &g.scene},
      {kChapter, &g.chapter},
      {kHint, &g.hint},
      {kJapanese, &g.japanese},
      {kButtonsShown, &g.buttonsShown},
      {kEntryFade, &g.entryFade},
  };
  keys.insert(keys.end(), std::begin(rest), std::end(rest));
  return keys;
}

int& Status(SavedGame& game, std::string_view item) {
  for (std::size_t i = 0; i < kItemCount; ++i)
    if (kItemNames[i] == item) return game.items[i];
  // Not an item of the game: it reads as ORIGIN and is written nowhere.
  static int scratch;
  // Cleared on each miss, so a value written through an earlier stray reference is not read back
  // as a status by the next caller.
  scratch = 0;
  return scratch;
}

}  // namespace dome
