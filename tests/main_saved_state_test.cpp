// The main screen's keys: the full round trip, the first run, no saving during
// the tutorial, what start-up does to loaded values, and the repair of stored
// values that would leave a game that cannot be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/picture_catalogue.h"
#include "main_core_fixture.h"
#include "main_screen/progress/load_repair.h"

namespace dome::test {
namespace {

using G = GameController;

void Set(G& c, const std::string& name, int status) {
  for (Item& it : c.item)
    if (it.itemName == name) it.itemStatus = status;
}

std::set<std::string> Keys(const Store& store) {
  std::set<std::string> out;
  for (const StoreEntry& e : store.Entries()) out.insert(e.key);
  return out;
}

TEST(SavedState, RoundTripWritesEveryKeyAndReadsItBack) {
  MemoryStore store;
  {
    Game g("Main", &store);
    G& c = *g.Screen<G>();
    for (auto [name, status] : std::initializer_list<std::pair<const char*, int>>{
             {"EGG", 7}, {"GLASS", 1}, {"KEY", 0}, {"KEY1", 0}, {"KEY2", 1}, {"REDKEY", 7}, {"CIR", 2}, {"TRI", 1},
             {"SQU", 2}})
      Set(c, name, status);
    c.south.southButton = {true, false, true, false, false, true, true};
    c.keyBtn = {false, true, false, true, false, true};
    // A state a game can be in: the grid solved after both machines, every
    // door of room 2 opened.
    c.holeOpen = c.boxOpen = c.cirGimmick = c.triGimmick = c.squGimmick = c.watchPhoto = true;
    c.watchDoor = false;
    c.doorOpen = 3, c.southDoorOpen = 1, c.eastDoorOpen = 2, c.westDoorOpen = 1;
    c.upperKnob = 7, c.lowerKnob = 11, c.dome.domeStat = 2, c.dome.lumpStat = 2, c.east.eastCount = 4;
    c.tutorialLevel = 8;
    c.grid.cirPointX = 2, c.grid.cirPointY = 3;
    c.grid.triPointX = 0, c.grid.triPointY = 0;
    c.grid.squPointX = 5, c.grid.squPointY = 4;
    c.sceneStock1 = "CHEST_TOP", c.sceneStock2 = "CHEST", c.sceneStock3 = "CABINET", c.sceneStock4 = "PLANTS";
    c.directionName = "2W";
    c.sceneName = "PHOTOFRAME";
    c.tipsNum = 6;
    c.japanMode = true;
    c.entryFlag = false;
    c.SaveData();
  }

  std::set<std::string> expected = {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI", "SQU",
                                    "DIRECTION", "SCENE", "CHAPTERNUM", "TIPSNUM", "JAPANMODE", "BUTTONSTAT",
                                    "ENTRYFLAG"};
  for (int i = 0; i < 7; ++i) expected.insert("SB" + std::to_string(i));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) expected.insert("FLAG" + std::to_string(i));
  for (int i = 0; i <= 9; ++i) expected.insert("INT" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) expected.insert("POINT" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) expected.insert("SCENESTOCK" + std::to_string(i));
  EXPECT_EQ(Keys(store), expected);  // the flags skip 11
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 1);  // the first save of a new game
  EXPECT_EQ(store.GetText("FLAG12"), "True");
  EXPECT_EQ(store.GetText("FLAG13"), "False");
  EXPECT_EQ(store.GetInt("INT2"), 2);
  EXPECT_EQ(store.GetText("SB2"), "True");
  EXPECT_EQ(store.GetText("JAPANMODE"), "True");
  EXPECT_EQ(store.GetText("BUTTONSTAT"), "True");
  EXPECT_EQ(store.GetInt("POINT2"), 3);

