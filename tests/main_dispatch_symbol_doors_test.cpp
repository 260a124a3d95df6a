// The symbol doors of room 2: the tap orders that open them, what a wrong tap
// does to a try, the lit windows and the locked flashes, and the doors' own
// states.
#include <string>

#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// Room 2 with the egg in the closed dome; all three doors locked.
class Room2 : public Play {
 public:
  Room2() {
    c().item[0].itemStatus = G::DISPOSED;  // "EGG"
    c().dome.domeStat = G::DOME_CLOSE;
    View("2N");
  }
  // One tap on the symbol door of wall S, E or W.
  void TapDoor(char wall) {
    View(std::string("2") + wall);
    Tap(at::kSymbolDoor);
  }
  // "S2 E0 W1": the lit windows of the three doors.
  std::string Windows() {
    return "S" + std::to_string(c().southWindow) + " E" + std::to_string(c().eastWindow) + " W" +
           std::to_string(c().westWindow);
  }
};

void SouthSolved(G& c) {
  c.southDoorOpen = G::DOOR_UNLOCK;
  c.cirGimmick = true;
}
void EastSolved(G& c) {
  SouthSolved(c);
  c.eastDoorOpen = G::DOOR_UNLOCK;
  c.triGimmick = true;
}

TEST(SymbolDoors, TapOrders) {
  struct Case {
    const char* name;
    void (*setup)(G&);
    const char* taps;
    // After each tap: the count, then the windows.
    std::vector<std::string> after;
    int G::*door;  // the door that opens on the last tap; null for none
  };
  auto none = [](G&) {};
  const Case cases[] = {
      {"south",
       none,
       "SSESWS",
       {"1 S1 E0 W0", "2 S2 E0 W0", "3 S2 E1 W0", "4 S3 E1 W0", "5 S3 E1 W1", "0 S0 E0 W0"},
       &G::southDoorOpen},
      {"south: a third S starts a new try", none, "SSS", {"1 S1 E0 W0", "2 S2 E0 W0", "1 S1 E0 W0"}, nullptr},
      {"south: a wrong door resets", none, "SSWS", {"1 S1 E0 W0", "2 S2 E0 W0", "0 S0 E0 W0", "1 S1 E0 W0"}, nullptr},
      {"south: E first resets", none, "ES", {"0 S0 E0 W0", "1 S1 E0 W0"}, nullptr},
      {"east, with S taps that do not count",
       SouthSolved,
       "ESWWSEEWE",
       {"1 S0 E1 W0", "1 S0 E1 W0", "2 S0 E1 W1", "3 S0 E1 W2", "3 S0 E1 W2", "4 S0 E2 W2", "5 S0 E3 W2", "6 S0 E3 W3",
        "0 S0 E0 W0"},
       &G::eastDoorOpen},
      {"east: W first resets", SouthSolved, "WE", {"0 S0 E0 W0", "1 S0 E1 W0"}, nullptr},
      {"east: E out of turn starts again", SouthSolved, "EWE", {"1 S0 E1 W0", "2 S0 E1 W1", "1 S0 E1 W0"}, nullptr},
      {"west",
       EastSolved,
       "WWSEWW",
       {"1 S0 E0 W1", "2 S0 E0 W2", "3 S1 E0 W2", "4 S1 E1 W2", "5 S1 E1 W3", "0 S0 E0 W0"},
       &G::westDoorOpen},
      {"west: S out of turn resets", EastSolved, "WSW", {"1 S0 E0 W1", "0 S0 E0 W0", "1 S0 E0 W1"}, nullptr},
      {"no sequence before the egg",
       [](G& c) { c.dome.domeStat = G::BEGINNING; },
       "SSE",
       {"0 S0 E0 W0", "0 S0 E0 W0", "0 S0 E0 W0"},
       nullptr},
  };
  for (const Case& k : cases) {
    Room2 r;
    k.setup(r.c());
    const std::string taps = k.taps;
    for (std::size_t i = 0; i < taps.size(); ++i) {
      r.TapDoor(taps[i]);
      EXPECT_EQ(std::to_string(r.c().gimmickTrigger) + " " + r.Windows(), k.after[i]) << k.name << ", tap " << i;
    }
    if (k.door) {
      EXPECT_TRUE(r.c().disabledUI) << k.name;
      r.g().Wait(2);
      EXPECT_EQ(r.c().*k.door, G::DOOR_OPEN) << k.name;
      EXPECT_FALSE(r.c().disabledUI) << k.name;
    } else {
      EXPECT_FALSE(r.c().disabledUI) << k.name;
    }
  }
}

