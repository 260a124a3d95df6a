// Turning, going back through the scene stock, and the navigation buttons a
// view shows.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

std::vector<std::string> Sounds(Game& g) {
  std::vector<std::string> out;
  for (const auto& e : g.Events())
    if (e.rfind("sound ", 0) == 0) out.push_back(e.substr(6));
  return out;
}

TEST(Navigation, TurningRunsTheRingAndKeepsTheRoom) {
  struct Case {
    const char* from;
    const char* right;
    const char* left;
  } cases[] = {
      {"1N", "1E", "1W"}, {"1E", "1S", "1N"}, {"1S", "1W", "1E"}, {"1W", "1N", "1S"},
      {"2N", "2E", "2W"}, {"2E", "2S", "2N"}, {"2S", "2W", "2E"}, {"2W", "2N", "2S"},
  };
  for (const Case& k : cases) {
    SavedGame s(Facing(k.from));
    s.g().Click("turnRightButton");
    EXPECT_EQ(s.c().view().Direction(), k.right) << k.from;
    s.g().Click("turnLeftButton");
    s.g().Click("turnLeftButton");
    EXPECT_EQ(s.c().view().Direction(), k.left) << k.from;
  }

  SavedGame s(Facing("2W"));
  for (const char* wall : {"2N", "2E", "2S", "2W"}) {
    s.g().Click("turnRightButton");
    EXPECT_EQ(s.c().view().Direction(), wall);
  }
}

TEST(Navigation, TurningClosesOpenedDoorsAndKeepsTheDoorOrder) {
  // Room 2: the east door's order begun, then the south door opened on a tap
  // (a tap on the south wall is no tap of the east order).
  SavedGame s(Facing("2E", "BLANK",
                     {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}, {"INT1", DOOR_UNLOCK}, {"FLAG8", "True"}}));
  const G& c = s.c();
  s.g().Do("tap 360 810\nclick turnRightButton\ntap 360 810\n");
  ASSERT_EQ(c.doors().State('S'), 2);
  s.g().ClearEvents();
  s.g().Click("turnLeftButton");
  EXPECT_EQ(c.doors().State('S'), 1);
  EXPECT_EQ(c.doors().State('E'), 0);
  // A symbol door sequence survives turning.
  EXPECT_EQ(c.TapsInHand(), 1);
  EXPECT_EQ(c.doors().Windows('E'), 1);
  EXPECT_EQ(Sounds(s.g()).front(), "searchSound");
  EXPECT_EQ(s.Layers()[0], "Room/2E_W1");
}

TEST(Navigation, ButtonsAreIgnoredWhileInputIsBlocked) {
  // The passage into room 2 blocks input for seconds.
  SavedGame s(Facing("1S", "BLANK", {{"FLAG6", "True"}, {"INT0", DOOR_FULLOPEN}}));
  const G& c = s.c();
  s.g().Tap(360, 835);
  ASSERT_TRUE(c.InputBlocked());
  s.g().ClearEvents();
  s.g().Do("click turnRightButton\nclick turnLeftButton");
  EXPECT_EQ(c.view().Direction(), "1S");
  EXPECT_FALSE(AnySound(s.g()));

  // The chest drawer opening, in a close-up.
  SavedGame t(Facing("1W", "CHEST_LOWER", {{"INT4", 6}, {"INT5", 3}}));
  t.g().Tap(360, 840);
  ASSERT_TRUE(t.c().InputBlocked());
  t.g().ClearEvents();
  t.g().Click("goBackButton");
  EXPECT_EQ(t.c().view().Scene(), "CHEST_LOWER");
  EXPECT_FALSE(AnySound(t.g()));
}

TEST(Navigation, ButtonsFollowTheView) {
  struct Case {
    bool itemMode;
    const char* scene;
    bool turns;
    bool back;
  } cases[] = {{false, "BLANK", true, false}, {false, "BED", false, true}, {true, "BLANK", false, true},
               {true, "BED", false, true}};
  for (const Case& k : cases) {
    SavedGame s(Facing("1E", k.scene));
    Game& g = s.g();
    if (k.itemMode) g.Do("click itemBox1\nclick itemBox1");  // the egg enlarged
    EXPECT_EQ(g.Button("turnRightButton")->Shown(), k.turns) << k.scene << k.itemMode;
    EXPECT_EQ(g.Button("turnLeftButton")->Shown(), k.turns) << k.scene << k.itemMode;
    EXPECT_EQ(g.Button("goBackButton")->Shown(), k.back) << k.scene << k.itemMode;
  }

  // The east panel's question hides them all; its end shows those of the view.
  SavedGame s(Facing("2E", "EASTBUTTON", {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}, {"INT1", 1}, {"FLAG8", "True"}}));
  Game& g = s.g();
  g.Tap(360, 735);
  EXPECT_FALSE(g.Button("goBackButton")->Shown());
  EXPECT_FALSE(g.Button("informationButton")->Shown());
  g.Wait(3);
  EXPECT_TRUE(g.Button("goBackButton")->Shown());
  EXPECT_FALSE(g.Button("turnRightButton")->Shown());
}

