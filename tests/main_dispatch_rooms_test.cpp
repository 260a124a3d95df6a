// The room views: every wall's regions, in the order they are tested, and the
// closing step that ends most taps.
#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// One tap from a fresh game and what must hold right after it. `wall` is both the starting view
// and the direction expected afterwards, so a row cannot describe a tap that turns the player.
// Rows with `tutorial` set use neither `seeds` nor `selected`.
struct Case {
  const char* name;
  const char* wall;
  Seeds seeds;    // the saved game; none for a new game at the tutorial's start
  bool tutorial;  // a new game at the tutorial's start, turned to the wall
  const char* selected;  // clicked in the item boxes first; "" for nothing
  At tap;
  const char* scene;  // shown afterwards ("BLANK": the room view)
  // An empty string claims silence only for the three sounds that Check looks for; another sound
  // may still play.
  const char* sound;  // played by the tap; "" for none
  const char* flash;  // flashed on layer 1 by the tap; "" for none
  bool blocked;       // a timed sequence took input
};

const Seeds kNothing;
const Seeds kDoorFullyOpen{{"INT0", DOOR_FULLOPEN}, {"KEY", DISPOSED}};
const Seeds kHoleOpen{{"FLAG6", "True"}};
// The three dome states are tapped at the same point, at::kDome, so only INT6 decides between
// them: closed leaves input free, while drained and open each start a blocking sequence.
const Seeds kDomeClosed{{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}};
const Seeds kDomeDrained{{"EGG", DISPOSED}, {"INT6", LIQUID_OFF}};
const Seeds kDomeOpen{{"EGG", DISPOSED}, {"INT6", DOME_OPEN}};
const Seeds kKey{{"KEY", OWNED}};
const Seeds kKey1{{"KEY1", OWNED}};

// The rows copy the Seeds constants above while this array is initialised. Within one source file
// that happens in order of definition, so those constants must stay above the table.
const Case kCases[] = {
    // "1N"
    {"1N tutorial: the door only sounds", "1N", kNothing, true, "", at::kDoor, "BLANK", "searchSound", "", false},
    {"1N sign of the fully open door", "1N", kDoorFullyOpen, false, "", at::kDoorSign, "DOORSIGN", "searchSound", "",
     false},
    {"1N sign while the door is shut", "1N", kNothing, false, "", at::kDoorSign, "BLANK", "searchSound", "", false},
    {"1N locked door with KEY", "1N", kKey, false, "KEY", at::kDoor, "BLANK", "", "", true},
    {"1N locked door with KEY1", "1N", kKey1, false, "KEY1", at::kDoor, "BLANK", "lockedSound", "Room/1N_LOCKED", false},
    {"1N locked door, nothing selected", "1N", kNothing, false, "", at::kDoor, "BLANK", "lockedSound", "Room/1N_LOCKED",
     false},
    {"1N fully open door", "1N", kDoorFullyOpen, false, "", at::kDoor, "BLANK", "searchSound", "", false},
    {"1N planter", "1N", kNothing, false, "", at::kPlanter, "PLANTER", "searchSound", "", false},
    {"1N below the picture", "1N", kNothing, false, "", at::kBelowPicture, "BLANK", "", "", false},
    // "1E"
    {"1E bed with the egg in the box", "1E", kNothing, true, "", at::kBed, "BOX", "searchSound", "", false},
    {"1E bed once the egg is taken", "1E", kNothing, false, "", at::kBed, "BED", "searchSound", "", false},
    {"1E tutorial beside the bed", "1E", kNothing, true, "", {360, 1100}, "BLANK", "searchSound", "", false},
    // "1W"
    {"1W tutorial", "1W", kNothing, true, "", at::kChest, "BLANK", "searchSound", "", false},
    {"1W sofa", "1W", kNothing, false, "", at::kSofa, "SOFA", "searchSound", "", false},
    {"1W under the sofa", "1W", kNothing, false, "", at::kUnderSofa, "UNDERSOFA", "searchSound", "", false},
    {"1W lamp", "1W", kNothing, false, "", at::kFloorLamp, "LUMP", "searchSound", "", false},
    {"1W chest", "1W", kNothing, false, "", at::kChest, "CHEST", "searchSound", "", false},
    {"1W under the chest", "1W", kNothing, false, "", at::kUnderChest, "UNDERCHEST", "searchSound", "", false},
    // "1S"
    {"1S tutorial", "1S", kNothing, true, "", at::kCabinet, "BLANK", "searchSound", "", false},
    {"1S cabinet", "1S", kNothing, false, "", at::kCabinet, "CABINET", "searchSound", "", false},
    {"1S plants", "1S", kNothing, false, "", at::kPlants, "PLANTS", "searchSound", "", false},
    {"1S under the cabinet", "1S", kNothing, false, "", at::kUnderCabinet, "UNDERCABINET", "searchSound", "", false},
    {"1S hole", "1S", kHoleOpen, false, "", at::kHole, "BLANK", "searchSound", "", true},
    {"1S moved cabinet is no close-up", "1S", kHoleOpen, false, "", at::kCabinet, "BLANK", "searchSound", "", false},
    // "2N"
    {"2N dome with the egg carried", "2N", kNothing, false, "", at::kDome, "DOMEBASE", "searchSound", "", false},
    {"2N open dome", "2N", kDomeOpen, false, "", at::kDome, "BLANK", "searchSound", "", true},
    // The dome's opening starts with the search sound.
    {"2N drained dome", "2N", kDomeDrained, false, "", at::kDome, "BLANK", "searchSound", "", true},
    {"2N closed dome", "2N", kDomeClosed, false, "", at::kDome, "BLANK", "searchSound", "", false},
    {"2N console", "2N", kNothing, false, "", at::kConsole, "CONSOLE", "searchSound", "", false},
    // "2E"
    {"2E sign stone", "2E", kNothing, false, "", at::kSignStone, "SIGNSTONE", "searchSound", "", false},
    {"2E beside door and stone", "2E", kNothing, false, "", {630, 1000}, "BLANK", "searchSound", "", false},
};