  Game g("Main", &store);
  G& c = *g.Screen<G>();
  std::vector<int> statuses;
  for (const Item& it : c.item) statuses.push_back(it.itemStatus);
  EXPECT_EQ(statuses, (std::vector<int>{7, 1, 0, 0, 1, 7, 2, 1, 2}));
  EXPECT_EQ(c.south.southButton, (std::array<bool, 7>{true, false, true, false, false, true, true}));
  EXPECT_EQ(c.keyBtn, (std::array<bool, 6>{false, true, false, true, false, true}));
  EXPECT_TRUE(c.holeOpen && c.boxOpen && c.cirGimmick && c.triGimmick && c.squGimmick && c.watchPhoto);
  EXPECT_FALSE(c.watchDoor);
  // The opened east door swings shut at start-up.
  EXPECT_EQ((std::vector<int>{c.doorOpen, c.southDoorOpen, c.eastDoorOpen, c.westDoorOpen, c.upperKnob, c.lowerKnob,
                              c.dome.domeStat, c.dome.lumpStat, c.tutorialLevel, c.east.eastCount}),
            (std::vector<int>{3, 1, 1, 1, 7, 11, 2, 2, 8, 4}));
  EXPECT_EQ((std::vector<int>{c.grid.cirPointX, c.grid.cirPointY, c.grid.triPointX, c.grid.triPointY, c.grid.squPointX,
                              c.grid.squPointY}),
            (std::vector<int>{2, 3, 0, 0, 5, 4}));
  EXPECT_EQ((std::vector<std::string>{c.sceneStock1, c.sceneStock2, c.sceneStock3, c.sceneStock4}),
            (std::vector<std::string>{"CHEST_TOP", "CHEST", "CABINET", "PLANTS"}));
  EXPECT_EQ(c.directionName, "2W");
  EXPECT_EQ(c.sceneName, "PHOTOFRAME");
  EXPECT_EQ(c.chapterNum, 1);
  EXPECT_EQ(c.tipsNum, 6);
  EXPECT_TRUE(c.japanMode);
  EXPECT_FALSE(c.entryFlag);
  // The distances follow the restored pieces: the square sits on its target.
  EXPECT_EQ(c.grid.squDistance, 0);
  EXPECT_EQ(c.grid.cirDistance, 1);
  EXPECT_EQ(c.grid.triDistance, 10);
}

TEST(SavedState, FlagsAreReadOnlyFromTheirKeys) {
  struct Case {
    const char* key;
    const char* text;
    bool G::*field;  // null: no flag may change
    bool value;
    std::vector<bool G::*> implied = {};  // set with it: the machines a solved one comes after
  } cases[] = {
      {"FLAG11", "True", nullptr, false},
      {"FLAG12", "True", &G::watchPhoto, true},
      {"FLAG13", "True", &G::watchDoor, true},
      {"FLAG10", "True", &G::squGimmick, true, {&G::cirGimmick, &G::triGimmick}},
      {"FLAG6", "True", &G::holeOpen, true},
      {"FLAG7", "true", &G::boxOpen, false},  // only "True" is true
      {"FLAG8", "1", &G::cirGimmick, false},
  };
  for (const Case& k : cases) {
    SavedGame s([&](MemoryStore& st) {
      st.SetText("FLAG7", "False");
      st.SetText(k.key, k.text);
    });
    G& c = s.c();
    for (bool G::*f : {&G::holeOpen, &G::boxOpen, &G::cirGimmick, &G::triGimmick, &G::squGimmick, &G::watchPhoto,
                       &G::watchDoor})
      EXPECT_EQ(c.*f, (f == k.field && k.value) || std::find(k.implied.begin(), k.implied.end(), f) != k.implied.end())
          << k.key << " " << k.text;
  }
}

TEST(SavedState, NewGameReadsNothingAndWritesNothingUntilTheTutorialEnds) {
  MemoryStore store;
  SeedSavedGame(store);
  store.SetInt("CHAPTERNUM", 0);  // after an ending or a reset the old keys stay
  store.SetText("DIRECTION", "2S");
  store.SetText("JAPANMODE", "True");
  auto before = store.Entries();

  Game g("Main", &store);
  G& c = *g.Screen<G>();
  EXPECT_EQ(c.chapterNum, 1);
  EXPECT_EQ(c.directionName, "1N");
  EXPECT_EQ(c.sceneName, "BLANK");
  EXPECT_EQ(c.tutorialLevel, 0);
  EXPECT_EQ(c.GetItemStatus("EGG"), G::ORIGIN);
  EXPECT_TRUE(c.japanMode);  // the language is the title screen's
  EXPECT_TRUE(g.Shows("picture layer11 Tutorial/TUTORIAL_LEFTRIGHT"));
  EXPECT_TRUE(g.Shows("picture mask ETC/GRAY20 alpha=1.000"));

  for (int level = 0; level <= 7; ++level) {
    c.tutorialLevel = level;
    c.SaveData();
  }
  g.Do("quit");
  auto after = store.Entries();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].intValue, before[i].intValue) << after[i].key;
    EXPECT_EQ(after[i].textValue, before[i].textValue) << after[i].key;
  }
}