TEST(Navigation, DrawerAndCabinetGoBackSounds) {
  // The drawers opened in their order five times, then drawer UL1.
  SavedGame s(Facing("1S", "CABINET"));
  const G& c = s.c();
  s.g().Do("tap 210 567\ntap 360 670\ntap 510 715\ntap 360 775\ntap 510 862\ntap 360 670\n"
           "tap 210 567\ntap 360 670\ntap 510 715\ntap 360 775\n");
  ASSERT_EQ(c.TapsInHand(), 5);
  s.g().Tap(510, 862);  // UR2, the sixth of the order
  ASSERT_EQ(c.view().Scene(), "CABINETOPEN_UR2");
  s.g().ClearEvents();

  s.g().Click("goBackButton");
  EXPECT_EQ(c.view().Scene(), "CABINET");
  EXPECT_EQ(Sounds(s.g()), (std::vector<std::string>{"drawerOpenSound", "searchSound"}));
  EXPECT_EQ(c.TapsInHand(), 6);

  s.g().ClearEvents();
  s.g().Click("goBackButton");
  EXPECT_EQ(c.view().Scene(), "BLANK");
  EXPECT_EQ(c.view().Direction(), "1S");
  EXPECT_EQ(Sounds(s.g()), (std::vector<std::string>{"searchSound", "searchSound"}));
  // Leaving the cabinet abandons its drawer order.
  EXPECT_EQ(c.TapsInHand(), 0);
  EXPECT_TRUE(s.g().Button("turnRightButton")->Shown());
}

TEST(Navigation, TheWayBackHoldsFourCloseUps) {
  // The chest, its top, the photo: two deep. A way back of four saved with
  // the game goes back step by step, then to the room.
  SavedGame s(Facing("1W", "PHOTOFRAME",
                     {{"SCENESTOCK1", "CHEST_TOP"}, {"SCENESTOCK2", "CHEST"}, {"SCENESTOCK3", "CABINET"},
                      {"SCENESTOCK4", "PLANTS"}}));
  const G& c = s.c();
  for (const char* expected : {"CHEST_TOP", "CHEST", "CABINET", "PLANTS", "BLANK"}) {
    s.g().Click("goBackButton");
    EXPECT_EQ(c.view().Scene(), expected);
  }
  EXPECT_EQ(c.view().Stock()[0], "BLANK");
  EXPECT_EQ(c.view().Stock()[3], "BLANK");

  // A fifth step in: the oldest is lost.
  SavedGame t(Facing("1W", "CHEST", {{"SCENESTOCK1", "BED"}, {"SCENESTOCK2", "BOX"}, {"SCENESTOCK3", "CABINET"},
                                     {"SCENESTOCK4", "PLANTS"}}));
  t.g().Tap(360, 1150);  // the chest's top
  EXPECT_EQ(t.c().view().Stock()[0], "CHEST");
  EXPECT_EQ(t.c().view().Stock()[3], "CABINET");
}

TEST(Navigation, LeavingTheItemViewKeepsTheCloseUp) {
  // The photo seen through the glass, then the key half enlarged with its
  // buttons lit, and the egg selected.
  SavedGame s(Facing("1W", "PHOTOFRAME",
                     {{"SCENESTOCK1", "CHEST_TOP"}, {"GLASS", OWNED}, {"KEY1", OWNED}, {"FLAG0", "True"},
                      {"FLAG1", "True"}, {"FLAG3", "True"}, {"FLAG5", "True"}}));
  const G& c = s.c();
  s.g().Do("click itemBox2\ntap 560 850\nclick itemBox3\nclick itemBox3\nclick itemBox1");
  ASSERT_TRUE(c.view().Closer());
  ASSERT_TRUE(c.view().ItemShown());
  ASSERT_EQ(c.items().Selected(), "EGG");
  s.g().ClearEvents();

  s.g().Click("goBackButton");
  EXPECT_FALSE(c.view().ItemShown());
  EXPECT_EQ(c.view().Scene(), "PHOTOFRAME");
  EXPECT_EQ(c.view().Stock()[0], "CHEST_TOP");
  EXPECT_TRUE(c.view().Closer());  // only leaving a close-up clears it
  EXPECT_EQ(c.items().Selected(), "BLANK");
  EXPECT_EQ(c.view().ShownItem(), "BLANK");
  EXPECT_FALSE(c.items().BoxSelected(1));
  EXPECT_EQ(c.key().Buttons(), (std::array<bool, 6>{}));
  EXPECT_EQ(Sounds(s.g()), (std::vector<std::string>{"searchSound", "searchSound"}));
  EXPECT_EQ(s.Layers()[0], "CloseUp/PHOTOUP");
}

