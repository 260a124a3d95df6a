// The close-up chain: the box and its tutorial steps, the cabinet drawers and
// their order, the chest with its dials, faces and drawers, the photo, the
// dome base, and the ways into the machines of room 2.
#include <stdexcept>
#include <string>
#include <vector>

#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// ---- the box ----

TEST(Box, TutorialSteps) {
  struct Case {
    const char* name;
    int level;
    bool japanese;
    // Reach() stops at SELECT_REDKEY with the key selected, so false needs the extra clicks in the
    // loop below. The other levels ignore this field.
    bool keySelected;  // at SELECT_REDKEY: still, or dropped by enlarging it
    At tap;
    int levelAfter;
    // An empty text means that no sound is checked. The unlocking sound of the opened box is
    // covered by the next test.
    const char* sound;
  };
  const Case cases[] = {
      {"red key taken", TOWARD_BOX, false, false, at::kRedKey, GET_REDKEY, "getItemSound"},
      {"box opened with the red key", SELECT_REDKEY, false, true, at::kBox, BOX_OPEN, ""},
      {"box still locked", SELECT_REDKEY, false, false, at::kBox, SELECT_REDKEY, "lockedSound"},
      {"hint dismissed in Japanese", HINT_MODE, true, false, at::kBox, GO_DIRECTION, "searchSound"},
      {"hint stays in English", HINT_MODE, false, false, at::kBox, HINT_MODE, "searchSound"},
      {"egg taken", BOX_OPEN, false, false, at::kBox, BOX_OPEN, "getItemSound"},
  };
  for (const Case& k : cases) {
    // Each case plays a new game from the start, since Reach() can only move the level forward.
    NewGame t(k.japanese);
    t.Reach(k.level);
    if (k.level == SELECT_REDKEY && !k.keySelected) {
      // The key is already selected, so this click on its box enlarges it and drops the selection.
      // Going back then leaves the item view at the same level, and the events are cleared so that
      // only the sounds of the tap under test are counted.
      t.Click("REDKEY");  // enlarged, the selection dropped
      t.g().Click("goBackButton");
      t.g().ClearEvents();
    }
    t.g().Tap(k.tap.x, k.tap.y);
    EXPECT_EQ(t.Level(), k.levelAfter) << k.name;
    if (*k.sound) {
      EXPECT_TRUE(t.g().Traced(std::string("sound ") + k.sound)) << k.name;
    }
  }
}

TEST(Box, RedKeyOpensItAndTheEggComesNext) {
  NewGame t;
  t.Reach(SELECT_REDKEY);
  const G& c = t.c();
  ASSERT_EQ(c.items().Selected(), "REDKEY");
  t.g().Tap(at::kBox.x, at::kBox.y);
  EXPECT_TRUE(c.InputBlocked());
  EXPECT_TRUE(t.g().Traced("sound unlockSound"));
  // The opening runs with input blocked, so the tap for the egg has to come after it. That tap
  // lands on the same spot as the first one: what it does depends on the state of the box, not on
  // the place.
  t.g().Wait(1);
  EXPECT_TRUE(c.bedAndBox().BoxOpen());
  EXPECT_EQ(c.items().Status("REDKEY"), DISPOSED);
  EXPECT_TRUE(t.g().Shows("picture layer0 CloseUp/BOX_OPEN_EGG"));

  t.g().Tap(at::kBox.x, at::kBox.y);
  EXPECT_EQ(c.items().Status("EGG"), OWNED);
  EXPECT_TRUE(c.view().ItemShown());
  EXPECT_EQ(c.view().ShownItem(), "EGG");
}

TEST(Box, LockedFlashAndNothingLeftToTake) {
  // A save whose box was never opened (hand-edited: the tutorial opens it).
  Play p(Facing("1E", "BOX", {{"FLAG7", "False"}, {"REDKEY", OWNED}}));
  // The key is owned but not selected, which is why the box stays locked. The refusal is a picture
  // on layer 1 and leaves input free.
  p.Tap(at::kBox);
  EXPECT_TRUE(p.Played("lockedSound"));
  EXPECT_EQ(p.Layer(1), "CloseUp/BOX_LOCKED");
  EXPECT_FALSE(p.c().InputBlocked());

  // Opened and emptied: the box and the red key's place only close the tap.
  Play q(Facing("1E", "BOX"));
  for (At spot : {at::kBox, at::kRedKey}) {
    // Cleared for each spot, so that the second one has to make its own search sound.
    q.g().ClearEvents();
    q.Tap(spot);
    EXPECT_TRUE(q.Played("searchSound"));
    EXPECT_FALSE(q.Played("getItemSound"));
    EXPECT_FALSE(q.c().view().ItemShown());
  }
}

