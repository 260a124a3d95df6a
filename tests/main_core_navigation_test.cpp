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
  SavedGame s;
  G& c = s.c();
  for (const Case& k : cases) {
    c.directionName = k.from;
    s.g().Click("turnRightButton");
    EXPECT_EQ(c.directionName, k.right) << k.from;
    c.directionName = k.from;
    s.g().Click("turnLeftButton");
    EXPECT_EQ(c.directionName, k.left) << k.from;
  }

  c.directionName = "2W";
  for (const char* wall : {"2N", "2E", "2S", "2W"}) {
    s.g().Click("turnRightButton");
    EXPECT_EQ(c.directionName, wall);
  }
}

TEST(Navigation, TurningClosesOpenedDoorsAndClearsTheLook) {
  SavedGame s;
  G& c = s.c();
  c.directionName = "2E";
  c.eastDoorOpen = 2;
  c.westDoorOpen = 1;
  c.southDoorOpen = 2;
  c.sceneLook = true;
  c.gimmickTrigger = 3;
  c.eastWindow = 2;
  s.g().Click("turnLeftButton");
  EXPECT_EQ(c.eastDoorOpen, 1);
  EXPECT_EQ(c.westDoorOpen, 1);
  EXPECT_EQ(c.southDoorOpen, 1);
  EXPECT_FALSE(c.sceneLook);
  // A symbol door sequence survives turning.
  EXPECT_EQ(c.gimmickTrigger, 3);
  EXPECT_EQ(c.eastWindow, 2);
  EXPECT_EQ(Sounds(s.g()).front(), "searchSound");
  EXPECT_EQ(s.Layers()[0], "Room/2N");
}

TEST(Navigation, ButtonsAreIgnoredWhileInputIsBlocked) {
  SavedGame s;
  G& c = s.c();
  c.disabledUI = true;
  c.sceneName = "CABINET";
  c.OnGoBackButtonClicked();
  c.sceneName = "BLANK";
  c.OnTurnRightButtonClicked();
  c.OnTurnLeftButtonClicked();
  EXPECT_EQ(c.directionName, "1E");
  EXPECT_TRUE(s.g().Events().empty());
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
    SavedGame s;
    G& c = s.c();
    c.SwitchButtons(false);  // a composition shows the buttons of its view again
    c.itemMode = k.itemMode;
    c.currentItemName = "EGG";
    c.sceneName = k.scene;
    c.SetScene();
    EXPECT_EQ(c.turnRightButton->Shown(), k.turns) << k.scene << k.itemMode;
    EXPECT_EQ(c.turnLeftButton->Shown(), k.turns) << k.scene << k.itemMode;
    EXPECT_EQ(c.goBackButton->Shown(), k.back) << k.scene << k.itemMode;
  }
}

TEST(Navigation, DrawerAndCabinetGoBackSounds) {
  SavedGame s;
  G& c = s.c();
  c.directionName = "1S";
  c.sceneName = "CABINET";
  c.gimmickTrigger = 5;
  c.SceneStock();
  c.sceneName = "CABINETOPEN_UL1";
  c.SetScene();
  s.g().ClearEvents();

  s.g().Click("goBackButton");
  EXPECT_EQ(c.sceneName, "CABINET");
  EXPECT_EQ(Sounds(s.g()), (std::vector<std::string>{"drawerOpenSound", "searchSound"}));
  EXPECT_EQ(c.gimmickTrigger, 5);

  s.g().ClearEvents();
  s.g().Click("goBackButton");
  EXPECT_EQ(c.sceneName, "BLANK");
  EXPECT_EQ(c.directionName, "1S");
  EXPECT_EQ(Sounds(s.g()), (std::vector<std::string>{"searchSound", "searchSound"}));
  // Leaving the cabinet abandons its drawer order.
  EXPECT_EQ(c.gimmickTrigger, 0);
  EXPECT_TRUE(c.turnRightButton->Shown());
}

TEST(Navigation, SixNestedCloseUpsLoseTheFirst) {
  SavedGame s;
  G& c = s.c();
  const char* chain[] = {"C1", "C2", "C3", "C4", "C5", "C6"};
  c.sceneName = chain[0];
  for (int i = 1; i < 6; ++i) {
    c.SceneStock();
    c.sceneName = chain[i];
  }
  c.SetScene();
  for (const char* expected : {"C5", "C4", "C3", "C2", "BLANK"}) {
    c.OnGoBackButtonClicked();
    EXPECT_EQ(c.sceneName, expected);
  }
  EXPECT_EQ(c.sceneStock1, "BLANK");
  EXPECT_EQ(c.sceneStock4, "BLANK");

  c.sceneStock1 = c.sceneStock2 = c.sceneStock3 = c.sceneStock4 = "X";
  c.ClearSceneStock();
  for (const std::string* e : {&c.sceneStock1, &c.sceneStock2, &c.sceneStock3, &c.sceneStock4})
    EXPECT_EQ(*e, "BLANK");
}

