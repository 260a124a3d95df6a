// The main screen's saved state as one plain record: what LoadData reads from
// the store before the parts take their values from it, and what the parts
// give back before SaveData writes it. Every key of the screen is a field.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/saved_state.h"

namespace dome {

inline constexpr std::size_t kItemCount = 9;

// A cell of the west grid: column x and row y, 1 .. 5; 0, 0 off the grid.
struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

struct SavedGame {
  std::array<int, kItemCount> items{};  // each item's status, in the order of the item list
  std::array<bool, 7> southButtons{};   // pressed in
  std::array<bool, 6> keyButtons{};     // the key half's buttons, lit
  bool holeOpen = false;                // the cabinet has moved aside
  bool boxOpen = false;
  bool circleSolved = false;    // the south machine
  bool triangleSolved = false;  // the east machine
  bool squareSolved = false;    // the west grid
  bool photoSeen = false;       // through the glass
  bool doorSignSeen = false;
  int northDoor = 0, southDoor = 0, eastDoor = 0, westDoor = 0;
  int upperDial = 0, lowerDial = 0;
  int dome = 0;       // BEGINNING .. DOME_OPEN
  int domeLamps = 0;  // lit, 0 .. 3
  int tutorial = 0;
  int wrongPresses = 0;  // on the east panel, in the whole game
  Cell circle, triangle, square;
  std::array<std::string, 4> sceneStock;  // the way back, newest first
  std::string direction;
  std::string scene;
  int chapter = 0;
  int hint = 0;
  bool japanese = false;
  bool buttonsShown = false;
  bool entryFade = false;
};

// Every key in the order SaveData writes them; LoadData reads the same list.
std::vector<SavedKey> SavedKeys(SavedGame& game);

// The status of an item of the game, by name.
int& Status(SavedGame& game, std::string_view item);

}  // namespace dome
