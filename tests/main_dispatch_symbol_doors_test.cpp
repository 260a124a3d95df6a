// The symbol doors of room 2: the tap orders that open them, what a wrong tap
// does to a try, the lit windows and the locked flashes, and the doors' own
// states.
#include <string>

#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

Seeds With(Seeds more) {
  Seeds seeds = Facing("2N", "BLANK", {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}});
  seeds.insert(seeds.end(), more.begin(), more.end());
  return seeds;
}

// Room 2 with the egg in the closed dome; all three doors locked unless
// `more` says otherwise.
class Room2 : public Play {
 public:
  explicit Room2(Seeds more = {}) : Play(With(std::move(more))) {}
  // Turns to wall S, E or W, then taps its symbol door once.
  void TapDoor(char wall) {
    static const std::string kRing = "NESW";
    const auto from = kRing.find(c().view().Direction()[1]), to = kRing.find(wall);
    for (std::size_t i = 0; i < (to + 4 - from) % 4; ++i) g().Click("turnRightButton");
    g().ClearEvents();
    Tap(at::kSymbolDoor);
  }
  // "S2 E0 W1": the lit windows of the three doors.
  std::string Windows() {
    return "S" + std::to_string(c().doors().Windows('S')) + " E" + std::to_string(c().doors().Windows('E')) + " W" +
           std::to_string(c().doors().Windows('W'));
  }
};

const Seeds kNone;
const Seeds kSouthSolved{{"INT1", DOOR_UNLOCK}, {"FLAG8", "True"}};
const Seeds kEastSolved{{"INT1", DOOR_UNLOCK}, {"FLAG8", "True"}, {"INT2", DOOR_UNLOCK}, {"FLAG9", "True"}};
// The egg still carried: no door's sequence has begun.
const Seeds kBeforeTheEgg{{"EGG", OWNED}, {"INT6", BEGINNING}};

