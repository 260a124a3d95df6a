// The main screen's keys: the full round trip, the first run, no saving during
// the tutorial, what start-up does to loaded values, and the repair of stored
// values that would leave a game that cannot be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/picture_catalogue.h"
#include "main_core_fixture.h"
#include "main_screen/load_repair.h"

namespace dome::test {
namespace {

using G = GameController;

// Gathers only the key names. As a set it ignores the order of the store's entries, so a
// comparison with it fails just when a key is missing or an unexpected one is there.
std::set<std::string> Keys(const Store& store) {
  std::set<std::string> out;
  for (const StoreEntry& e : store.Entries()) out.insert(e.key);
  return out;
}

// Goes through the store twice. The first game loads the seeds and quits, which writes the whole
// state out; the checks on the store look at that. The second game loads what the first one wrote,
// and the checks on the screen look at that, so a key that is written under one name and read
// under another shows up here.
TEST(SavedState, RoundTripWritesEveryKeyAndReadsItBack) {
  // A state a game can be in: the grid solved after both machines, every door
  // of room 2 opened. Only the values that are not the defaults are stored;
  // a quit writes every key.
  MemoryStore store;
  // The values are chosen to differ between neighbours, so that swapped keys are noticed: the
  // dials are 7 and 11, and the circle's cell is (2,3) against the square's (5,4). INT2 is the one
  // seed expected to come back changed, from 2 to 1.
  Apply(store, {{"CHAPTERNUM", 1}, {"EGG", 7}, {"GLASS", 1}, {"KEY2", 1}, {"REDKEY", 7}, {"CIR", 2}, {"TRI", 1},
                {"SQU", 2}, {"SB0", "True"}, {"SB2", "True"}, {"SB5", "True"}, {"SB6", "True"}, {"FLAG1", "True"},
                {"FLAG3", "True"}, {"FLAG5", "True"}, {"FLAG6", "True"}, {"FLAG7", "True"}, {"FLAG8", "True"},
                {"FLAG9", "True"}, {"FLAG10", "True"}, {"FLAG12", "True"}, {"INT0", 3}, {"INT1", 1}, {"INT2", 2},
                {"INT3", 1}, {"INT4", 7}, {"INT5", 11}, {"INT6", 2}, {"INT7", 2}, {"INT8", 8}, {"INT9", 4},
                {"POINT1", 2}, {"POINT2", 3}, {"POINT5", 5}, {"POINT6", 4}, {"SCENESTOCK1", "CHEST_TOP"},
                {"SCENESTOCK2", "CHEST"}, {"SCENESTOCK3", "CABINET"}, {"SCENESTOCK4", "PLANTS"}, {"DIRECTION", "2W"},
                {"SCENE", "PHOTOFRAME"}, {"TIPSNUM", 6}, {"JAPANMODE", "True"}});
  {
    // The inner block ends this game before the next one is built, so the second has nothing but
    // the store to take its state from.
    Game g("Main", &store);
    g.Do("quit");
  }

  // The full list comes to 56 keys: these 16, then 7 SB, 13 FLAG, 10 INT, 6 POINT and 4
  // SCENESTOCK. A new saved value has to be added here as well, because the sets must match
  // exactly.
  std::set<std::string> expected = {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI", "SQU",
                                    "DIRECTION", "SCENE", "CHAPTERNUM", "TIPSNUM", "JAPANMODE", "BUTTONSTAT",
                                    "ENTRYFLAG"};
  for (int i = 0; i < 7; ++i) expected.insert("SB" + std::to_string(i));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) expected.insert("FLAG" + std::to_string(i));
  for (int i = 0; i <= 9; ++i) expected.insert("INT" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) expected.insert("POINT" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) expected.insert("SCENESTOCK" + std::to_string(i));
  EXPECT_EQ(Keys(store), expected);  // the flags skip 11
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 1);
  EXPECT_EQ(store.GetText("FLAG12"), "True");
  // FLAG13 and FLAG0 were not seeded, so these show that a quit writes a flag that is off as the
  // text "False" instead of leaving its key out.
  EXPECT_EQ(store.GetText("FLAG13"), "False");
  EXPECT_EQ(store.GetText("FLAG0"), "False");
  EXPECT_EQ(store.GetInt("INT2"), 1);  // the opened east door swung shut at start-up
  EXPECT_EQ(store.GetText("SB2"), "True");
  EXPECT_EQ(store.GetText("JAPANMODE"), "True");
  EXPECT_EQ(store.GetText("BUTTONSTAT"), "True");
  EXPECT_EQ(store.GetInt("POINT2"), 3);