// ---- the cabinet ----

struct DrawerSpot {
  // Also the ending of the scene name: drawer "UL1" opens the view "CABINETOPEN_UL1".
  const char* name;
  At open;
  // A point on the drawer's front as drawn in its open view, not in the cabinet view. The drawers
  // ending in 1 close at height 775, those ending in 2 at 670.
  At close;
};
constexpr At kUpperClose{360, 775}, kLowerClose{360, 670};
const DrawerSpot kDrawers[] = {
    {"UL1", {210, 1000}, kUpperClose}, {"UL2", {210, 862}, kLowerClose},  {"LL1", {210, 715}, kUpperClose},
    {"LL2", {210, 567}, kLowerClose},  {"UR1", {510, 1000}, kUpperClose}, {"UR2", {510, 862}, kLowerClose},
    {"LR1", {510, 715}, kUpperClose},  {"LR2", {510, 567}, kLowerClose},
};

// The result refers into kDrawers, which lives as long as the program, so callers may keep the
// reference. A misspelt name throws and fails the test instead of tapping some other place.
const DrawerSpot& Drawer(const std::string& name) {
  for (const DrawerSpot& d : kDrawers)
    if (name == d.name) return d;
  throw std::runtime_error("no drawer " + name);
}

// Opens and closes drawers of "CABINET" by name; the count after each opening.
std::vector<int> OpenDrawers(Play& p, const std::vector<std::string>& names, bool closeLast = true) {
  std::vector<int> counts;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const DrawerSpot& d = Drawer(names[i]);
    p.Tap(d.open);
    // These are EXPECT checks because the function returns a value, and gtest's ASSERT macros work
    // only in functions returning void. After a failure the remaining taps still run.
    EXPECT_EQ(p.c().view().Scene(), "CABINETOPEN_" + names[i]);
    EXPECT_EQ(p.c().view().Stock()[0], "CABINET");
    // Read while the drawer is still open: it is the opening that counts, and closing it must not
    // be needed for the step.
    counts.push_back(p.c().TapsInHand());
    // With closeLast false the last drawer stays open. The eighth opening needs this when it moves
    // the cabinet, because input is blocked from then on.
    if (i + 1 < names.size() || closeLast) {
      p.Tap(d.close);
      EXPECT_EQ(p.c().view().Scene(), "CABINET") << names[i];
    }
  }
  return counts;
}

// The opening order that moves the cabinet: LL2, LR1, UR2 twice, then LR1, UR2 once more. LL2 is
// the first step, so a wrong LL2 starts a new count instead of clearing it.
const std::vector<std::string> kOrder = {"LL2", "LR1", "UR2", "LL2", "LR1", "UR2", "LR1", "UR2"};

TEST(CabinetDrawers, EveryDrawerOpensAndClosesOnItsFront) {
  Play p(Facing("1S", "CABINET"));
  for (const DrawerSpot& d : kDrawers) {
    // One game runs through all the drawers, so each round relies on the one before having closed
    // its drawer and returned to "CABINET".
    p.g().ClearEvents();
    p.Tap(d.open);
    EXPECT_EQ(p.c().view().Scene(), std::string("CABINETOPEN_") + d.name);
    EXPECT_TRUE(p.Played("drawerOpenSound")) << d.name;
    EXPECT_FALSE(p.Played("searchSound")) << d.name;
    // The other front does nothing.
    p.Tap(d.close.y == kUpperClose.y ? At{360, 640} : At{650, 820});
    EXPECT_EQ(p.c().view().Scene(), std::string("CABINETOPEN_") + d.name);
    // Opening and closing share one sound, so the sound of the opening has to be cleared before
    // the closing is checked.
    p.g().ClearEvents();
    p.Tap(d.close);
    EXPECT_EQ(p.c().view().Scene(), "CABINET") << d.name;
    EXPECT_TRUE(p.Played("drawerOpenSound")) << d.name;
    // Closing leaves no way back into the drawer: back from the cabinet is the room.
    EXPECT_EQ(p.c().view().Stock()[0], "BLANK") << d.name;
  }
}

