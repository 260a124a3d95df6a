// The room views: every wall's regions, in the order they are tested, and the
// closing step that ends most taps.
#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// Checks what a tap does on the walls of the two rooms: the scene it opens, the sound it plays,
// the locked picture it flashes and whether it takes input away. Each table row joins a wall and a
// tap position to a setup function, and one test runs the rows, with a fresh game for each so that
// no state carries over. The other tests cover what needs more than one look or one tap: the end
// of a flash, the start of the tutorial, and the north door with its saved state.
struct Case {
  const char* name;
  const char* wall;
  void (*setup)(G&);
  At tap;
  const char* scene;  // shown afterwards ("BLANK": the room view)
  const char* sound;  // played by the tap; "" for none
  const char* flash;  // flashed on layer 1 by the tap; "" for none
  bool blocked;       // a timed sequence took input
};

// The row loop calls setup without a null check, so a row that needs no change still has to name a
// function.
void Nothing(G&) {}
void Tutorial(G& c) { c.tutorialLevel = G::LEFT_RIGHT; }
// The saved game has the egg out of the box already. Without this step the same tap on the bed
// gives BED instead of BOX.
void EggInBox(G& c) { c.item[0].itemStatus = G::ORIGIN; }  // "EGG" comes first
void DoorFullyOpen(G& c) { c.doorOpen = G::DOOR_FULLOPEN; }
void DoorUnlocked(G& c) { c.doorOpen = G::DOOR_UNLOCK; }
void KeySelected(G& c) { c.hotItemName = "KEY"; }
void Key1Selected(G& c) { c.hotItemName = "KEY1"; }
void HoleOpen(G& c) { c.holeOpen = true; }
void EggUsed(G& c) { c.item[0].itemStatus = G::DISPOSED; }
// The egg is marked as used along with the dome state, because with the egg still carried a tap on
// the dome leads to the DOMEBASE close-up.
void DomeClosed(G& c) {
  EggUsed(c);
  c.dome.domeStat = G::DOME_CLOSE;
}
void DomeDrained(G& c) {
  EggUsed(c);
  c.dome.domeStat = G::LIQUID_OFF;
}
void DomeOpen(G& c) {
  EggUsed(c);
  c.dome.domeStat = G::DOME_OPEN;
}

// Rows fill Case by position. Scene, sound and flash are neighbouring strings, so swapping two of
// them still compiles and shows up only as a failed row.
const Case kCases[] = {
    // "1N"
    {"1N tutorial: the door only sounds", "1N",
     [](G& c) {
       // KEY is selected on purpose: past the tutorial this same tap on the locked door starts the
       // timed sequence, so a quiet result shows that the tutorial rule is tested first.
       Tutorial(c);
       KeySelected(c);
     },
     at::kDoor, "BLANK", "searchSound", "", false},
    {"1N sign of the fully open door", "1N", DoorFullyOpen, at::kDoorSign, "DOORSIGN", "searchSound", "", false},
    {"1N sign while the door is shut", "1N", Nothing, at::kDoorSign, "BLANK", "searchSound", "", false},
    {"1N locked door with KEY", "1N", KeySelected, at::kDoor, "BLANK", "", "", true},
    {"1N locked door with KEY1", "1N", Key1Selected, at::kDoor, "BLANK", "lockedSound", "Room/1N_LOCKED", false},
    {"1N locked door, nothing selected", "1N", Nothing, at::kDoor, "BLANK", "lockedSound", "Room/1N_LOCKED", false},
    {"1N unlocked door", "1N", DoorUnlocked, at::kDoor, "BLANK", "searchSound", "", false},
    {"1N fully open door", "1N", DoorFullyOpen, at::kDoor, "BLANK", "searchSound", "", false},
    {"1N planter", "1N", Nothing, at::kPlanter, "PLANTER", "searchSound", "", false},
    {"1N below the picture", "1N", Nothing, at::kBelowPicture, "BLANK", "", "", false},
    // "1E"
    {"1E bed with the egg in the box", "1E", EggInBox, at::kBed, "BOX", "searchSound", "", false},
    {"1E bed once the egg is taken", "1E", Nothing, at::kBed, "BED", "searchSound", "", false},
    {"1E tutorial beside the bed", "1E", Tutorial, {360, 1100}, "BLANK", "searchSound", "", false},
    // "1W"
    {"1W tutorial", "1W", Tutorial, at::kChest, "BLANK", "searchSound", "", false},
    {"1W sofa", "1W", Nothing, at::kSofa, "SOFA", "searchSound", "", false},
    {"1W under the sofa", "1W", Nothing, at::kUnderSofa, "UNDERSOFA", "searchSound", "", false},
    {"1W lamp", "1W", Nothing, at::kLump, "LUMP", "searchSound", "", false},
    {"1W chest", "1W", Nothing, at::kChest, "CHEST", "searchSound", "", false},
    {"1W under the chest", "1W", Nothing, at::kUnderChest, "UNDERCHEST", "searchSound", "", false},
    // "1S"
    {"1S tutorial", "1S", Tutorial, at::kCabinet, "BLANK", "searchSound", "", false},
    {"1S cabinet", "1S", Nothing, at::kCabinet, "CABINET", "searchSound", "", false},
    {"1S plants", "1S", Nothing, at::kPlants, "PLANTS", "searchSound", "", false},
    {"1S under the cabinet", "1S", Nothing, at::kUnderCabinet, "UNDERCABINET", "searchSound", "", false},
    {"1S hole", "1S", HoleOpen, at::kHole, "BLANK", "searchSound", "", true},
    {"1S moved cabinet is no close-up", "1S", HoleOpen, at::kCabinet, "BLANK", "searchSound", "", false},
    // "2N"
    {"2N dome with the egg carried", "2N", Nothing, at::kDome, "DOMEBASE", "searchSound", "", false},
    {"2N open dome", "2N", DomeOpen, at::kDome, "BLANK", "searchSound", "", true},
    // The dome's opening starts with the search sound.
    {"2N drained dome", "2N", DomeDrained, at::kDome, "BLANK", "searchSound", "", true},
    {"2N closed dome", "2N", DomeClosed, at::kDome, "BLANK", "searchSound", "", false},
    {"2N console", "2N", Nothing, at::kConsole, "CONSOLE", "searchSound", "", false},
    // "2E"
    {"2E sign stone", "2E", Nothing, at::kSignStone, "SIGNSTONE", "searchSound", "", false},
    {"2E beside door and stone", "2E", Nothing, {630, 1000}, "BLANK", "searchSound", "", false},
};

