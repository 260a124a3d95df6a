// The three symbol doors of room 2 ("2S", "2E", "2W"). They open one after
// the other, each by its own order of taps on the doors; every tap on a door
// counts in the order that is active, lights the door's windows and then acts
// on the door itself. Behind each open door stands its machine.
#pragma once

#include <array>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Dome;
class EastQuestion;
class Grid;
class SouthMachine;

class SymbolDoors {
 public:
  SymbolDoors(MainScreen& screen, const Dome& dome, const SouthMachine& south, const EastQuestion& east,
              const Grid& grid);

  // The door of wall 'S', 'E' or 'W': DOOR_LOCKED .. DOOR_OPEN, and the
  // windows lit on it by the taps of the order so far.
  int State(char wall) const { return doors_[Index(wall)].state; }
  int Windows(char wall) const { return doors_[Index(wall)].windows; }

  // The taps of the walls "2E", "2W" and "2S"; true when the dispatch ended.
  bool WallTap(char wall);
  void ComposeWall(char wall, Composition& layers) const;
  // An opened door swings shut: turning away, back in a room view, at start.
  void CloseOpened();
  // Back in a room view the windows start again (the count in hand stays).
  void ClearWindows();

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  struct Door {
    char wall;
    const char* machine;  // the close-up behind it
    int state = 0;
    int windows = 0;
  };
  // What a tap did to the order in hand.
  enum class Count { Opened, Counted, NotCounted, NoOrder };
  static std::size_t Index(char wall) { return wall == 'S' ? 0 : wall == 'E' ? 1 : 2; }
  bool DoorTap(char wall);
  Door* Active(char wall);
  Count CountTap(char wall, Door& tapped);
  bool DoorItself(Door& door, Count count);
  Sequence Opens(Door& door);
  bool MachineSolved(char wall) const;

  MainScreen& screen_;
  const Dome& dome_;
  const SouthMachine& south_;
  const EastQuestion& east_;
  const Grid& grid_;
  std::array<Door, 3> doors_{{{'S', "SOUTHMACHINE"}, {'E', "EASTMACHINE"}, {'W', "WESTMACHINE"}}};
};

}  // namespace dome