TEST(CabinetDrawers, CountOfTheOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> drawers;
    // The expected count after each opening. A wrong drawer gives 0, except LL2, which gives 1. In
    // LL2, LR1, LL2, LR1 the third step should have been UR2; LL2 restarts the count at 1 and LR1
    // makes it 2.
    std::vector<int> counts;
  };
  const Case cases[] = {
      {"the whole order", kOrder, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"UL1 out of turn", {"LL2", "LR1", "UR2", "UL1"}, {1, 2, 3, 0}},
      {"LL2 out of turn is a first step", {"LL2", "LR1", "LL2", "LR1"}, {1, 2, 1, 2}},
      {"UR2 first", {"UR2", "LL2"}, {0, 1}},
      {"LR1 out of turn", {"LL2", "LR1", "LR1"}, {1, 2, 0}},
      {"after eight without the door",
       {"LL2", "LR1", "UR2", "LL2", "LR1", "UR2", "LR1", "UR2", "LR1"},
       {1, 2, 3, 4, 5, 6, 7, 8, 0}},
  };
  for (const Case& k : cases) {
    Play p(Facing("1S", "CABINET", {{"INT0", DOOR_OPEN}}));  // not fully open: the cabinet stays
    EXPECT_EQ(OpenDrawers(p, k.drawers), k.counts) << k.name;
    EXPECT_FALSE(p.c().InputBlocked()) << k.name;
    EXPECT_FALSE(p.c().cabinet().Moved()) << k.name;
  }
}

TEST(CabinetDrawers, EighthOpeningMovesTheCabinetOnceTheDoorIsFullyOpen) {
  Play p(Facing("1S", "CABINET", {{"INT0", DOOR_FULLOPEN}, {"KEY", DISPOSED}}));
  // The last drawer is left open. Its picture stays on layer 0 while the move blocks input, and
  // after the wait the player is back in the room with the count cleared.
  OpenDrawers(p, kOrder, false);
  EXPECT_EQ(p.Layer(0), "CloseUp/CABINETOPEN_UR2_KEY");
  EXPECT_TRUE(p.c().InputBlocked());
  p.g().Wait(4.1);
  EXPECT_TRUE(p.c().cabinet().Moved());
  EXPECT_EQ(p.c().view().Scene(), "BLANK");
  EXPECT_EQ(p.c().TapsInHand(), 0);
}

TEST(CabinetDrawers, FirstKeyHalfAndTheCabinetsOtherParts) {
  Play p(Facing("1S", "CABINET"));
  p.Tap(Drawer("UR2").open);
  p.Tap({360, 835});  // the key half in the drawer
  EXPECT_EQ(p.c().items().Status("KEY1"), OWNED);
  EXPECT_EQ(p.c().view().ShownItem(), "KEY1");

  struct Case {
    At tap;
    const char* scene;
  };
  // Both taps lead one view deeper, with "CABINET" as the way back. Each needs its own game,
  // because the first tap leaves the cabinet view.
  for (Case k : {Case{{360, 1165}, "PLANTS"}, Case{{360, 450}, "UNDERCABINET"}}) {
    Play q(Facing("1S", "CABINET"));
    q.Tap(k.tap);
    EXPECT_EQ(q.c().view().Scene(), k.scene);
    EXPECT_EQ(q.c().view().Stock()[0], "CABINET");
    EXPECT_TRUE(q.Played("searchSound"));
  }
}

// ---- the chest ----

constexpr At kKnob{360, 840};

