// The three symbol doors of room 2. They open one after the other, each by its
// own order of taps on the doors; every tap on a door counts in the sequence
// that is active, lights the door's windows and then acts on the door itself.
#include <string_view>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

struct Door {
  char wall;
  int G::*state;
  int G::*windows;
  const char* machine;
  const char* locked;  // "_W" + lit windows is appended for 1 .. 4
};

constexpr Door kDoors[] = {
    {'S', &G::southDoorOpen, &G::southWindow, "SOUTHMACHINE", "Room/2S_LOCKED"},
    {'E', &G::eastDoorOpen, &G::eastWindow, "EASTMACHINE", "Room/2E_LOCKED"},
    {'W', &G::westDoorOpen, &G::westWindow, "WESTMACHINE", "Room/2W_LOCKED"},
};

const Door* FindDoor(char wall) {
  for (const Door& d : kDoors)
    if (d.wall == wall) return &d;
  return nullptr;
}

// The walls to tap, in order; the last tap opens the door.
struct DoorSequence {
  std::string_view order;
  Sequence (G::*opens)();
};

constexpr DoorSequence kSouth{"SSESWS", &G::SouthDoorOpenAnime};
constexpr DoorSequence kEast{"EWWEEWE", &G::EastDoorOpenAnime};
constexpr DoorSequence kWest{"WWSEWW", &G::WestDoorOpenAnime};

// The doors open in the game's order: south once the egg lies in the dome,
// east once the south machine is solved, west once the east one is. A tap on
// the south wall never counts for the east sequence.
const DoorSequence* ActiveSequence(const G& g, char wall) {
  if (g.southDoorOpen == DOOR_LOCKED && g.dome_.State() != BEGINNING) return &kSouth;
  if (wall != 'S' && g.eastDoorOpen == DOOR_LOCKED && g.south_.Solved()) return &kEast;
  if (g.westDoorOpen == DOOR_LOCKED && g.east_.Solved()) return &kWest;
  return nullptr;
}

void ResetWindows(G& g) {
  for (const Door& d : kDoors) g.*d.windows = 0;
}

// The tap counted in the active door sequence; true when it opened a door
// (the dispatch ends).
bool CountTap(G& g, char wall, const Door& tapped) {
  const DoorSequence* seq = ActiveSequence(g, wall);
  if (!seq) return false;
  const int last = static_cast<int>(seq->order.size()) - 1;
  const int done = g.gimmickTrigger;
  const bool expected = done >= 0 && done <= last && seq->order[static_cast<std::size_t>(done)] == wall;
  if (expected && done == last) {
    g.gimmickTrigger = 0;
    ResetWindows(g);
    g.Run((g.*seq->opens)());
    return true;
  }
  if (expected && done > 0) {
    g.gimmickTrigger = done + 1;
    g.*tapped.windows += 1;
  } else if (seq->order[0] == wall) {
    // Taken as the first tap of a new try.
    g.gimmickTrigger = 1;
    ResetWindows(g);
    g.*tapped.windows = 1;
  } else {
    g.gimmickTrigger = 0;
    ResetWindows(g);
  }
  return false;
}

// Then the tapped door itself acts by its state: open leads to its machine,
// unlocked swings open, locked rattles with its lit windows.
bool DoorItself(G& g, const Door& door) {
  int& state = g.*door.state;
  switch (state) {
    case DOOR_OPEN:
      g.view_.Open(door.machine);
      return false;
    case DOOR_UNLOCK:
      g.Play(Sound::Unlock2);
      state = DOOR_OPEN;
      g.SetScene();
      return true;
    case DOOR_LOCKED: {
      g.Play(Sound::Locked);
      const int w = g.*door.windows;
      if (w == 0)
        g.Run(g.Flash(door.locked, 0.3f));
      else if (w >= 1 && w <= 4)
        g.Run(g.Flash(std::string(door.locked) + "_W" + std::to_string(w), 0.3f));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool GameController::SymbolDoorTap(char wall) {
  const Door* door = FindDoor(wall);
  if (!door) return false;
  if (CountTap(*this, wall, *door)) return true;
  return DoorItself(*this, *door);
}

}  // namespace dome