TEST(SavedState, QuitSavesAndSilencesTheRoom) {
  SavedGame s([](MemoryStore& st) { st.SetText("DIRECTION", "2N"); });
  G& c = s.c();
  ASSERT_TRUE(c.themeSound->IsPlaying());
  c.whiteNoiseSound->Play();
  c.upperKnob = 9;
  s.g().Do("quit");
  EXPECT_FALSE(c.themeSound->IsPlaying());
  EXPECT_FALSE(c.whiteNoiseSound->IsPlaying());
  EXPECT_EQ(s.store.GetInt("INT4"), 9);
}

TEST(SavedState, StartClosesOpenedSymbolDoorsOnly) {
  struct Case {
    const char* key;
    int stored;
    int G::*field;
    int loaded;
  } cases[] = {
      {"INT1", 2, &G::southDoorOpen, 1}, {"INT2", 2, &G::eastDoorOpen, 1}, {"INT3", 2, &G::westDoorOpen, 1},
      {"INT3", 1, &G::westDoorOpen, 1},  {"INT0", 2, &G::doorOpen, 2},     {"INT0", 3, &G::doorOpen, 3},
  };
  for (const Case& k : cases) {
    SavedGame s([&](MemoryStore& st) { st.SetInt(k.key, k.stored); });
    EXPECT_EQ(s.c().*k.field, k.loaded) << k.key << " " << k.stored;
  }
}

TEST(SavedState, HintButtonOnlyBeforeTheDomeDrains) {
  for (int dome = 0; dome <= 5; ++dome) {
    SavedGame s([&](MemoryStore& st) { st.SetInt("INT6", dome); });
    G& c = s.c();
    EXPECT_EQ(c.tipsButton->Shown(), dome < G::LIQUID_OFF) << dome;
    EXPECT_TRUE(c.informationButton->Shown());
    c.SwitchButtons(false);
    EXPECT_FALSE(c.tipsButton->Shown()) << dome;
    EXPECT_FALSE(c.informationButton->Shown());
    EXPECT_FALSE(c.itemBox[6].button->Shown());
    EXPECT_FALSE(c.buttonStat);
  }
}