TEST(ChestDials, TurnRoundAndOpenTheirDrawers) {
  Play p(Facing("1W", "CHEST_UPPER"));
  const G& c = p.c();
  // A dial has the twelve positions 0 to 11. Eleven taps bring it from 0 to 11, and the next one
  // wraps it to 0. The lower dial must not move along.
  for (int i = 1; i <= 11; ++i) p.Tap(kKnob);
  EXPECT_EQ(c.chest().UpperDial(), 11);
  EXPECT_EQ(p.Layer(2), "CloseUp/CHEST_UPPER11");
  p.Tap(kKnob);
  EXPECT_EQ(c.chest().UpperDial(), 0);
  EXPECT_EQ(c.chest().LowerDial(), 0);

  struct Case {
    // The positions before the tap. A drawer opens when the turn lands on its pair, whichever dial
    // completes it: 4/8 with the upper dial turned and 5/7 with the lower one turned both become
    // 5/8. From 6/4 a turn of the lower dial gives 6/5, which is just a click.
    int upper, lower;
    const char* face;   // the dial turned
    const char* opens;  // "" for a click
  };
  const Case cases[] = {
      {4, 8, "CHEST_UPPER", "CHESTOPEN_LOWER"},  // 5 / 8
      {5, 7, "CHEST_LOWER", "CHESTOPEN_LOWER"},
      {5, 4, "CHEST_UPPER", "CHESTOPEN_UPPER"},  // 6 / 4
      {6, 3, "CHEST_LOWER", "CHESTOPEN_UPPER"},
      {4, 4, "CHEST_UPPER", ""},
      {6, 4, "CHEST_LOWER", ""},
      {11, 4, "CHEST_UPPER", ""},
      {40, 4, "CHEST_UPPER", ""},  // a saved dial outside its range loads as 0
  };
  for (const Case& k : cases) {
    Play q(Facing("1W", k.face, {{"INT4", k.upper}, {"INT5", k.lower}}));
    q.Tap(kKnob);
    if (*k.opens) {
      EXPECT_FALSE(q.Played("clickSound")) << k.upper << "/" << k.lower;
      EXPECT_TRUE(q.c().InputBlocked()) << k.upper << "/" << k.lower;
      // The drawer's view appears at the end of a sequence that blocks input. By then both dials
      // are back at 0, so the pair has to be set again for another opening.
      q.g().Wait(2);
      EXPECT_EQ(q.c().view().Scene(), k.opens) << k.upper << "/" << k.lower;
      EXPECT_EQ(q.c().chest().UpperDial(), 0);
      EXPECT_EQ(q.c().chest().LowerDial(), 0);
    } else {
      EXPECT_TRUE(q.Played("clickSound")) << k.upper << "/" << k.lower;
      EXPECT_EQ(q.c().view().Scene(), k.face);
      int turned = std::string(k.face) == "CHEST_UPPER" ? q.c().chest().UpperDial() : q.c().chest().LowerDial();
      int before = std::string(k.face) == "CHEST_UPPER" ? k.upper : k.lower;
      // Follows what loading does to a value out of range: 40 becomes 0, so one turn is expected
      // to give 1. A dial at 11 is in range and wraps to 0 instead.
      if (before > 11) before = 0;
      EXPECT_EQ(turned, before >= 11 ? 0 : before + 1) << k.upper << "/" << k.lower;
    }
  }
}

TEST(Chest, FacesAndTheWayBack) {
  struct Case {
    const char* scene;
    At tap;
    const char* after;
    const char* wayBack;  // sceneStock1 afterwards
  };
  // The four ways in from "CHEST", and the one to the photo, put the view being left on the way
  // back. Moves between neighbouring faces replace the view and add nothing, so the way back stays
  // "BLANK" as Facing() set it.
  const Case cases[] = {
      {"CHEST", {360, 905}, "CHEST_UPPER", "CHEST"},       {"CHEST", {360, 675}, "CHEST_LOWER", "CHEST"},
      {"CHEST", {360, 480}, "UNDERCHEST", "CHEST"},        {"CHEST", {360, 1150}, "CHEST_TOP", "CHEST"},
      {"CHEST_UPPER", {360, 460}, "CHEST_LOWER", "BLANK"}, {"CHEST_LOWER", {360, 1220}, "CHEST_UPPER", "BLANK"},
      {"UNDERCHEST", {360, 1100}, "CHEST_LOWER", "BLANK"}, {"CHEST_TOP", {175, 795}, "PHOTOFRAME", "CHEST_TOP"},
      {"CHEST_TOP", {360, 500}, "CHEST_UPPER", "BLANK"},
  };
  for (const Case& k : cases) {
    Play p(Facing("1W", k.scene));
    p.Tap(k.tap);
    EXPECT_EQ(p.c().view().Scene(), k.after) << k.scene;
    EXPECT_EQ(p.c().view().Stock()[0], k.wayBack) << k.scene;
    EXPECT_TRUE(p.Played("searchSound")) << k.scene;
  }
}