  Game g("Main", &store);
  const G& c = *g.Screen<G>();
  // The statuses come in the screen's own item order: EGG, GLASS, KEY, KEY1, KEY2, REDKEY, CIR,
  // TRI, SQU. KEY and KEY1 had no seed and so are 0.
  std::vector<int> statuses;
  for (const Item& it : c.items().Items()) statuses.push_back(it.itemStatus);
  EXPECT_EQ(statuses, (std::vector<int>{7, 1, 0, 0, 1, 7, 2, 1, 2}));
  // SB0, SB2, SB5 and SB6 were seeded, hence true at indexes 0, 2, 5 and 6.
  std::vector<bool> pressed;
  for (int i = 0; i < 7; ++i) pressed.push_back(c.south().Pressed(i));
  EXPECT_EQ(pressed, (std::vector<bool>{true, false, true, false, false, true, true}));
  // These six come from FLAG0 to FLAG5, of which 1, 3 and 5 were seeded as true.
  EXPECT_EQ(c.key().Buttons(), (std::array<bool, 6>{false, true, false, true, false, true}));
  EXPECT_TRUE(c.cabinet().Moved() && c.bedAndBox().BoxOpen() && c.south().Solved() && c.east().Solved() && c.grid().Solved() && c.chest().PhotoSeen());
  EXPECT_FALSE(c.northDoor().SignSeen());
  // The numbers follow INT0 to INT9 in order, so a wrong position in the list points straight at
  // its key. The third is 1 and not the seeded 2, for the east door.
  EXPECT_EQ((std::vector<int>{c.northDoor().State(), c.doors().State('S'), c.doors().State('E'), c.doors().State('W'), c.chest().UpperDial(), c.chest().LowerDial(),
                              c.dome().State(), c.dome().LampsLit(), c.tutorial().Level(), c.east().WrongPresses()}),
            (std::vector<int>{3, 1, 1, 1, 7, 11, 2, 2, 8, 4}));
  // POINT1 and POINT2 are the circle's x and y, POINT3 and POINT4 the triangle's, POINT5 and
  // POINT6 the square's. The triangle is carried and had no cell seeded, so it reads (0,0).
  EXPECT_EQ((std::vector<int>{c.grid().CellOf("CIR").x, c.grid().CellOf("CIR").y, c.grid().CellOf("TRI").x, c.grid().CellOf("TRI").y, c.grid().CellOf("SQU").x,
                              c.grid().CellOf("SQU").y}),
            (std::vector<int>{2, 3, 0, 0, 5, 4}));
  EXPECT_EQ((std::vector<std::string>{c.view().Stock()[0], c.view().Stock()[1], c.view().Stock()[2], c.view().Stock()[3]}),
            (std::vector<std::string>{"CHEST_TOP", "CHEST", "CABINET", "PLANTS"}));
  EXPECT_EQ(c.view().Direction(), "2W");
  EXPECT_EQ(c.view().Scene(), "PHOTOFRAME");
  EXPECT_EQ(c.Chapter(), 1);
  EXPECT_EQ(c.hints().Hint(), 6);
  EXPECT_TRUE(c.Japanese());
  // The distances follow the restored pieces: the square sits on its target.
  EXPECT_EQ(c.grid().DistanceOf("SQU"), 0);
  EXPECT_EQ(c.grid().DistanceOf("CIR"), 1);
  // The triangle is carried, not placed, yet it still has a distance while its cell is (0,0).
  EXPECT_EQ(c.grid().DistanceOf("TRI"), 10);
}

// The saved flags of the main screen, as the screen shows them once loaded.
std::map<std::string, bool> Flags(const G& c) {
  // Reads each flag from the part of the screen that owns it, not from the store, so a test sees
  // what loading made of the text. The short names are the ones the expected sets below use.
  return {{"hole", c.cabinet().Moved()},          {"box", c.bedAndBox().BoxOpen()},         {"circle", c.south().Solved()},
          {"triangle", c.east().Solved()},    {"square", c.grid().Solved()}, {"photo", c.chest().PhotoSeen()},
          {"door sign", c.northDoor().SignSeen()}};
}