TEST(RoomViews, EachWallsRules) {
  for (const Case& k : kCases) {
    Play p;
    p.View(k.wall);
    // Setup must follow View, which resets the scene name and item mode. It writes fields without
    // composing again, so the tap itself has to read the new values.
    k.setup(p.c());
    p.Tap(k.tap);
    const G& c = p.c();
    EXPECT_EQ(c.sceneName, k.scene) << k.name;
    EXPECT_EQ(c.directionName, k.wall) << k.name;
    if (*k.sound) {
      EXPECT_TRUE(p.Played(k.sound)) << k.name;
    }
    // The comparison goes through std::string to compare text and not pointers. A row with ""
    // requires all three sounds to be silent; a row with "searchSound" requires the other two to
    // be.
    for (const char* other : {"searchSound", "lockedSound", "unlock2Sound"})
      if (std::string(other) != k.sound) {
        EXPECT_FALSE(p.Played(other)) << k.name << " " << other;
      }
    if (*k.flash) {
      EXPECT_EQ(p.Layer(1), k.flash) << k.name;
    } else {
      // Layer 1 may hold other pictures, so only a locked one is ruled out here.
      EXPECT_EQ(p.Layer(1).find("LOCKED"), std::string::npos) << k.name;
    }
    // Read straight after the tap, before a sequence has had time to finish and give input back.
    EXPECT_EQ(c.disabledUI, k.blocked) << k.name;
  }
}

TEST(RoomViews, FlashEndsWithTheViewRestored) {
  Play p;
  p.View("1N");
  p.Tap(at::kDoor);
  EXPECT_EQ(p.Layer(1), "Room/1N_LOCKED");
  EXPECT_EQ(p.Layer(0), "Room/1N");
  // The flash must be over within 0.35 seconds. It lies on layer 1 above the room on layer 0, and
  // leaves the door locked.
  p.g().Wait(0.35);
  EXPECT_EQ(p.Layer(1), "");
  EXPECT_EQ(p.c().doorOpen, G::DOOR_LOCKED);
}

TEST(RoomViews, BedLeadsToTheBoxAndStartsTheTutorial) {
  Play p;
  p.View("1E");
  G& c = p.c();
  // The saved game is past the tutorial, so the level is set back by hand to see the tap move it
  // on.
  c.tutorialLevel = G::LEFT_RIGHT;
  EggInBox(c);
  p.Tap(at::kBed);
  EXPECT_EQ(c.sceneName, "BOX");
  EXPECT_EQ(c.tutorialLevel, G::TOWARD_BOX);
  // From the box the way back is empty: the box is opened from the room.
  EXPECT_EQ(c.sceneStock1, "BLANK");
}

TEST(RoomViews, AtTutorialStartTheOtherWallsChangeNothing) {
  for (const char* wall : {"1N", "1W", "1S"}) {
    Play p;
    p.View(wall);
    G& c = p.c();
    c.tutorialLevel = G::LEFT_RIGHT;
    c.layerSprite[5]->Put("Room/MARK");  // a composition would clear it
    // Every wall also gets the spots that belong to the other walls, twelve taps in all.
    for (At spot : {at::kDoor, at::kChest, at::kCabinet, at::kPlanter}) p.Tap(spot);
    EXPECT_EQ(c.sceneName, "BLANK") << wall;
    EXPECT_EQ(c.tutorialLevel, G::LEFT_RIGHT) << wall;
    // The mark is still there, so none of the four taps composed the scene again.
    EXPECT_EQ(p.Layer(5), "Room/MARK") << wall;
  }
}

TEST(NorthDoor, SecondTapOpensItFullyAndTheSignIsRemembered) {
  Play p;
  p.View("1N");
  G& c = p.c();
  c.doorOpen = G::DOOR_OPEN;
  p.Tap(at::kDoor);
  EXPECT_EQ(c.doorOpen, G::DOOR_FULLOPEN);
  EXPECT_TRUE(p.Played("unlock2Sound"));
  // The opening tap has its own sound and does not end in the usual closing step.
  EXPECT_FALSE(p.Played("searchSound"));
  EXPECT_EQ(p.Layer(0), "Room/1N_FULLOPEN");
  EXPECT_EQ(p.store.GetInt("INT0"), G::DOOR_FULLOPEN);

  // Opening the door does not count as having seen the sign; only the tap on the sign sets the
  // flag and saves it.
  EXPECT_FALSE(c.watchDoor);
  p.Tap(at::kDoorSign);
  EXPECT_TRUE(c.watchDoor);
  EXPECT_EQ(p.store.GetText("FLAG13"), "True");
  EXPECT_EQ(p.Layer(0), "CloseUp/DOORSIGN");
}

}  // namespace
}  // namespace dome::test