TEST(SymbolDoors, LockedTapsFlashTheLitWindows) {
  Room2 r;
  const char* flashes[] = {"Room/2S_LOCKED_W1", "Room/2S_LOCKED_W2", "Room/2E_LOCKED_W1", "Room/2S_LOCKED_W3",
                           "Room/2W_LOCKED_W1"};
  const std::string taps = "SSESW";
  for (std::size_t i = 0; i < taps.size(); ++i) {
    r.TapDoor(taps[i]);
    EXPECT_TRUE(r.Played("lockedSound")) << i;
    EXPECT_EQ(r.Layer(1), flashes[i]) << i;
    EXPECT_FALSE(r.Played("searchSound")) << i;
  }

  // No window lit: the plain picture; beyond four windows no flash at all.
  Room2 plain;
  plain.c().dome.domeStat = G::BEGINNING;
  plain.TapDoor('W');
  EXPECT_EQ(plain.Layer(1), "Room/2W_LOCKED");
  plain.c().westWindow = 5;
  plain.TapDoor('W');
  EXPECT_TRUE(plain.Played("lockedSound"));
  EXPECT_EQ(plain.Layer(1), "");
}

TEST(SymbolDoors, UnlockedDoorSwingsOpenThenLeadsToItsMachine) {
  struct Case {
    char wall;
    int G::*door;
    const char* open;
    const char* machine;
  };
  const Case cases[] = {
      {'S', &G::southDoorOpen, "Room/2S_OPEN", "SOUTHMACHINE"},
      {'E', &G::eastDoorOpen, "Room/2E_OPEN", "EASTMACHINE"},
      {'W', &G::westDoorOpen, "Room/2W_OPEN", "WESTMACHINE"},
  };
  for (const Case& k : cases) {
    Room2 r;
    // Every door unlocked, so no sequence is in hand.
    r.c().southDoorOpen = r.c().eastDoorOpen = r.c().westDoorOpen = G::DOOR_UNLOCK;
    r.TapDoor(k.wall);
    EXPECT_EQ(r.c().*k.door, G::DOOR_OPEN) << k.wall;
    EXPECT_TRUE(r.Played("unlock2Sound")) << k.wall;
    EXPECT_FALSE(r.Played("searchSound")) << k.wall;
    EXPECT_EQ(r.Layer(0), k.open) << k.wall;

    r.g().ClearEvents();
    r.Tap(at::kSymbolDoor);
    EXPECT_EQ(r.c().sceneName, k.machine) << k.wall;
    EXPECT_TRUE(r.Played("searchSound")) << k.wall;
    EXPECT_EQ(r.c().sceneStock1, "BLANK") << k.wall;
  }
}

TEST(SymbolDoors, DoorStateOutsideTheKnownOnesOnlyClosesTheDispatch) {
  Room2 r;
  r.c().southDoorOpen = 3;
  r.TapDoor('S');
  EXPECT_EQ(r.c().southDoorOpen, 3);
  EXPECT_EQ(r.c().sceneName, "BLANK");
  EXPECT_TRUE(r.Played("searchSound"));
  EXPECT_FALSE(r.Played("lockedSound"));
}

TEST(SymbolDoors, TryGoesOnAfterAVisitToACloseUp) {
  // The count survives going back to a room view; the windows start again.
  Room2 r;
  r.TapDoor('S');
  r.TapDoor('S');
  r.View("2E", "SIGNSTONE");
  r.g().Click("goBackButton");
  EXPECT_EQ(r.c().gimmickTrigger, 2);
  EXPECT_EQ(r.Windows(), "S0 E0 W0");
  r.TapDoor('E');
  EXPECT_EQ(r.c().gimmickTrigger, 3);
  EXPECT_EQ(r.Windows(), "S0 E1 W0");
}

}  // namespace
}  // namespace dome::test