TEST(SavedState, FlagsAreReadOnlyFromTheirKeys) {
  struct Case {
    const char* key;
    const char* text;
    // Names every flag expected to be on; those left out must be off. FLAG10 alone, for example,
    // turns on "square" and also "circle" and "triangle", since the grid comes after both
    // machines.
    std::set<std::string> set;  // with the machines a solved one comes after
  } cases[] = {
      {"FLAG11", "True", {}},
      {"FLAG12", "True", {"photo"}},
      {"FLAG13", "True", {"door sign"}},
      {"FLAG10", "True", {"square", "circle", "triangle"}},
      {"FLAG6", "True", {"hole"}},
      {"FLAG7", "true", {}},  // only "True" is true
      {"FLAG8", "1", {}},
  };
  for (const Case& k : cases) {
    SavedGame s([&](MemoryStore& st) {
      // Must come before the case's own key. No case expects the box open, so it is turned off
      // first; written afterwards, this would replace the "true" of the FLAG7 case and that case
      // would no longer test the spelling.
      st.SetText("FLAG7", "False");
      st.SetText(k.key, k.text);
    });
    // Checks all seven flags for each key, so a key that sets a second flag by mistake fails as
    // well as one that sets none.
    for (const auto& [flag, on] : Flags(s.c())) EXPECT_EQ(on, k.set.count(flag) == 1) << k.key << " " << k.text << ": " << flag;
  }
}

TEST(SavedState, NewGameReadsNothingAndWritesNothingUntilTheTutorialEnds) {
  NewGame t(true, [](MemoryStore& st) {
    SeedSavedGame(st);
    // Chapter 0 is what makes this a new game although the store is full of old keys. The old "2S"
    // is there to be ignored: the game must start at "1N".
    st.SetInt("CHAPTERNUM", 0);  // after an ending or a reset the old keys stay
    st.SetText("DIRECTION", "2S");
  });
  MemoryStore& store = t.store;
  // A copy of the entries, taken once the game is running, to compare with the store after the
  // quit.
  auto before = store.Entries();
  // The entry fade is over; the screen as a new game starts it.
  const G& c = t.c();
  EXPECT_EQ(c.Chapter(), 1);
  EXPECT_EQ(c.view().Direction(), "1N");
  EXPECT_EQ(c.view().Scene(), "BLANK");
  EXPECT_EQ(c.tutorial().Level(), 0);
  EXPECT_EQ(c.items().Status("EGG"), ORIGIN);
  EXPECT_TRUE(c.Japanese());  // the language is the title screen's
  EXPECT_TRUE(t.g().Shows("picture layer11 Tutorial/TUTORIAL_LEFTRIGHT"));

  // Played to the tutorial's last level, and quit.
  t.Reach(GO_DIRECTION);
  t.g().Do("quit");
  auto after = store.Entries();
  // Has to stop the test on a mismatch, because the loop uses the same index into both lists and
  // would run past the end of the shorter one.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].intValue, before[i].intValue) << after[i].key;
    EXPECT_EQ(after[i].textValue, before[i].textValue) << after[i].key;
  }
  // The comparison above begins at the copy; the count of saves also covers the start-up before
  // it.
  EXPECT_EQ(store.Saves(), 0);
}

TEST(SavedState, QuitSavesAndSilencesTheRoom) {
  {
    SavedGame s(Facing("2N"));
    const G& c = s.c();
    // Without this the check after the quit would also pass for a theme that had never started.
    ASSERT_TRUE(c.sounds()[Sound::Theme].IsPlaying());
    s.g().Do("quit");
    EXPECT_FALSE(c.sounds()[Sound::Theme].IsPlaying());
  }
  {
    // The noise of the passage into room 2.
    SavedGame s(Facing("1S", "BLANK", {{"FLAG6", "True"}, {"INT0", 3}}));
    const G& c = s.c();
    s.g().Tap(360, 835);
    // One second in, the passage is still under way and its noise playing, so the quit comes in
    // the middle of it.
    s.g().Wait(1);
    ASSERT_TRUE(c.sounds()[Sound::WhiteNoise].IsPlaying());
    s.g().Do("quit");
    EXPECT_FALSE(c.sounds()[Sound::WhiteNoise].IsPlaying());
  }
  // Turning a dial saves nothing; the quit does.
  SavedGame s(Facing("1W", "CHEST_UPPER"));
  // One tap turns the upper dial one step, from 0 to 1. The store must still hold 0 until the
  // quit.
  s.g().Tap(360, 840);
  EXPECT_EQ(s.store.GetInt("INT4"), 0);
  s.g().Do("quit");
  EXPECT_EQ(s.store.GetInt("INT4"), 1);
}

