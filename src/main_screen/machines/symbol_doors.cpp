#include "main_screen/machines/symbol_doors.h"

#include <string>
#include <string_view>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/machines/dome.h"
#include "main_screen/machines/east_question.h"
#include "main_screen/machines/grid.h"
#include "main_screen/machines/south_machine.h"
#include "main_screen/progress/inventory.h"

namespace dome {

namespace {

// The walls to tap for each door, in order; the last tap opens it.
constexpr std::string_view kSouthOrder = "SSESWS";
constexpr std::string_view kEastOrder = "EWWEEWE";
constexpr std::string_view kWestOrder = "WWSEWW";

std::string Wall(char wall) { return std::string("2") + wall; }

}  // namespace

SymbolDoors::SymbolDoors(MainScreen& screen, const Dome& dome, const SouthMachine& south, const EastQuestion& east,
                         const Grid& grid)
    : screen_(screen), dome_(dome), south_(south), east_(east), grid_(grid) {}

bool SymbolDoors::WallTap(char wall) {
  if (screen_.Tapped(Region::SymbolDoor)) return DoorTap(wall);
  if (wall == 'E' && screen_.Tapped(Region::SignStone)) screen_.view().Open("SIGNSTONE");
  return false;
}

bool SymbolDoors::DoorTap(char wall) {
  Door& door = doors_[Index(wall)];
  const Count count = CountTap(wall, door);
  if (count == Count::Opened) return true;
  return DoorItself(door, count);
}

// The door whose order the tap counts in, none when no order is active. The
// doors open in the game's order: south once the egg lies in the dome, east
// once the south machine is solved, west once the east one is. A tap on the
// south wall never counts for the east order.
SymbolDoors::Door* SymbolDoors::Active(char wall) {
  if (State('S') == DOOR_LOCKED && dome_.State() != BEGINNING) return &doors_[0];
  if (wall != 'S' && State('E') == DOOR_LOCKED && south_.Solved()) return &doors_[1];
  if (State('W') == DOOR_LOCKED && east_.Solved()) return &doors_[2];
  return nullptr;
}

// The tap counted in the active door order; Opened when it opened a door (the
// dispatch ends).
SymbolDoors::Count SymbolDoors::CountTap(char wall, Door& tapped) {
  Door* active = Active(wall);
  if (!active) return Count::NoOrder;
  Door& opens = *active;
  const std::string_view order = opens.wall == 'S' ? kSouthOrder : opens.wall == 'E' ? kEastOrder : kWestOrder;
  const int last = static_cast<int>(order.size()) - 1;
  const int done = screen_.TapsInHand();
  const bool expected = done >= 0 && done <= last && order[static_cast<std::size_t>(done)] == wall;
  if (expected && done == last) {
    screen_.SetTapsInHand(0);
    ClearWindows();
    screen_.Run(Opens(opens));
    return Count::Opened;
  }
  if (expected && done > 0) {
    screen_.SetTapsInHand(done + 1);
    tapped.windows += 1;
    return Count::Counted;
  }
  if (order[0] == wall) {
    // Taken as the first tap of a new try.
    screen_.SetTapsInHand(1);
    ClearWindows();
    tapped.windows = 1;
    return Count::Counted;
  }
  screen_.SetTapsInHand(0);
  ClearWindows();
  return Count::NotCounted;
}

// Then the tapped door itself acts by its state: open leads to its machine,
// unlocked swings open, locked rattles with its lit windows. A locked door
// says what the tap did: a step of the order, a try lost, or locked with no
// order under way.
bool SymbolDoors::DoorItself(Door& door, Count count) {
  switch (door.state) {
    case DOOR_OPEN: screen_.view().Open(door.machine); return false;
    case DOOR_UNLOCK:
      screen_.Play(Sound::Unlock2);
      door.state = DOOR_OPEN;
      screen_.Compose();
      return true;
    case DOOR_LOCKED: {
      screen_.Play(count == Count::Counted ? Sound::Step : count == Count::NotCounted ? Sound::Fail : Sound::Locked);
      const std::string locked = "Room/" + Wall(door.wall) + "_LOCKED";
      if (door.windows == 0)
        screen_.Run(screen_.Flash(locked, 0.3f));
      else if (door.windows >= 1 && door.windows <= 4)
        screen_.Run(screen_.Flash(locked + "_W" + std::to_string(door.windows), 0.3f));
      return true;
    }
    default: return false;
  }
}

// A door swinging open: its windows all lit, then open.
Sequence SymbolDoors::Opens(Door& door) {
  const std::string wall = "Room/" + Wall(door.wall);
  screen_.BlockInput(true);
  screen_.Play(Sound::Step);  // the last step, before the lock gives way
  screen_.ShowPicture(1, wall + "_LOCKED_W4");
  co_await Wait{0.3};
  screen_.ShowPicture(1, wall + "_W4");
  co_await Wait{0.5};
  screen_.Play(Sound::Unlock);
  co_await Wait{1};
  screen_.BlockInput(false);
  screen_.Play(Sound::Unlock2);
  door.state = DOOR_OPEN;
  screen_.items().ClearSelection();
  screen_.Save();
  screen_.Compose();
}

void SymbolDoors::CloseOpened() {
  for (char wall : {'E', 'W', 'S'}) {
    Door& door = doors_[Index(wall)];
    if (door.state == DOOR_OPEN) door.state = DOOR_UNLOCK;
  }
}

void SymbolDoors::ClearWindows() {
  for (Door& door : doors_) door.windows = 0;
}

// The machine behind the door shows its result: lamp lit, the south lever down.
bool SymbolDoors::MachineSolved(char wall) const {
  return wall == 'S' ? south_.Solved() : wall == 'E' ? east_.Solved() : grid_.Solved();
}

void SymbolDoors::ComposeWall(char wall, Composition& layers) const {
  const Door& door = doors_[Index(wall)];
  // The south door opens on its sixth tap, so it never shows four windows
  // while locked.
  const int mostWindows = wall == 'S' ? 3 : 4;
  const std::string base = Wall(wall);
  switch (door.state) {
    case DOOR_OPEN: layers[0] = base + (MachineSolved(wall) ? "_OPEN_SOLVED" : "_OPEN"); break;
    case DOOR_UNLOCK: layers[0] = base + "_W4"; break;  // all windows lit
    case DOOR_LOCKED:
      layers[0] = door.windows >= 1 && door.windows <= mostWindows ? base + "_W" + std::to_string(door.windows) : base;
      break;
    default: layers[0] = base; break;
  }
  if (wall == 'E' && dome_.State() == BEGINNING) layers[2] = "2E_PRE";
}

void SymbolDoors::Load(const SavedGame& game) {
  doors_[0].state = game.southDoor;
  doors_[1].state = game.eastDoor;
  doors_[2].state = game.westDoor;
}

void SymbolDoors::Save(SavedGame& game) const {
  game.southDoor = doors_[0].state;
  game.eastDoor = doors_[1].state;
  game.westDoor = doors_[2].state;
}

}  // namespace dome