TEST(Navigation, LeavingTheEastButtonsAbandonsTheQuestion) {
  // The first question answered, the second one half answered.
  SavedGame s(Facing("2E", "BLANK", {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}, {"INT1", 1}, {"FLAG8", "True"},
                                     {"INT2", 1}, {"INT9", 3}}));
  const G& c = s.c();
  Game& g = s.g();
  g.Do("tap 360 810\ntap 360 810\ntap 360 820\n");  // the door opens; the machine; its panel
  ASSERT_EQ(c.view().Scene(), "EASTBUTTON");
  g.Do("tap 360 735\nwait 3.5\ntap 520 1100\nwait 0.25\ntap 540 560\nwait 0.25\ntap 520 1100\nwait 0.25\n"
       "tap 520 1100\nwait 0.25\ntap 540 560\nwait 4.1\n"
       "tap 360 735\nwait 4\ntap 540 560\nwait 0.25\ntap 200 1100\nwait 0.25\ntap 540 560\nwait 0.25\n");
  ASSERT_TRUE(c.east().Answering());
  ASSERT_EQ(c.east().Round(), 1);
  ASSERT_EQ(c.east().Position(), 3);
  g.Click("goBackButton");
  EXPECT_FALSE(c.east().Playing() || c.east().Answering() || c.east().ShowingResult());
  EXPECT_EQ(c.TapsInHand(), 0);
  EXPECT_EQ(c.east().Answer(), "0");
  EXPECT_EQ(c.east().Round(), 0);
  EXPECT_EQ(c.east().Position(), 0);
  EXPECT_EQ(c.east().WrongPresses(), 3);  // wrong presses stay counted for the game
  EXPECT_TRUE(c.ButtonsShown());
  EXPECT_TRUE(g.Button("itemBox1")->Shown());
}

TEST(Navigation, ReturningToARoomClosesDoorsAndClearsWindows) {
  // The east door's order begun (windows lit on the east and west doors),
  // then the south door opened and its machine entered.
  SavedGame s(Facing("2E", "BLANK", {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}, {"INT1", 1}, {"FLAG8", "True"}}));
  const G& c = s.c();
  s.g().Do("tap 360 810\nclick turnLeftButton\nclick turnLeftButton\ntap 360 810\nclick turnLeftButton\n"
           "wait 0.35\ntap 360 810\ntap 360 810\n");
  ASSERT_EQ(c.view().Scene(), "SOUTHMACHINE");
  ASSERT_EQ(c.doors().State('S'), 2);
  ASSERT_GT(c.doors().Windows('E') + c.doors().Windows('W'), 0);
  s.g().Click("goBackButton");
  EXPECT_EQ(c.doors().State('S'), 1);
  EXPECT_EQ(c.doors().State('W'), 0);
  EXPECT_EQ(c.doors().Windows('E') + c.doors().Windows('W') + c.doors().Windows('S'), 0);
  EXPECT_EQ(s.Layers()[0], "Room/2S_W4");
}

TEST(Navigation, ADueLampTakesOverTheReturn) {
  struct Case {
    bool cir, tri, squ;
    int lampsBefore;
    int lampsAfter;  // equal to lampsBefore when no lamp is due
  } cases[] = {
      {true, false, false, 0, 1}, {true, true, true, 1, 2}, {true, true, true, 2, 3},
      {true, false, false, 1, 1},
  };
  for (const Case& k : cases) {
    auto flag = [](bool on) { return on ? "True" : "False"; };
    SavedGame s(Facing("2W", "WESTMACHINE",
                       {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}, {"FLAG8", flag(k.cir)}, {"FLAG9", flag(k.tri)},
                        {"FLAG10", flag(k.squ)}, {"INT7", k.lampsBefore}}));
    const G& c = s.c();
    s.g().Click("goBackButton");
    bool lit = k.lampsAfter != k.lampsBefore;
    EXPECT_EQ(c.dome().LampsLit(), k.lampsAfter) << k.lampsBefore;
    EXPECT_EQ(c.view().Scene(), "BLANK");
    // Only the first sound when the lamp sequence takes over the return.
    EXPECT_EQ(s.Count("sound searchSound"), lit ? 1 : 2) << k.lampsBefore;
  }
}

}  // namespace
}  // namespace dome::test