// A symbol door stored as open (2) loads as unlocked (1), and one already at 1 stays there. The
// north door keeps both 2 and 3, so the closing must not be applied to every door alike.
TEST(SavedState, StartClosesOpenedSymbolDoorsOnly) {
  struct Case {
    const char* key;
    int stored;
    char wall;  // the door's; 'N' the north door of room 1
    int loaded;
  } cases[] = {
      {"INT1", 2, 'S', 1}, {"INT2", 2, 'E', 1}, {"INT3", 2, 'W', 1},
      {"INT3", 1, 'W', 1}, {"INT0", 2, 'N', 2}, {"INT0", 3, 'N', 3},
  };
  for (const Case& k : cases) {
    SavedGame s([&](MemoryStore& st) { st.SetInt(k.key, k.stored); });
    const G& c = s.c();
    // The north door is kept by its own object and the other three by doors(), so the wall letter
    // decides which one to ask.
    EXPECT_EQ(k.wall == 'N' ? c.northDoor().State() : c.doors().State(k.wall), k.loaded) << k.key << " " << k.stored;
  }
}

TEST(SavedState, HintButtonOnlyBeforeTheDomeDrains) {
  // Each dome state gets a fresh game, since the click below leaves the room. The hint button
  // depends on the state; the information button must show in all six.
  for (int dome = 0; dome <= 5; ++dome) {
    SavedGame s([&](MemoryStore& st) { st.SetInt("INT6", dome); });
    Game& g = s.g();
    EXPECT_EQ(g.Button("tipsButton")->Shown(), dome < LIQUID_OFF) << dome;
    EXPECT_TRUE(g.Button("informationButton")->Shown());
    // Leaving for the menu hides them all.
    g.Click("informationButton");
    EXPECT_FALSE(g.Button("tipsButton")->Shown()) << dome;
    EXPECT_FALSE(g.Button("informationButton")->Shown());
    EXPECT_FALSE(g.Button("itemBox7")->Shown());
    EXPECT_FALSE(s.c().ButtonsShown());
  }
}

