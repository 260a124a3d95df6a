#include "main_screen/progress/load_repair.h"

#include <string_view>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

// The items' statuses by name. Every name used below is an item of the game;
// one that were not would read as ORIGIN and be written nowhere.
class Statuses {
 public:
  explicit Statuses(G& g) : g_(g) {}
  int& operator()(std::string_view name) {
    for (Item& it : g_.item)
      if (it.itemName == name) return it.itemStatus;
    scratch_ = G::ORIGIN;
    return scratch_;
  }

 private:
  G& g_;
  int scratch_ = G::ORIGIN;
};

bool IsPiece(const std::string& name) { return name == "CIR" || name == "TRI" || name == "SQU"; }

// Every close-up a tap, a Back or a sequence can lead to.
constexpr std::string_view kCloseUps[] = {
    "BED", "BOX", "PLANTER", "DOORSIGN", "SOFA", "UNDERSOFA", "LUMP", "CHEST", "UNDERCHEST", "CHEST_UPPER",
    "CHEST_LOWER", "CHEST_TOP", "CHESTOPEN_UPPER", "CHESTOPEN_LOWER", "PHOTOFRAME", "CABINET", "PLANTS",
    "UNDERCABINET", "CABINETOPEN_UL1", "CABINETOPEN_UL2", "CABINETOPEN_LL1", "CABINETOPEN_LL2", "CABINETOPEN_UR1",
    "CABINETOPEN_UR2", "CABINETOPEN_LR1", "CABINETOPEN_LR2",
    "DOMEBASE", "CONSOLE", "SIGNSTONE", "SOUTHMACHINE", "SOUTHBUTTON", "SOUTHLEVER", "SOUTHBOTTOM", "SOUTHBOTTOM_R",
    "SOUTHBOTTOM_L", "EASTMACHINE", "EASTBUTTON", "WESTMACHINE", "MATRIX", "METER1", "METER2", "METER3"};

}  // namespace

std::span<const std::string_view> CloseUpViews() { return kCloseUps; }

bool IsCloseUpView(std::string_view name) {
  for (std::string_view v : kCloseUps)
    if (v == name) return true;
  return false;
}

void MakeFinishable(G& g) {
  Statuses Status(g);
  // Only the first save of a game writes the chapter number, as 1; the
  // ending writes 2.
  if (g.chapterNum != 1 && g.chapterNum != 2) g.chapterNum = 1;

  // Nothing is saved before the tutorial ends, and it ends with the egg taken
  // from the box (which room 2 needs, and from where there is no way back). A
  // level below the end would put the tutorial's instructions and its rules
  // over the game.
  g.tutorialLevel = G::FINISHED_TUTORIAL;
  if (Status("EGG") == G::ORIGIN) Status("EGG") = G::OWNED;

  // Only the pieces are ever placed, on the grid, and only as PLACED1; only
  // the other items are ever used up. Any other status leaves the item
  // carried, where it can still be used.
  for (Item& it : g.item) {
    const int s = it.itemStatus;
    const bool valid = s == G::ORIGIN || s == G::OWNED || (IsPiece(it.itemName) ? s == G::PLACED1 : s == G::DISPOSED);
    if (!valid) it.itemStatus = G::OWNED;
  }

  // The key's two halves and the glass are used up together, in making the
  // key, which needs the photo seen through the glass. One of them gone
  // without the key would leave no key to make: it was made.
  const char* const parts[] = {"KEY1", "KEY2", "GLASS"};
  bool partUsed = false;
  for (const char* p : parts) partUsed = partUsed || Status(p) == G::DISPOSED;
  if (Status("KEY") == G::ORIGIN && partUsed) {
    Status("KEY") = G::OWNED;
    for (const char* p : parts) Status(p) = G::DISPOSED;
    g.watchPhoto = true;
  }

  // The key is used up opening the north door. The door has no rule for
  // "unlocked" (only the doors of room 2 have): it counts as opened.
  if (Status("KEY") == G::DISPOSED && g.doorOpen < G::DOOR_OPEN) g.doorOpen = G::DOOR_OPEN;
  if (g.doorOpen == G::DOOR_UNLOCK) g.doorOpen = G::DOOR_OPEN;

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
  int reached = 0;
  // The grid's success sequence marks the machine solved at its end: a game
  // closed while it played left the three pieces on their cells and the
  // machine unsolved, and nothing short of lifting a piece and placing it
  // again would solve it. The player saw it solved: it is.
  g.grid.SetTargets();
  if (!g.squGimmick && g.DistanceCheck()) g.squGimmick = true;
  auto sign = [&reached](bool shown, int step) {
    if (shown && step > reached) reached = step;
  };
  sign(Status("EGG") == G::DISPOSED || g.dome.domeStat > G::BEGINNING, 1);
  sign(g.southDoorOpen != G::DOOR_LOCKED, 2);
  sign(g.cirGimmick || Status("CIR") != G::ORIGIN || g.dome.lumpStat >= 1, 3);
  sign(g.eastDoorOpen != G::DOOR_LOCKED, 4);
  sign(g.triGimmick || Status("TRI") != G::ORIGIN || g.dome.lumpStat >= 2, 5);
  sign(g.westDoorOpen != G::DOOR_LOCKED || Status("SQU") != G::ORIGIN, 6);
  sign(g.squGimmick || g.dome.lumpStat >= 3 || g.dome.domeStat >= G::LIQUID_ON, 7);
  if (reached >= 1) {
    Status("EGG") = G::DISPOSED;
    if (g.dome.domeStat == G::BEGINNING) g.dome.domeStat = G::PUT_EGG;
  }
  if (reached >= 2 && g.southDoorOpen == G::DOOR_LOCKED) g.southDoorOpen = G::DOOR_UNLOCK;
  if (reached >= 3) g.cirGimmick = true;
  if (reached >= 4 && g.eastDoorOpen == G::DOOR_LOCKED) g.eastDoorOpen = G::DOOR_UNLOCK;
  if (reached >= 5) g.triGimmick = true;
  if (reached >= 6 && g.westDoorOpen == G::DOOR_LOCKED) g.westDoorOpen = G::DOOR_UNLOCK;
  if (reached >= 7) g.squGimmick = true;
  // The liquid comes with the third lamp; with fewer lit, a lamp lit later
  // would fill the dome again.
  if (g.dome.domeStat >= G::LIQUID_ON) g.dome.lumpStat = 3;

  // Wrong presses are counted up from none.
  if (g.east.eastCount < 0) g.east.eastCount = 0;

  // "BLANK" names no close-up. An empty name is a key that was not there, and
  // a name that is none of the game's close-ups was never saved by it (a
  // close-up without its picture would show black, here or after Back): the
  // room view, both.
  for (std::string* scene : {&g.sceneName, &g.sceneStock1, &g.sceneStock2, &g.sceneStock3, &g.sceneStock4})
    if (!IsCloseUpView(*scene)) *scene = "BLANK";
}

}  // namespace dome
