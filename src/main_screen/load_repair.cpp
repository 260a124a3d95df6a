#include "main_screen/load_repair.h"

#include <algorithm>
#include <string_view>

#include "main_screen/core/item.h"
#include "main_screen/core/main_screen.h"
#include "main_screen/core/states.h"
#include "main_screen/machines/grid.h"

namespace dome {

namespace {

bool IsWall(const std::string& d) {
  static constexpr const char* kWalls[] = {"1N", "1E", "1S", "1W", "2N", "2E", "2S", "2W"};
  for (const char* w : kWalls)
    if (d == w) return true;
  return false;
}

// The dials run 0 .. 11; a higher value would never wrap to the numbers that
// open the chest.
int Dial(int value) { return value >= 0 && value <= 11 ? value : 0; }

bool IsPiece(std::string_view name) { return name == "CIR" || name == "TRI" || name == "SQU"; }

// Every close-up a tap, a Back or a sequence can lead to.
constexpr std::string_view kCloseUps[] = {
    // Room 1.
    "BED", "BOX", "PLANTER", "DOORSIGN", "SOFA", "UNDERSOFA", "LUMP", "CHEST", "UNDERCHEST", "CHEST_UPPER",
    "CHEST_LOWER", "CHEST_TOP", "CHESTOPEN_UPPER", "CHESTOPEN_LOWER", "PHOTOFRAME", "CABINET", "PLANTS", "UNDERCABINET",
    "CABINETOPEN_UL1", "CABINETOPEN_UL2", "CABINETOPEN_LL1", "CABINETOPEN_LL2", "CABINETOPEN_UR1", "CABINETOPEN_UR2",
    "CABINETOPEN_LR1", "CABINETOPEN_LR2",
    // Room 2.
    "DOMEBASE", "CONSOLE", "SIGNSTONE", "SOUTHMACHINE", "SOUTHBUTTON", "SOUTHLEVER", "SOUTHBOTTOM", "SOUTHBOTTOM_R",
    "SOUTHBOTTOM_L", "EASTMACHINE", "EASTBUTTON", "WESTMACHINE", "MATRIX", "METER1", "METER2", "METER3"};

bool PiecesOnTargets(SavedGame& g) {
  auto on = [&g](std::string_view piece, Cell cell, Cell target) {
    return DistanceToTarget(Status(g, piece), cell, target) == 0;
  };
  return on("TRI", g.triangle, kTriangleTarget) && on("CIR", g.circle, kCircleTarget) &&
         on("SQU", g.square, kSquareTarget);
}

}  // namespace

std::span<const std::string_view> CloseUpViews() { return kCloseUps; }

bool IsCloseUpView(std::string_view name) {
  for (std::string_view v : kCloseUps)
    if (v == name) return true;
  return false;
}

// Values a game of ours writes are left as they are.
void MendLoaded(SavedGame& g) {
  if (!IsWall(g.direction)) g.direction = "1N";
  // A saved game has finished the tutorial; nothing else is ever saved.
  if (g.tutorial < LEFT_RIGHT || g.tutorial > FINISHED_TUTORIAL) g.tutorial = FINISHED_TUTORIAL;
  // Outside the known statuses an item would be neither in its place nor
  // carried; carrying it keeps it usable.
  for (int& status : g.items)
    if (status < ORIGIN || status > DISPOSED) status = OWNED;

  g.northDoor = std::clamp(g.northDoor, DOOR_LOCKED, DOOR_FULLOPEN);
  // The doors of room 2 are locked, unlocked or open; past that they count as
  // unlocked.
  for (int* door : {&g.southDoor, &g.eastDoor, &g.westDoor}) {
    if (*door < DOOR_LOCKED)
      *door = DOOR_LOCKED;
    else if (*door > DOOR_OPEN)
      *door = DOOR_UNLOCK;
  }
  g.dome = std::clamp(g.dome, BEGINNING, DOME_OPEN);
  g.domeLamps = std::clamp(g.domeLamps, 0, 3);
  // The third lamp fills the dome; a quit before the dome was full saved the
  // lamp without the liquid. The next return to a room lights it again.
  if (g.domeLamps == 3 && g.dome < LIQUID_ON) g.domeLamps = 2;

  g.upperDial = Dial(g.upperDial);
  g.lowerDial = Dial(g.lowerDial);
  // Beyond this the east question would play its lamps for hours, and the
  // count would overflow.
  g.wrongPresses = std::min(g.wrongPresses, 100);

  // A placed piece off the grid could never be picked up again; it goes back
  // into the inventory. The square waits on its first cell until taken.
  struct Piece {
    const char* name;
    Cell& cell;
    bool startsOnGrid;
  };
  for (Piece p : {Piece{"SQU", g.square, true}, Piece{"TRI", g.triangle, false}, Piece{"CIR", g.circle, false}}) {
    if (OnGrid(p.cell)) continue;
    int& status = Status(g, p.name);
    if (status == PLACED1) {
      status = OWNED;
      p.cell = {0, 0};
    } else if (status == ORIGIN && p.startsOnGrid) {
      p.cell = {1, 1};
    }
  }
}

namespace {

// Only the pieces are ever placed, on the grid, and only as PLACED1; only
// the other items are ever used up. Any other status leaves the item
// carried, where it can still be used.
void MakeItemsPossible(SavedGame& g) {
  for (std::size_t i = 0; i < kItemCount; ++i) {
    const int s = g.items[i];
    const bool valid = s == ORIGIN || s == OWNED || (IsPiece(kItemNames[i]) ? s == PLACED1 : s == DISPOSED);
    if (!valid) g.items[i] = OWNED;
  }

  // The key's two halves and the glass are used up together, in making the
  // key, which needs the photo seen through the glass. One of them gone
  // without the key would leave no key to make: it was made.
  const char* const parts[] = {"KEY1", "KEY2", "GLASS"};
  bool partUsed = false;
  for (const char* p : parts) partUsed = partUsed || Status(g, p) == DISPOSED;
  if (Status(g, "KEY") == ORIGIN && partUsed) {
    Status(g, "KEY") = OWNED;
    for (const char* p : parts) Status(g, p) = DISPOSED;
    g.photoSeen = true;
  }

  // The key is used up opening the north door. The door has no rule for
  // "unlocked" (only the doors of room 2 have): it counts as opened.
  if (Status(g, "KEY") == DISPOSED && g.northDoor < DOOR_OPEN) g.northDoor = DOOR_OPEN;
  if (g.northDoor == DOOR_UNLOCK) g.northDoor = DOOR_OPEN;
}

// Room 2 is one chain, each step behind the one before it: the egg laid in
// the dome starts the south door's sequence; behind that door the circle's
// machine, whose solving starts the east door's; behind it the triangle's,
// which starts the west door's; behind that the grid. Each solved machine
// lights one lamp, and the third lamp fills the dome. So any sign of a step
// means every step before it was done: those are completed, and nothing a
// player did is taken back. (An egg still carried with the dome started
// would be laid again and set the dome back to its start; an egg gone with
// the dome not started would leave the first door shut for good; a door
// open before the one ahead of it breaks that door's sequence.)
void CompleteRoomTwoChain(SavedGame& g) {
  int reached = 0;
  // The grid's success sequence marks the machine solved at its end: a game
  // closed while it played left the three pieces on their cells and the
  // machine unsolved, and nothing short of lifting a piece and placing it
  // again would solve it. The player saw it solved: it is.
  if (!g.squareSolved && PiecesOnTargets(g)) g.squareSolved = true;
  auto sign = [&reached](bool shown, int step) {
    if (shown && step > reached) reached = step;
  };
  sign(Status(g, "EGG") == DISPOSED || g.dome > BEGINNING, 1);
  sign(g.southDoor != DOOR_LOCKED, 2);
  sign(g.circleSolved || Status(g, "CIR") != ORIGIN || g.domeLamps >= 1, 3);
  sign(g.eastDoor != DOOR_LOCKED, 4);
  sign(g.triangleSolved || Status(g, "TRI") != ORIGIN || g.domeLamps >= 2, 5);
  sign(g.westDoor != DOOR_LOCKED || Status(g, "SQU") != ORIGIN, 6);
  sign(g.squareSolved || g.domeLamps >= 3 || g.dome >= LIQUID_ON, 7);
  if (reached >= 1) {
    Status(g, "EGG") = DISPOSED;
    if (g.dome == BEGINNING) g.dome = PUT_EGG;
  }
  if (reached >= 2 && g.southDoor == DOOR_LOCKED) g.southDoor = DOOR_UNLOCK;
  if (reached >= 3) g.circleSolved = true;
  if (reached >= 4 && g.eastDoor == DOOR_LOCKED) g.eastDoor = DOOR_UNLOCK;
  if (reached >= 5) g.triangleSolved = true;
  if (reached >= 6 && g.westDoor == DOOR_LOCKED) g.westDoor = DOOR_UNLOCK;
  if (reached >= 7) g.squareSolved = true;
  // The liquid comes with the third lamp; with fewer lit, a lamp lit later
  // would fill the dome again.
  if (g.dome >= LIQUID_ON) g.domeLamps = 3;
}

}  // namespace

void MakeFinishable(SavedGame& g) {
  // Only the first save of a game writes the chapter number, as 1; the
  // ending writes 2.
  if (g.chapter != 1 && g.chapter != 2) g.chapter = 1;

  // Nothing is saved before the tutorial ends, and it ends with the egg taken
  // from the box (which room 2 needs, and from where there is no way back). A
  // level below the end would put the tutorial's instructions and its rules
  // over the game.
  g.tutorial = FINISHED_TUTORIAL;
  if (Status(g, "EGG") == ORIGIN) Status(g, "EGG") = OWNED;

  MakeItemsPossible(g);
  CompleteRoomTwoChain(g);

  // Wrong presses are counted up from none.
  if (g.wrongPresses < 0) g.wrongPresses = 0;

  // kNone names no close-up. An empty name is a key that was not there, and
  // a name that is none of the game's close-ups was never saved by it (a
  // close-up without its picture would show black, here or after Back): the
  // room view, both.
  if (!IsCloseUpView(g.scene)) g.scene = kNone;
  for (std::string& scene : g.sceneStock)
    if (!IsCloseUpView(scene)) scene = kNone;
}

}  // namespace dome