// Values no game of ours writes; each would otherwise strand the player or
// show nothing at all.
TEST(SavedState, DamagedValuesLoadAsAPlayableGame) {
  // `store` changes values on top of an ordinary saved game before it loads, and `check` looks at
  // the loaded screen. The "stay" cases guard the other side: a repair that is too eager would
  // fail them. Some values are in range but do not fit together: three lamps with INT6 at 2 load
  // as two lamps, while with INT6 at 3 they stay three.
  struct Case {
    const char* what;
    std::function<void(MemoryStore&)> store;
    std::function<void(const G&)> check;
  } cases[] = {
      {"an unknown wall", [](MemoryStore& st) { st.SetText("DIRECTION", "3Q"); },
       [](const G& c) { EXPECT_EQ(c.view().Direction(), "1N"); }},
      {"no wall", [](MemoryStore& st) { st.SetText("DIRECTION", ""); },
       [](const G& c) { EXPECT_EQ(c.view().Direction(), "1N"); }},
      {"a wall of room 2 stays", [](MemoryStore& st) { st.SetText("DIRECTION", "2W"); },
       [](const G& c) { EXPECT_EQ(c.view().Direction(), "2W"); }},
      {"a negative tutorial level", [](MemoryStore& st) { st.SetInt("INT8", -1); },
       [](const G& c) { EXPECT_EQ(c.tutorial().Level(), 8); }},
      {"a tutorial level past the end", [](MemoryStore& st) { st.SetInt("INT8", 12); },
       [](const G& c) { EXPECT_EQ(c.tutorial().Level(), 8); }},
      {"an item status out of range", [](MemoryStore& st) { st.SetInt("KEY", 9), st.SetInt("GLASS", -3); },
       [](const G& c) {
         // Both 9 and -3 become OWNED, so an item with an unreadable status ends up in the
         // player's hands and is not lost.
         EXPECT_EQ(c.items().Status("KEY"), OWNED);
         EXPECT_EQ(c.items().Status("GLASS"), OWNED);
       }},
      {"the north door past fully open", [](MemoryStore& st) { st.SetInt("INT0", 7); },
       [](const G& c) { EXPECT_EQ(c.northDoor().State(), DOOR_FULLOPEN); }},
      {"the north door below locked", [](MemoryStore& st) { st.SetInt("INT0", -1); },
       [](const G& c) { EXPECT_EQ(c.northDoor().State(), DOOR_LOCKED); }},
      {"a symbol door fully open", [](MemoryStore& st) { st.SetInt("INT2", 3), st.SetInt("INT3", -2); },
       [](const G& c) {
         // The 3 that is valid for the north door is out of range here, and loads as unlocked; a
         // value below the range loads as locked.
         EXPECT_EQ(c.doors().State('E'), DOOR_UNLOCK);
         EXPECT_EQ(c.doors().State('W'), DOOR_LOCKED);
       }},
      {"the dome past open", [](MemoryStore& st) { st.SetInt("INT6", 9); },
       [](const G& c) { EXPECT_EQ(c.dome().State(), DOME_OPEN); }},
      {"a quit before the third lamp filled the dome",
       [](MemoryStore& st) { st.SetInt("INT6", 2), st.SetInt("INT7", 3); }, [](const G& c) { EXPECT_EQ(c.dome().LampsLit(), 2); }},
      {"three lamps and a filled dome stay", [](MemoryStore& st) { st.SetInt("INT6", 3), st.SetInt("INT7", 3); },
       [](const G& c) { EXPECT_EQ(c.dome().LampsLit(), 3); }},
      {"too many lamps", [](MemoryStore& st) { st.SetInt("INT6", 4), st.SetInt("INT7", 8); },
       [](const G& c) { EXPECT_EQ(c.dome().LampsLit(), 3); }},
      {"dials off their ring", [](MemoryStore& st) { st.SetInt("INT4", 12), st.SetInt("INT5", -4); },
       [](const G& c) {
         EXPECT_EQ(c.chest().UpperDial(), 0);
         // The -4 tells a reset from the alternatives: wrapped round a ring of twelve it would
         // give 8. The 11 in the next case is the last valid value.
         EXPECT_EQ(c.chest().LowerDial(), 0);
       }},
      {"the last dial value stays", [](MemoryStore& st) { st.SetInt("INT4", 11); },
       [](const G& c) { EXPECT_EQ(c.chest().UpperDial(), 11); }},
      {"a huge count of wrong answers", [](MemoryStore& st) { st.SetInt("INT9", 2147483647); },
       [](const G& c) { EXPECT_EQ(c.east().WrongPresses(), 100); }},
      {"a placed piece off the grid", [](MemoryStore& st) { st.SetInt("TRI", 2), st.SetInt("POINT3", 6); },
       [](const G& c) {
         // A column of 6 is just off the grid, while 5 is kept in the next case. The piece returns
         // to the carried items and its cell is cleared, so it can be placed again.
         EXPECT_EQ(c.items().Status("TRI"), OWNED);
         EXPECT_EQ(c.grid().CellOf("TRI").x, 0);
         EXPECT_EQ(c.grid().CellOf("TRI").y, 0);
       }},
      {"a placed piece on the grid stays",
       [](MemoryStore& st) { st.SetInt("CIR", 2), st.SetInt("POINT1", 5), st.SetInt("POINT2", 5); },
       [](const G& c) {
         EXPECT_EQ(c.items().Status("CIR"), PLACED1);
         EXPECT_EQ(c.grid().CellOf("CIR").x, 5);
       }},
      {"close-ups that are none of the game's",
       [](MemoryStore& st) {
         // Near misses on purpose: the right word in the wrong case, a wall-like name, and a
         // picture's path where only the view's name belongs. A name has to match exactly to be
         // kept.
         st.SetText("SCENE", "blank"), st.SetText("SCENESTOCK1", "3Q"), st.SetText("SCENESTOCK2", "CloseUp/BED");
         st.SetText("SCENESTOCK3", std::string(300, 'Z')), st.SetText("SCENESTOCK4", "");
       },
       [](const G& c) {
         EXPECT_EQ(c.view().Scene(), "BLANK");
         for (const std::string& s : c.view().Stock()) EXPECT_EQ(s, "BLANK");
       }},
      {"close-ups of the game stay",
       [](MemoryStore& st) { st.SetText("SCENESTOCK1", "CHEST"), st.SetText("SCENESTOCK2", "METER3"); },
       [](const G& c) {
         EXPECT_EQ(c.view().Stock()[0], "CHEST");
         EXPECT_EQ(c.view().Stock()[1], "METER3");
       }},
      {"the untaken square off the grid", [](MemoryStore& st) { st.SetInt("POINT5", 0), st.SetInt("POINT6", 9); },
       [](const G& c) {
         // An untaken piece is not handed to the player as the placed triangle was; it goes back
         // to cell (1,1). Both coordinates are replaced together, so x changes from 0 as well.
         EXPECT_EQ(c.grid().CellOf("SQU").x, 1);
         EXPECT_EQ(c.grid().CellOf("SQU").y, 1);
       }},
  };
  for (const Case& k : cases) {
    // The checks are shared lambdas that do not know their case, so the trace puts its name into
    // any failure message.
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