TEST(Chest, DrawersGiveTheirItemsOnceAndClose) {
  struct Case {
    const char* scene;
    At get;
    const char* itemName;
    At close;
  };
  for (Case k : {Case{"CHESTOPEN_UPPER", {360, 950}, "GLASS", {360, 765}},
                 Case{"CHESTOPEN_LOWER", {360, 785}, "KEY2", {360, 610}}}) {
    // Facing() appends these seeds after its own blank ones and Apply() sets them in order, so
    // this value wins. Closing the drawer returns to "CHEST" and takes it off the way back, which
    // leaves "BLANK".
    Play p(Facing("1W", k.scene, {{"SCENESTOCK1", "CHEST"}}));
    p.Tap(k.get);
    EXPECT_EQ(p.c().items().Status(k.itemName), OWNED) << k.scene;
    EXPECT_TRUE(p.Played("getItemSound")) << k.scene;
    // The item just taken is shown enlarged. Going back leaves that item view but keeps the
    // drawer's view, so the second tap meets the empty drawer.
    p.g().Click("goBackButton");
    p.g().ClearEvents();
    p.Tap(k.get);  // already taken
    EXPECT_FALSE(p.c().view().ItemShown()) << k.scene;
    EXPECT_TRUE(p.Played("searchSound")) << k.scene;
    p.Tap(k.close);
    EXPECT_EQ(p.c().view().Scene(), "CHEST") << k.scene;
    EXPECT_TRUE(p.Played("drawerOpenSound")) << k.scene;
    EXPECT_EQ(p.c().view().Stock()[0], "BLANK") << k.scene;
  }
}

TEST(PhotoFrame, SeenThroughTheGlassOnly) {
  constexpr At kPhoto{560, 850};
  Play p(Facing("1W", "PHOTOFRAME", {{"GLASS", OWNED}}));
  const G& c = p.c();
  p.Tap(kPhoto);  // nothing selected
  EXPECT_FALSE(c.view().Closer());
  EXPECT_FALSE(c.chest().PhotoSeen());

  p.Select("GLASS");
  p.Tap(kPhoto);
  EXPECT_TRUE(c.view().Closer());
  EXPECT_TRUE(c.chest().PhotoSeen());
  // The store already holds the flag right after the tap, without quitting the game.
  EXPECT_EQ(p.store.GetText("FLAG12"), "True");
  EXPECT_EQ(p.Layer(0), "CloseUp/PHOTOUP");
  p.Tap(kPhoto);  // the glass is still selected: put away again
  EXPECT_FALSE(c.view().Closer());
  p.Tap(kPhoto);
  EXPECT_TRUE(c.view().Closer());
  p.Tap({200, 600});  // anywhere else on the picture
  EXPECT_FALSE(c.view().Closer());
  // Putting the glass away ends the closer view, but that the photo was seen is remembered.
  EXPECT_TRUE(c.chest().PhotoSeen());
}

// The tap area holds the whole key head drawn in the photo (515 .. 612 by
// 823 .. 877), with a finger's margin round it.
TEST(PhotoFrame, TheWholeDrawnHeadTakesTheGlass) {
  struct Case {
    At at;
    bool closer;
  };
  // The last two cases lie just past the margin. They place the left edge between 485 and 495 and
  // the upper edge between 915 and 925.
  const Case cases[] = {
      {{515, 850}, true}, {{612, 850}, true}, {{560, 823}, true}, {{560, 877}, true},
      {{495, 785}, true}, {{625, 915}, true}, {{485, 850}, false}, {{560, 925}, false},
  };
  for (const Case& k : cases) {
    Play p(Facing("1W", "PHOTOFRAME", {{"GLASS", OWNED}}));
    p.Select("GLASS");
    p.Tap(k.at);
    EXPECT_EQ(p.c().view().Closer(), k.closer) << k.at.x << "," << k.at.y;
  }
}

TEST(Bed, PillowLiftsAndGoesBack) {
  Play p(Facing("1E", "BED"));
  p.Tap({110, 885});
  EXPECT_TRUE(p.c().view().Closer());
  EXPECT_EQ(p.Layer(0), "CloseUp/BED_UP");
  // The same spot lifts the pillow and puts it back, using the Closer() state that the photo uses
  // too.
  p.Tap({110, 885});
  EXPECT_FALSE(p.c().view().Closer());
}

// ---- room 2 ----

TEST(DomeBase, EggLaidOnlyWhenSelected) {
  constexpr At kEggPoint{360, 835};
  Play p(Facing("2N", "DOMEBASE"));
  const G& c = p.c();
  // Owning the egg is not enough: without a selection the tap changes neither the egg nor the
  // dome. Laying it uses the egg up, so its selection must be gone as well.
  p.Tap(kEggPoint);
  EXPECT_EQ(c.items().Status("EGG"), OWNED);
  EXPECT_EQ(c.dome().State(), BEGINNING);

  p.Select("EGG");
  p.Tap(kEggPoint);
  EXPECT_EQ(c.items().Status("EGG"), DISPOSED);
  EXPECT_EQ(c.dome().State(), PUT_EGG);
  EXPECT_TRUE(p.Played("dropSound"));
  EXPECT_TRUE(c.InputBlocked());  // the sign stone sequence runs
  EXPECT_EQ(c.items().Selected(), "BLANK");
}