TEST(SymbolDoors, TapOrders) {
  struct Case {
    const char* name;
    Seeds seeds;
    const char* taps;
    // After each tap: the count, then the windows.
    std::vector<std::string> after;
    char door;  // the wall of the door that opens on the last tap; 0 for none
  };
  const Case cases[] = {
      {"south",
       kNone,
       "SSESWS",
       {"1 S1 E0 W0", "2 S2 E0 W0", "3 S2 E1 W0", "4 S3 E1 W0", "5 S3 E1 W1", "0 S0 E0 W0"},
       'S'},
      {"south: a third S starts a new try", kNone, "SSS", {"1 S1 E0 W0", "2 S2 E0 W0", "1 S1 E0 W0"}, 0},
      {"south: a wrong door resets", kNone, "SSWS", {"1 S1 E0 W0", "2 S2 E0 W0", "0 S0 E0 W0", "1 S1 E0 W0"}, 0},
      {"south: E first resets", kNone, "ES", {"0 S0 E0 W0", "1 S1 E0 W0"}, 0},
      {"east, with S taps that do not count",
       kSouthSolved,
       "ESWWSEEWE",
       {"1 S0 E1 W0", "1 S0 E1 W0", "2 S0 E1 W1", "3 S0 E1 W2", "3 S0 E1 W2", "4 S0 E2 W2", "5 S0 E3 W2", "6 S0 E3 W3",
        "0 S0 E0 W0"},
       'E'},
      {"east: W first resets", kSouthSolved, "WE", {"0 S0 E0 W0", "1 S0 E1 W0"}, 0},
      {"east: E out of turn starts again", kSouthSolved, "EWE", {"1 S0 E1 W0", "2 S0 E1 W1", "1 S0 E1 W0"}, 0},
      {"west",
       kEastSolved,
       "WWSEWW",
       {"1 S0 E0 W1", "2 S0 E0 W2", "3 S1 E0 W2", "4 S1 E1 W2", "5 S1 E1 W3", "0 S0 E0 W0"},
       'W'},
      {"west: S out of turn resets", kEastSolved, "WSW", {"1 S0 E0 W1", "0 S0 E0 W0", "1 S0 E0 W1"}, 0},
      {"no sequence before the egg",
       kBeforeTheEgg,
       "SSE",
       {"0 S0 E0 W0", "0 S0 E0 W0", "0 S0 E0 W0"},
       0},
  };
  for (const Case& k : cases) {
    Room2 r(k.seeds);
    const std::string taps = k.taps;
    for (std::size_t i = 0; i < taps.size(); ++i) {
      r.TapDoor(taps[i]);
      EXPECT_EQ(std::to_string(r.c().TapsInHand()) + " " + r.Windows(), k.after[i]) << k.name << ", tap " << i;
    }
    if (k.door) {
      EXPECT_TRUE(r.c().InputBlocked()) << k.name;
      r.g().Wait(2);
      EXPECT_EQ(r.c().doors().State(k.door), DOOR_OPEN) << k.name;
      EXPECT_FALSE(r.c().InputBlocked()) << k.name;
    } else {
      EXPECT_FALSE(r.c().InputBlocked()) << k.name;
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
    EXPECT_TRUE(r.Played("stepSound")) << i;
    EXPECT_EQ(r.Layer(1), flashes[i]) << i;
    EXPECT_FALSE(r.Played("searchSound")) << i;
  }

  // No window lit: the plain picture.
  Room2 plain(kBeforeTheEgg);
  plain.TapDoor('W');
  EXPECT_EQ(plain.Layer(1), "Room/2W_LOCKED");
}

// A step that counted, a try lost and a door with no order under way each
// sound (and so show a cue) of their own.
TEST(SymbolDoors, ALockedDoorSaysWhatTheTapDid) {
  struct Case {
    const char* name;
    Seeds seeds;
    const char* taps;
    const char* sound;  // of the last tap
    const char* flash;  // layer 1 just after it
  };
  const Case cases[] = {
      {"a step of the order", kNone, "SSE", "stepSound", "Room/2E_LOCKED_W1"},
      {"a try lost", kNone, "SSW", "failSound", "Room/2W_LOCKED"},
      {"a wrong first tap", kNone, "E", "failSound", "Room/2E_LOCKED"},
      {"no order before the egg", kBeforeTheEgg, "S", "lockedSound", "Room/2S_LOCKED"},
      {"the last step opens it", kNone, "SSESWS", "stepSound", "Room/2S_LOCKED_W4"},
  };
  for (const Case& k : cases) {
    Room2 r(k.seeds);
    for (char wall : std::string(k.taps)) r.TapDoor(wall);
    for (const char* sound : {"stepSound", "failSound", "lockedSound"})
      EXPECT_EQ(r.Played(sound), std::string(sound) == k.sound) << k.name << ": " << sound;
    EXPECT_EQ(r.Layer(1), k.flash) << k.name;
  }
}

TEST(SymbolDoors, UnlockedDoorSwingsOpenThenLeadsToItsMachine) {
  struct Case {
    char wall;
    char door;
    const char* open;
    const char* machine;
  };
  const Case cases[] = {
      // A door unlocked after it says its machine before it is solved: the
      // loaded game is mended so, and those machines show their result.
      {'S', 'S', "Room/2S_OPEN_SOLVED", "SOUTHMACHINE"},
      {'E', 'E', "Room/2E_OPEN_SOLVED", "EASTMACHINE"},
      {'W', 'W', "Room/2W_OPEN", "WESTMACHINE"},
  };
  for (const Case& k : cases) {
    // Every door unlocked, so no sequence is in hand.
    Room2 r({{"INT1", DOOR_UNLOCK}, {"INT2", DOOR_UNLOCK}, {"INT3", DOOR_UNLOCK}});
    r.TapDoor(k.wall);
    EXPECT_EQ(r.c().doors().State(k.door), DOOR_OPEN) << k.wall;
    EXPECT_TRUE(r.Played("unlock2Sound")) << k.wall;
    EXPECT_FALSE(r.Played("searchSound")) << k.wall;
    EXPECT_EQ(r.Layer(0), k.open) << k.wall;

    r.g().ClearEvents();
    r.Tap(at::kSymbolDoor);
    EXPECT_EQ(r.c().view().Scene(), k.machine) << k.wall;
    EXPECT_TRUE(r.Played("searchSound")) << k.wall;
    EXPECT_EQ(r.c().view().Stock()[0], "BLANK") << k.wall;
  }
}

TEST(SymbolDoors, TryGoesOnAfterAVisitToACloseUp) {
  // The count survives going back to a room view; the windows start again.
  Room2 r;
  r.TapDoor('S');
  r.TapDoor('S');
  r.g().Click("turnLeftButton");
  r.Tap(at::kSignStone);
  ASSERT_EQ(r.c().view().Scene(), "SIGNSTONE");
  r.g().Click("goBackButton");
  EXPECT_EQ(r.c().TapsInHand(), 2);
  EXPECT_EQ(r.Windows(), "S0 E0 W0");
  r.TapDoor('E');
  EXPECT_EQ(r.c().TapsInHand(), 3);
  EXPECT_EQ(r.Windows(), "S0 E1 W0");
}

}  // namespace
}  // namespace dome::test