// Values no game of ours writes; each would otherwise strand the player or
// show nothing at all.
TEST(SavedState, DamagedValuesLoadAsAPlayableGame) {
  struct Case {
    const char* what;
    std::function<void(MemoryStore&)> store;
    std::function<void(G&)> check;
  } cases[] = {
      {"an unknown wall", [](MemoryStore& st) { st.SetText("DIRECTION", "3Q"); },
       [](G& c) { EXPECT_EQ(c.directionName, "1N"); }},
      {"no wall", [](MemoryStore& st) { st.SetText("DIRECTION", ""); },
       [](G& c) { EXPECT_EQ(c.directionName, "1N"); }},
      {"a wall of room 2 stays", [](MemoryStore& st) { st.SetText("DIRECTION", "2W"); },
       [](G& c) { EXPECT_EQ(c.directionName, "2W"); }},
      {"a negative tutorial level", [](MemoryStore& st) { st.SetInt("INT8", -1); },
       [](G& c) { EXPECT_EQ(c.tutorialLevel, 8); }},
      {"a tutorial level past the end", [](MemoryStore& st) { st.SetInt("INT8", 12); },
       [](G& c) { EXPECT_EQ(c.tutorialLevel, 8); }},
      {"an item status out of range", [](MemoryStore& st) { st.SetInt("KEY", 9), st.SetInt("GLASS", -3); },
       [](G& c) {
         EXPECT_EQ(c.GetItemStatus("KEY"), G::OWNED);
         EXPECT_EQ(c.GetItemStatus("GLASS"), G::OWNED);
       }},
      {"the north door past fully open", [](MemoryStore& st) { st.SetInt("INT0", 7); },
       [](G& c) { EXPECT_EQ(c.doorOpen, G::DOOR_FULLOPEN); }},
      {"the north door below locked", [](MemoryStore& st) { st.SetInt("INT0", -1); },
       [](G& c) { EXPECT_EQ(c.doorOpen, G::DOOR_LOCKED); }},
      {"a symbol door fully open", [](MemoryStore& st) { st.SetInt("INT2", 3), st.SetInt("INT3", -2); },
       [](G& c) {
         EXPECT_EQ(c.eastDoorOpen, G::DOOR_UNLOCK);
         EXPECT_EQ(c.westDoorOpen, G::DOOR_LOCKED);
       }},
      {"the dome past open", [](MemoryStore& st) { st.SetInt("INT6", 9); },
       [](G& c) { EXPECT_EQ(c.dome.domeStat, G::DOME_OPEN); }},
      {"a quit before the third lamp filled the dome",
       [](MemoryStore& st) { st.SetInt("INT6", 2), st.SetInt("INT7", 3); }, [](G& c) { EXPECT_EQ(c.dome.lumpStat, 2); }},
      {"three lamps and a filled dome stay", [](MemoryStore& st) { st.SetInt("INT6", 3), st.SetInt("INT7", 3); },
       [](G& c) { EXPECT_EQ(c.dome.lumpStat, 3); }},
      {"too many lamps", [](MemoryStore& st) { st.SetInt("INT6", 4), st.SetInt("INT7", 8); },
       [](G& c) { EXPECT_EQ(c.dome.lumpStat, 3); }},
      {"dials off their ring", [](MemoryStore& st) { st.SetInt("INT4", 12), st.SetInt("INT5", -4); },
       [](G& c) {
         EXPECT_EQ(c.upperKnob, 0);
         EXPECT_EQ(c.lowerKnob, 0);
       }},
      {"the last dial value stays", [](MemoryStore& st) { st.SetInt("INT4", 11); },
       [](G& c) { EXPECT_EQ(c.upperKnob, 11); }},
      {"a huge count of wrong answers", [](MemoryStore& st) { st.SetInt("INT9", 2147483647); },
       [](G& c) { EXPECT_EQ(c.east.eastCount, 100); }},
      {"a placed piece off the grid", [](MemoryStore& st) { st.SetInt("TRI", 2), st.SetInt("POINT3", 6); },
       [](G& c) {
         EXPECT_EQ(c.GetItemStatus("TRI"), G::OWNED);
         EXPECT_EQ(c.grid.triPointX, 0);
         EXPECT_EQ(c.grid.triPointY, 0);
       }},
      {"a placed piece on the grid stays",
       [](MemoryStore& st) { st.SetInt("CIR", 2), st.SetInt("POINT1", 5), st.SetInt("POINT2", 5); },
       [](G& c) {
         EXPECT_EQ(c.GetItemStatus("CIR"), G::PLACED1);
         EXPECT_EQ(c.grid.cirPointX, 5);
       }},
      {"close-ups that are none of the game's",
       [](MemoryStore& st) {
         st.SetText("SCENE", "blank"), st.SetText("SCENESTOCK1", "3Q"), st.SetText("SCENESTOCK2", "CloseUp/BED");
         st.SetText("SCENESTOCK3", std::string(300, 'Z')), st.SetText("SCENESTOCK4", "");
       },
       [](G& c) {
         for (const std::string* s : {&c.sceneName, &c.sceneStock1, &c.sceneStock2, &c.sceneStock3, &c.sceneStock4})
           EXPECT_EQ(*s, "BLANK");
       }},
      {"close-ups of the game stay",
       [](MemoryStore& st) { st.SetText("SCENESTOCK1", "CHEST"), st.SetText("SCENESTOCK2", "METER3"); },
       [](G& c) {
         EXPECT_EQ(c.sceneStock1, "CHEST");
         EXPECT_EQ(c.sceneStock2, "METER3");
       }},
      {"the untaken square off the grid", [](MemoryStore& st) { st.SetInt("POINT5", 0), st.SetInt("POINT6", 9); },
       [](G& c) {
         EXPECT_EQ(c.grid.squPointX, 1);
         EXPECT_EQ(c.grid.squPointY, 1);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SavedGame s(k.store);
    k.check(s.c());
  }
  // The repair's list of close-ups names only pictures that exist: a name
  // spelt wrong would send a real close-up back to its room.
  for (std::string_view v : CloseUpViews()) EXPECT_EQ(PictureCatalogue().count("CloseUp/" + std::string(v)), 1u) << v;
}

}  // namespace
}  // namespace dome::test