TEST(MachineWays, EnteredWithoutActingOnTheSameRelease) {
  struct Case {
    const char* wall;
    const char* scene;
    At tap;
    const char* after;
    // Entering a part from the machine view stores the machine as the way back. Moving between the
    // parts stores nothing, so the seeded "BLANK" remains.
    const char* wayBack;
  };
  const Case cases[] = {
      // Each tap also lies on a button, cell or switch of the view it opens.
      {"2E", "EASTMACHINE", {540, 560}, "EASTBUTTON", "EASTMACHINE"},
      {"2W", "WESTMACHINE", {130, 1015}, "MATRIX", "WESTMACHINE"},
      {"2S", "SOUTHMACHINE", {360, 745}, "SOUTHBUTTON", "SOUTHMACHINE"},
      {"2S", "SOUTHMACHINE", {360, 1000}, "SOUTHLEVER", "SOUTHMACHINE"},
      {"2S", "SOUTHMACHINE", {360, 500}, "SOUTHBOTTOM", "SOUTHMACHINE"},
      {"2S", "SOUTHMACHINE", {620, 500}, "SOUTHBOTTOM_R", "SOUTHMACHINE"},
      {"2S", "SOUTHMACHINE", {100, 500}, "SOUTHBOTTOM_L", "SOUTHMACHINE"},
      {"2S", "SOUTHBUTTON", {360, 1190}, "SOUTHLEVER", "BLANK"},
      {"2S", "SOUTHBUTTON", {360, 450}, "SOUTHBOTTOM", "BLANK"},
      {"2S", "SOUTHLEVER", {360, 450}, "SOUTHBUTTON", "BLANK"},
      {"2S", "SOUTHBOTTOM", {360, 1230}, "SOUTHBUTTON", "BLANK"},
      {"2S", "SOUTHBOTTOM", {660, 800}, "SOUTHBOTTOM_R", "BLANK"},
      {"2S", "SOUTHBOTTOM", {60, 800}, "SOUTHBOTTOM_L", "BLANK"},
      {"2S", "SOUTHBOTTOM_R", {60, 800}, "SOUTHBOTTOM", "BLANK"},
      {"2S", "SOUTHBOTTOM_L", {660, 800}, "SOUTHBOTTOM", "BLANK"},
      {"2S", "SOUTHBOTTOM_R", {660, 800}, "SOUTHBOTTOM_R", "BLANK"},
  };
  for (const Case& k : cases) {
    Play p(Facing(k.wall, k.scene));
    p.Tap(k.tap);
    const G& c = p.c();
    EXPECT_EQ(c.view().Scene(), k.after) << k.scene << " to " << k.after;
    EXPECT_EQ(c.view().Stock()[0], k.wayBack) << k.scene << " to " << k.after;
    EXPECT_TRUE(p.Played("searchSound")) << k.scene << " to " << k.after;
    EXPECT_FALSE(c.InputBlocked()) << k.scene << " to " << k.after;
    // The release that opened the view must not reach the view's own controls: no switch pressed,
    // no question begun, no sign sound and no item gained.
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(c.south().Pressed(i)) << k.scene << " to " << k.after;
    EXPECT_FALSE(c.east().Playing() || c.east().Answering() || c.east().ShowingResult()) << k.scene << " to " << k.after;
    EXPECT_FALSE(p.Played("sign3Sound")) << k.scene << " to " << k.after;
    EXPECT_EQ(c.items().Status("SQU"), ORIGIN) << k.scene << " to " << k.after;
  }
}

TEST(CloseUps, WithoutRulesOnlyCloseTheTap) {
  for (const char* scene :
       {"DOORSIGN", "PLANTER", "SOFA", "UNDERSOFA", "LUMP", "UNDERCABINET", "PLANTS", "SIGNSTONE", "METER1"}) {
    Play p(Facing("1W", scene));
    p.Tap({360, 800});
    EXPECT_EQ(p.c().view().Scene(), scene);
    EXPECT_TRUE(p.Played("searchSound")) << scene;
    // Without clearing, the search sound of the first tap would still be found after the tap below
    // the picture, which has to stay silent.
    p.g().ClearEvents();
    p.Tap(at::kBelowPicture);
    EXPECT_FALSE(p.Played("searchSound")) << scene;
  }
}

}  // namespace
}  // namespace dome::test