TEST(Navigation, LeavingTheItemViewKeepsTheCloseUp) {
  SavedGame s;
  G& c = s.c();
  c.sceneName = "CHEST_TOP";
  c.SceneStock();
  c.sceneName = "PHOTOFRAME";
  c.sceneLook = true;
  c.itemMode = true;
  c.currentItemName = "KEY1";
  c.hotItemName = "EGG";
  c.itemBox[0].isSelected = true;
  c.keyBtn = {true, true, false, true, false, true};
  c.SetScene();
  s.g().ClearEvents();

  s.g().Click("goBackButton");
  EXPECT_FALSE(c.itemMode);
  EXPECT_EQ(c.sceneName, "PHOTOFRAME");
  EXPECT_EQ(c.sceneStock1, "CHEST_TOP");
  EXPECT_TRUE(c.sceneLook);  // only leaving a close-up clears it
  EXPECT_EQ(c.hotItemName, "BLANK");
  EXPECT_EQ(c.currentItemName, "BLANK");
  EXPECT_FALSE(c.itemBox[0].isSelected);
  for (bool b : c.keyBtn) EXPECT_FALSE(b);
  EXPECT_EQ(Sounds(s.g()), (std::vector<std::string>{"searchSound", "searchSound"}));
  EXPECT_EQ(s.Layers()[0], "CloseUp/PHOTOUP");
}

TEST(Navigation, LeavingTheEastButtonsAbandonsTheQuestion) {
  SavedGame s;
  G& c = s.c();
  c.directionName = "2E";
  c.sceneName = "EASTBUTTON";
  c.east.nowQuestion = c.east.nowAnswer = c.east.nowResult = true;
  c.gimmickTrigger = 4;
  c.east.nowPBM = G::PBM_LIST3;
  c.east.nowPBMNum = 2;
  c.east.nowPBMButton = 5;
  c.east.eastCount = 3;
  c.num0 = 3;
  c.SwitchButtons(false);
  c.OnGoBackButtonClicked();
  EXPECT_FALSE(c.east.nowQuestion || c.east.nowAnswer || c.east.nowResult);
  EXPECT_EQ(c.gimmickTrigger, 0);
  EXPECT_EQ(c.east.nowPBM, "0");
  EXPECT_EQ(c.east.nowPBMNum, 0);
  EXPECT_EQ(c.east.nowPBMButton, 0);
  EXPECT_EQ(c.east.eastCount, 3);  // wrong presses stay counted for the game
  EXPECT_EQ(c.num0, 0);
  EXPECT_TRUE(c.buttonStat);
  EXPECT_TRUE(c.itemBox[0].button->Shown());
}

TEST(Navigation, ReturningToARoomClosesDoorsAndClearsWindows) {
  SavedGame s;
  G& c = s.c();
  c.directionName = "2S";
  c.sceneName = "SOUTHMACHINE";
  c.southDoorOpen = 2;
  c.eastDoorOpen = 2;
  c.westDoorOpen = 0;
  c.eastWindow = 1, c.westWindow = 2, c.southWindow = 3;
  c.OnGoBackButtonClicked();
  EXPECT_EQ(c.southDoorOpen, 1);
  EXPECT_EQ(c.eastDoorOpen, 1);
  EXPECT_EQ(c.westDoorOpen, 0);
  EXPECT_EQ(c.eastWindow + c.westWindow + c.southWindow, 0);
  EXPECT_EQ(s.Layers()[0], "Room/2S_W4");
}

TEST(Navigation, ADueLampTakesOverTheReturn) {
  struct Case {
    bool cir, tri, squ;
    int lumpBefore;
    int lumpAfter;  // equal to lumpBefore when no lamp is due
  } cases[] = {
      {true, false, false, 0, 1}, {true, true, true, 1, 2}, {true, true, true, 2, 3},
      {false, true, true, 0, 0},  // the lamps light in their order
      {true, false, false, 1, 1},
  };
  for (const Case& k : cases) {
    SavedGame s;
    G& c = s.c();
    c.directionName = "2W";
    c.sceneName = "WESTMACHINE";
    c.dome.domeStat = 2;
    c.cirGimmick = k.cir, c.triGimmick = k.tri, c.squGimmick = k.squ;
    c.dome.lumpStat = k.lumpBefore;
    c.OnGoBackButtonClicked();
    bool lit = k.lumpAfter != k.lumpBefore;
    EXPECT_EQ(c.dome.lumpStat, k.lumpAfter) << k.lumpBefore;
    EXPECT_EQ(c.sceneName, "BLANK");
    // Only the first sound when the lamp sequence takes over the return.
    EXPECT_EQ(s.Count("sound searchSound"), lit ? 1 : 2) << k.lumpBefore;
  }
}

}  // namespace
}  // namespace dome::test