// Reads a layer as Play::Layer does, but from a Game, so that the NewGame tests can use it too. A
// hidden layer gives the empty string.
std::string Layer(Game& g, int n) {
  dome::Holder* h = g.Holder("layer" + std::to_string(n));
  return h->Shown() ? h->Picture() : std::string();
}

// A new game at the tutorial's start, turned from "1N" to the wall.
void TurnTo(NewGame& t, const std::string& wall) {
  // Right turns go "1N", "1E", "1S", "1W", so "1W" takes three clicks. Any other name gives 0
  // clicks and leaves the game at "1N"; a tutorial row for "2N" would then fail the direction
  // check.
  const int turns = wall == "1E" ? 1 : wall == "1S" ? 2 : wall == "1W" ? 3 : 0;
  for (int i = 0; i < turns; ++i) t.g().Click("turnRightButton");
  // Drops what the turning clicks traced, so that later sound checks judge the tap alone.
  t.g().ClearEvents();
}

// Nothing is waited for after the tap: a flash or a blocking sequence has to be seen while it is
// still running.
void Check(Game& g, const G& c, const Case& k) {
  g.Tap(k.tap.x, k.tap.y);
  EXPECT_EQ(c.view().Scene(), k.scene) << k.name;
  EXPECT_EQ(c.view().Direction(), k.wall) << k.name;
  if (*k.sound) {
    EXPECT_TRUE(g.Traced(std::string("sound ") + k.sound)) << k.name;
  }
  // The sounds a row does not name must be absent. A row with "lockedSound" rules out
  // "searchSound" and "unlock2Sound"; a row with "" rules out all three.
  for (const char* other : {"searchSound", "lockedSound", "unlock2Sound"})
    if (std::string(other) != k.sound) {
      EXPECT_FALSE(g.Traced(std::string("sound ") + other)) << k.name << " " << other;
    }
  if (*k.flash) {
    EXPECT_EQ(Layer(g, 1), k.flash) << k.name;
  } else {
    // Layer 1 may hold another picture here, so only names containing "LOCKED", such as
    // "Room/1N_LOCKED", are refused.
    EXPECT_EQ(Layer(g, 1).find("LOCKED"), std::string::npos) << k.name;
  }
  EXPECT_EQ(c.InputBlocked(), k.blocked) << k.name;
}

TEST(RoomViews, EachWallsRules) {
  for (const Case& k : kCases) {
    if (k.tutorial) {
      NewGame t;
      TurnTo(t, k.wall);
      Check(t.g(), t.c(), k);
      continue;
    }
    Play p(Facing(k.wall, "BLANK", k.seeds));
    // Select clears the events after its click, so the selection adds nothing to the sounds
    // checked for the tap. It reports a failure if the item is in no box, so the row's seeds must
    // make it owned.
    if (*k.selected) p.Select(k.selected);
    Check(p.g(), p.c(), k);
  }
}

TEST(RoomViews, FlashEndsWithTheViewRestored) {
  Play p(Facing("1N"));
  p.Tap(at::kDoor);
  EXPECT_EQ(p.Layer(1), "Room/1N_LOCKED");
  EXPECT_EQ(p.Layer(0), "Room/1N");
  // Long enough for the flash to be over; the door must still be locked afterwards.
  p.g().Wait(0.35);
  EXPECT_EQ(p.Layer(1), "");
  EXPECT_EQ(p.c().northDoor().State(), DOOR_LOCKED);
}

TEST(RoomViews, BedLeadsToTheBoxAndStartsTheTutorial) {
  NewGame t;
  TurnTo(t, "1E");
  const G& c = t.c();
  // The bed leads to "BOX" only while the egg is still there; once it is taken the same tap shows
  // "BED". Stopping here keeps a wrong start from looking like a dispatch error.
  ASSERT_EQ(c.items().Status("EGG"), ORIGIN);
  t.g().Tap(at::kBed.x, at::kBed.y);
  EXPECT_EQ(c.view().Scene(), "BOX");
  EXPECT_EQ(c.tutorial().Level(), TOWARD_BOX);
  // From the box the way back is empty: the box is opened from the room.
  EXPECT_EQ(c.view().Stock()[0], "BLANK");
}

TEST(RoomViews, AtTutorialStartTheOtherWallsChangeNothing) {
  // "1E" is left out because its bed moves the tutorial on to TOWARD_BOX.
  for (const char* wall : {"1N", "1W", "1S"}) {
    NewGame t;
    TurnTo(t, wall);
    const G& c = t.c();
    t.g().Holder("layer5")->Put("Room/MARK");  // a composition would clear it
    // All four spots are tapped in the same game on each wall, including those whose furniture
    // stands on another wall, so the effects of earlier taps would show as well.
    for (At spot : {at::kDoor, at::kChest, at::kCabinet, at::kPlanter}) t.g().Tap(spot.x, spot.y);
    EXPECT_EQ(c.view().Scene(), "BLANK") << wall;
    EXPECT_EQ(c.tutorial().Level(), LEFT_RIGHT) << wall;
    EXPECT_EQ(Layer(t.g(), 5), "Room/MARK") << wall;
  }
}

TEST(NorthDoor, SecondTapOpensItFullyAndTheSignIsRemembered) {
  Play p(Facing("1N", "BLANK", {{"INT0", DOOR_OPEN}, {"KEY", DISPOSED}}));
  const G& c = p.c();
  p.Tap(at::kDoor);
  EXPECT_EQ(c.northDoor().State(), DOOR_FULLOPEN);
  EXPECT_TRUE(p.Played("unlock2Sound"));
  // Has to come before the tap on the sign, which plays "searchSound" itself.
  EXPECT_FALSE(p.Played("searchSound"));
  EXPECT_EQ(p.Layer(0), "Room/1N_FULLOPEN");
  // The test asks for no save, so the tap itself must have written the new state to the store.
  EXPECT_EQ(p.store.GetInt("INT0"), DOOR_FULLOPEN);

  EXPECT_FALSE(c.northDoor().SignSeen());
  // The sign answers only at a fully open door, so this tap depends on the one above having opened
  // it.
  p.Tap(at::kDoorSign);
  EXPECT_TRUE(c.northDoor().SignSeen());
  EXPECT_EQ(p.store.GetText("FLAG13"), "True");
  EXPECT_EQ(p.Layer(0), "CloseUp/DOORSIGN");
}

}  // namespace
}  // namespace dome::test
