// What each view shows: the rules of the room views, close-ups and the item
// view, the tutorial instruction, the theme of room 2, the mask and the
// get-item sound of the composition. Each view is reached as a player reaches
// it: from a saved game, then by taps where the state is not saved.
#include <gtest/gtest.h>

#include <map>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

struct ViewCase {
  const char* what;
  Seeds game;        // the saved game and its view
  const char* play;  // played before the view is read; "" for nothing
  std::map<int, std::string> layers;  // layers 0 .. 10; the rest stay empty
};

void CheckViews(const std::vector<ViewCase>& cases) {
  for (const ViewCase& v : cases) {
    SavedGame s(v.game);
    if (*v.play) {
      ASSERT_TRUE(s.g().Do(v.play)) << v.what;
    }
    auto shown = s.Layers();
    for (int i = 0; i <= 10; ++i) {
      auto it = v.layers.find(i);
      EXPECT_EQ(shown[i], it == v.layers.end() ? "" : it->second) << v.what << ", layer " << i;
    }
  }
}

// Room 2 with the egg laid and the dome closed, unless `more` says otherwise.
Seeds Room2(const std::string& wall, const std::string& scene = "BLANK", Seeds more = {}) {
  Seeds seeds{{"EGG", DISPOSED}, {"INT0", DOOR_FULLOPEN}, {"FLAG6", "True"}, {"INT6", DOME_CLOSE}};
  seeds.insert(seeds.end(), more.begin(), more.end());
  return Facing(wall, scene, seeds);
}

const char* const kDoor = "tap 360 810\n";

TEST(Composition, RoomViews) {
  CheckViews({
      {"1N locked", Facing("1N"), "", {{0, "Room/1N"}}},
      {"1N open", Facing("1N", "BLANK", {{"INT0", DOOR_OPEN}, {"KEY", DISPOSED}}), "", {{0, "Room/1N_OPEN"}}},
      {"1N fully open", Facing("1N", "BLANK", {{"INT0", DOOR_FULLOPEN}}), "", {{0, "Room/1N_FULLOPEN"}}},
      {"1E", Facing("1E"), "", {{0, "Room/1E"}}},
      {"1W", Facing("1W"), "", {{0, "Room/1W"}}},
      {"1S", Facing("1S"), "", {{0, "Room/1S"}}},
      {"1S, the cabinet moved", Facing("1S", "BLANK", {{"FLAG6", "True"}}), "", {{0, "Room/1S_MOVE20"}}},
      {"2N", Facing("2N"), "", {{0, "Room/2N"}}},
      {"2N egg", Room2("2N", "BLANK", {{"INT6", PUT_EGG}}), "", {{0, "Room/2N_EGG"}}},
      {"2N closed", Room2("2N"), "", {{0, "Room/2N_CLOSE"}}},
      {"2N lamp 1", Room2("2N", "BLANK", {{"FLAG8", "True"}}), "", {{0, "Room/2N_CLOSE_LUMP1"}}},
      {"2N lamp 2", Room2("2N", "BLANK", {{"FLAG8", "True"}, {"FLAG9", "True"}}), "",
       {{0, "Room/2N_CLOSE_LUMP2"}}},
      {"2N lamp 3 wins", Room2("2N", "BLANK", {{"FLAG10", "True"}}), "", {{0, "Room/2N_CLOSE_LUMP3"}}},
      {"2N filled", Room2("2N", "BLANK", {{"INT6", LIQUID_ON}}), "", {{0, "Room/2N_LIQUIDON20"}}},
      {"2N drained", Room2("2N", "BLANK", {{"INT6", LIQUID_OFF}}), "", {{0, "Room/2N_LIQUIDOFF20"}}},
      {"2N open", Room2("2N", "BLANK", {{"INT6", DOME_OPEN}}), "", {{0, "Room/2N_OPEN20"}}},
      {"2E before the egg", Facing("2E"), "", {{0, "Room/2E"}, {2, "Room/2E_PRE"}}},
      // An unlocked door swings open on a tap.
      {"2E open", Room2("2E", "BLANK", {{"INT2", DOOR_UNLOCK}}), kDoor, {{0, "Room/2E_OPEN"}}},
      {"2E unlocked", Room2("2E", "BLANK", {{"INT2", DOOR_UNLOCK}}), "", {{0, "Room/2E_W4"}}},
      // The east door's order: E, W, W, E, E lights three of its windows.
      {"2E three windows", Room2("2E", "BLANK", {{"INT1", DOOR_UNLOCK}, {"FLAG8", "True"}}),
       "tap 360 810\nclick turnLeftButton\nclick turnLeftButton\ntap 360 810\ntap 360 810\n"
       "click turnRightButton\nclick turnRightButton\ntap 360 810\ntap 360 810\nwait 0.35\n",
       {{0, "Room/2E_W3"}}},
      {"2W open", Room2("2W", "BLANK", {{"INT3", DOOR_UNLOCK}}), kDoor, {{0, "Room/2W_OPEN"}}},
      // The first tap of the west door's order.
      {"2W one window", Room2("2W", "BLANK", {{"FLAG9", "True"}}), "tap 360 810\nwait 0.35\n",
       {{0, "Room/2W_W1"}}},
      {"2S unlocked", Room2("2S", "BLANK", {{"INT1", DOOR_UNLOCK}}), "", {{0, "Room/2S_W4"}}},
      // The south door's order: S, S, E, S lights three of its windows.
      {"2S three windows", Room2("2S"),
       "tap 360 810\ntap 360 810\nclick turnLeftButton\ntap 360 810\nclick turnRightButton\ntap 360 810\n"
       "wait 0.35\n",
       {{0, "Room/2S_W3"}}},
      {"2S open", Room2("2S", "BLANK", {{"INT1", DOOR_UNLOCK}}), kDoor, {{0, "Room/2S_OPEN"}}},
      // Behind an open door a solved machine shows its result.
      {"2S open, its machine solved", Room2("2S", "BLANK", {{"INT1", DOOR_UNLOCK}, {"FLAG8", "True"}}), kDoor,
       {{0, "Room/2S_OPEN_SOLVED"}}},
      {"2E open, its machine solved", Room2("2E", "BLANK", {{"INT2", DOOR_UNLOCK}, {"FLAG9", "True"}}), kDoor,
       {{0, "Room/2E_OPEN_SOLVED"}}},
      {"2W open, its machine solved", Room2("2W", "BLANK", {{"INT3", DOOR_UNLOCK}, {"FLAG10", "True"}}), kDoor,
       {{0, "Room/2W_OPEN_SOLVED"}}},
      {"2W open, another machine solved", Room2("2W", "BLANK", {{"INT3", DOOR_UNLOCK}, {"FLAG9", "True"}}), kDoor,
       {{0, "Room/2W_OPEN"}}},
  });
}

TEST(Composition, CloseUps) {
  const Seeds kFilled{{"INT6", LIQUID_ON}, {"FLAG10", "True"}};
  CheckViews({
      {"box closed, the red key carried", Facing("1E", "BOX", {{"REDKEY", OWNED}, {"FLAG7", "False"}}), "",
       {{0, "CloseUp/BOX"}}},
      {"box open, egg taken", Facing("1E", "BOX"), "", {{0, "CloseUp/BOX_OPEN"}}},
      {"bed", Facing("1E", "BED"), "", {{0, "CloseUp/BED"}}},
      {"bed looked under", Facing("1E", "BED"), "tap 110 885", {{0, "CloseUp/BED_UP"}}},
      {"photo up", Facing("1W", "PHOTOFRAME", {{"GLASS", OWNED}}), "click itemBox2\ntap 560 850",
       {{0, "CloseUp/PHOTOUP"}}},
      {"drawer with the key half", Facing("1S", "CABINETOPEN_UR2"), "", {{0, "CloseUp/CABINETOPEN_UR2_KEY"}}},
      {"drawer emptied", Facing("1S", "CABINETOPEN_UR2", {{"KEY1", OWNED}}), "", {{0, "CloseUp/CABINETOPEN_UR2"}}},
      {"chest dials", Facing("1W", "CHEST", {{"INT4", 0}, {"INT5", 3}}), "",
       {{0, "CloseUp/CHEST"}, {1, "CloseUp/CHEST_U0"}, {3, "CloseUp/CHEST_L3"}}},
      // A drawer that gave way shows it, over the live dials.
      {"chest, the upper drawer opened", Facing("1W", "CHEST", {{"GLASS", OWNED}, {"INT4", 2}}), "",
       {{0, "CloseUp/CHEST"}, {1, "CloseUp/CHEST_U2"}, {2, "CloseUp/CHEST_U_SOLVED"}, {3, "CloseUp/CHEST_L0"}}},
      {"chest, both drawers opened", Facing("1W", "CHEST", {{"GLASS", DISPOSED}, {"KEY2", OWNED}}), "",
       {{0, "CloseUp/CHEST"},
        {1, "CloseUp/CHEST_U0"},
        {2, "CloseUp/CHEST_U_SOLVED"},
        {3, "CloseUp/CHEST_L0"},
        {4, "CloseUp/CHEST_L_SOLVED"}}},
      {"under the chest shows the lower dial", Facing("1W", "UNDERCHEST", {{"INT4", 2}, {"INT5", 11}}), "",
       {{0, "CloseUp/UNDERCHEST"}, {2, "CloseUp/UNDERCHEST_U11"}}},
      {"chest top", Facing("1W", "CHEST_TOP", {{"INT4", 6}}), "",
       {{0, "CloseUp/CHEST_TOP"}, {2, "CloseUp/CHEST_TOP_U6"}}},
      {"upper dial", Facing("1W", "CHEST_UPPER", {{"INT4", 10}}), "",
       {{0, "CloseUp/CHEST_UPPER"}, {2, "CloseUp/CHEST_UPPER10"}}},
      {"lower dial", Facing("1W", "CHEST_LOWER", {{"INT5", 4}}), "",
       {{0, "CloseUp/CHEST_LOWER"}, {2, "CloseUp/CHEST_LOWER4"}}},
      {"upper drawer with the glass", Facing("1W", "CHESTOPEN_UPPER"), "", {{0, "CloseUp/CHESTOPEN_UPPER_GLASS"}}},
      {"lower drawer with the key half", Facing("1W", "CHESTOPEN_LOWER"), "", {{0, "CloseUp/CHESTOPEN_LOWER_KEY"}}},
      {"lower drawer emptied", Facing("1W", "CHESTOPEN_LOWER", {{"KEY2", OWNED}}), "",
       {{0, "CloseUp/CHESTOPEN_LOWER"}}},
      {"dome base with the egg", Room2("2N", "DOMEBASE", {{"INT6", PUT_EGG}}), "", {{0, "CloseUp/DOMEBASE_EGG"}}},
      {"dome base", Facing("2N", "DOMEBASE"), "", {{0, "CloseUp/DOMEBASE"}}},
      // Levers 1, 3, 2, 1: four right pulls in a row.
      {"console lamps", Room2("2N", "CONSOLE", kFilled),
       "tap 180 835\nwait 0.6\ntap 540 835\nwait 0.6\ntap 360 835\nwait 0.6\ntap 180 835\nwait 0.6",
       {{0, "CloseUp/CONSOLE"}, {2, "CloseUp/CONSOLE_LUMP4"}}},
      // Dead until the full dome powers it, whatever count is in hand.
      {"console before the dome is full", Room2("2N", "CONSOLE"), "",
       {{0, "CloseUp/CONSOLE_OFF"}, {2, "CloseUp/CONSOLE_LUMP0"}}},
      {"console, dome open", Room2("2N", "CONSOLE", {{"INT6", DOME_OPEN}}), "",
       {{0, "CloseUp/CONSOLE"}, {2, "CloseUp/CONSOLE_LUMP7"}}},
      {"sign stone before the egg", Facing("2E", "SIGNSTONE"), "", {{0, "CloseUp/SIGNSTONE_PRE"}}},
      {"sign stone", Room2("2E", "SIGNSTONE", {{"INT6", PUT_EGG}}), "", {{0, "CloseUp/SIGNSTONE"}}},
      {"south machine, buttons 1 and 7 on", Room2("2S", "SOUTHMACHINE", {{"SB0", "True"}, {"SB6", "True"}}), "",
       {{0, "CloseUp/SOUTHMACHINE_CIR"}, {2, "CloseUp/SOUTHMACHINE_ON1"}, {8, "CloseUp/SOUTHMACHINE_ON7"}}},
      {"south machine solved", Room2("2S", "SOUTHMACHINE", {{"FLAG8", "True"}, {"SB0", "True"}}), "",
       {{0, "CloseUp/SOUTHMACHINE_CORRECT_CIR"}}},
      {"south machine, circle taken", Room2("2S", "SOUTHMACHINE", {{"FLAG8", "True"}, {"CIR", OWNED}}), "",
       {{0, "CloseUp/SOUTHMACHINE_CORRECT"}}},
      {"south lever", Room2("2S", "SOUTHLEVER"), "", {{0, "CloseUp/SOUTHLEVER"}, {2, "CloseUp/SOUTHLEVER_NUM_BASIC"}}},
      {"south lever solved", Room2("2S", "SOUTHLEVER", {{"FLAG8", "True"}}), "",
       {{0, "CloseUp/SOUTHLEVER"}, {2, "CloseUp/SOUTHLEVER_NUM_CORRECT"}}},
      {"south buttons", Room2("2S", "SOUTHBUTTON", {{"SB2", "True"}}), "",
       {{0, "CloseUp/SOUTHBUTTON_CIR"}, {4, "CloseUp/SOUTHBUTTON_ON3"}}},
      {"south buttons, circle taken", Room2("2S", "SOUTHBUTTON", {{"CIR", OWNED}}), "",
       {{0, "CloseUp/SOUTHBUTTON"}}},
      {"east machine", Room2("2E", "EASTMACHINE", {{"FLAG8", "True"}}), "", {{0, "CloseUp/EASTMACHINE_TRI"}}},
      // The lever's question played: answering.
      {"east buttons in a question", Room2("2E", "EASTBUTTON", {{"FLAG8", "True"}}), "tap 360 735\nwait 3",
       {{0, "CloseUp/EASTBUTTON_LEVERON"}, {2, "CloseUp/EASTBUTTON_TRI"}}},
      // A placed triangle means the machine gave it: solved.
      {"east buttons, triangle placed",
       Room2("2E", "EASTBUTTON", {{"TRI", PLACED1}, {"POINT3", 3}, {"POINT4", 3}}), "",
       {{0, "CloseUp/EASTBUTTON"}, {4, "CloseUp/EASTBUTTON_ROUND5"}}},
      // Solved, the triangle still there: drawn loose, as something to take.
      {"east machine solved", Room2("2E", "EASTMACHINE", {{"FLAG9", "True"}}), "",
       {{0, "CloseUp/EASTMACHINE_TRI"}, {2, "CloseUp/EASTMACHINE_TRI_FREE"}}},
      {"east buttons solved", Room2("2E", "EASTBUTTON", {{"FLAG9", "True"}}), "",
       {{0, "CloseUp/EASTBUTTON"}, {2, "CloseUp/EASTBUTTON_TRI"}, {3, "CloseUp/EASTBUTTON_TRI_FREE"},
        {4, "CloseUp/EASTBUTTON_ROUND5"}}},
      // Between rounds the answered ones show, and the lever asks for the next.
      {"east buttons after two rounds", Room2("2E", "EASTBUTTON", {{"FLAG8", "True"}}),
       "tap 360 735\nwait 3\ntap 520 1100\nwait 0.25\ntap 540 560\nwait 0.25\ntap 520 1100\nwait 0.25\n"
       "tap 520 1100\nwait 0.25\ntap 540 560\nwait 4.1\n"
       "tap 360 735\nwait 3.2\ntap 540 560\nwait 0.25\ntap 200 1100\nwait 0.25\ntap 540 560\nwait 0.25\n"
       "tap 200 1100\nwait 0.25\ntap 630 850\nwait 0.25\ntap 90 850\nwait 4.1",
       {{0, "CloseUp/EASTBUTTON_NEXT"}, {2, "CloseUp/EASTBUTTON_TRI"}, {4, "CloseUp/EASTBUTTON_ROUND2"}}},
      {"east machine solved, triangle taken", Room2("2E", "EASTMACHINE", {{"FLAG9", "True"}, {"TRI", OWNED}}), "",
       {{0, "CloseUp/EASTMACHINE"}}},
      {"west machine",
       Room2("2W", "WESTMACHINE", {{"TRI", PLACED1}, {"POINT3", 4}, {"POINT4", 3}, {"CIR", OWNED}}), "",
       {{0, "CloseUp/WESTMACHINE"},
        {2, "CloseUp/WESTMACHINE_SQU11"},
        {3, "CloseUp/WESTMACHINE_TRI34"},
        {6, "CloseUp/WESTMACHINE_METER21"}}},
      // The square six cells from its target, the circle on its own.
      {"matrix",
       Room2("2W", "MATRIX",
             {{"SQU", PLACED1}, {"POINT5", 1}, {"POINT6", 2}, {"CIR", PLACED1}, {"POINT1", 2}, {"POINT2", 2}}),
       "",
       {{0, "CloseUp/MATRIX"}, {2, "CloseUp/MATRIX_SQU21"}, {4, "CloseUp/MATRIX_CIR22"},
        {5, "CloseUp/MATRIX_METER17"}, {7, "CloseUp/MATRIX_METER31"}}},
      {"square taken and carried", Room2("2W", "MATRIX", {{"SQU", OWNED}}), "", {{0, "CloseUp/MATRIX"}}},
      {"meter 1", Room2("2W", "METER1", {{"SQU", PLACED1}, {"POINT5", 5}, {"POINT6", 4}}), "",
       {{0, "CloseUp/METER1"}}},
      {"meter 3 at 6", Room2("2W", "METER3", {{"CIR", PLACED1}, {"POINT1", 5}, {"POINT2", 5}}), "",
       {{0, "CloseUp/METER7"}}},
      {"meter 1 at 7", Room2("2W", "METER1", {{"SQU", PLACED1}, {"POINT5", 1}, {"POINT6", 1}}), "",
       {{0, "CloseUp/METER"}}},
      {"meter 3 not placed", Room2("2W", "METER3"), "", {{0, "CloseUp/METER"}}},
      {"a close-up without rules", Facing("1N", "PLANTER"), "", {{0, "CloseUp/PLANTER"}}},
  });
}

TEST(Composition, ItemView) {
  CheckViews({
      {"egg", Facing("2N", "CONSOLE"), "click itemBox1\nclick itemBox1", {{1, "Item/EGG"}}},
      {"key half with buttons 1 and 3 lit",
       Facing("1E", "BLANK", {{"KEY1", OWNED}, {"FLAG1", "True"}, {"FLAG3", "True"}}),
       "click itemBox2\nclick itemBox2", {{1, "Item/KEY1"}, {4, "Item/KEY1_RED1"}, {6, "Item/KEY1_RED3"}}},
      {"the other key half has no buttons", Facing("1E", "BLANK", {{"KEY2", OWNED}, {"FLAG1", "True"}}),
       "click itemBox2\nclick itemBox2", {{1, "Item/KEY2"}}},
  });
}

// The tutorial's instruction on layer 11 at each level of a new game, in the
// box close-up and in the item view of what the level has in hand.
TEST(Composition, TutorialInstruction) {
  struct Case {
    int level;
    bool japanese;
    const char* play;     // from the level's start; "" for nothing
    const char* overlay;  // layer 11, "" for none
    int levelAfter;
  } cases[] = {
      {LEFT_RIGHT, true, "", "Tutorial/TUTORIAL_LEFTRIGHT", LEFT_RIGHT},
      {LEFT_RIGHT, false, "", "Tutorial/TUTORIAL_LEFTRIGHT_E", LEFT_RIGHT},
      {LEFT_RIGHT, false, "click turnRightButton", "Tutorial/TUTORIAL_GOBED_E", LEFT_RIGHT},
      {TOWARD_BOX, false, "", "Tutorial/TUTORIAL_GETKEY_E", TOWARD_BOX},
      // The red key taken: its item view, then the box again.
      {TOWARD_BOX, false, "tap 545 775", "Tutorial/TUTORIAL_BACK_E", GET_REDKEY},
      {TOWARD_BOX, false, "tap 545 775\nclick goBackButton", "Tutorial/TUTORIAL_SELECTKEY_E", GET_REDKEY},
      {SELECT_REDKEY, true, "", "Tutorial/TUTORIAL_BOXOPEN", SELECT_REDKEY},
      {SELECT_REDKEY, false, "", "Tutorial/TUTORIAL_BOXOPEN_E", SELECT_REDKEY},
      // The selected key enlarged: the selection is gone.
      {SELECT_REDKEY, true, "click itemBox1", "Tutorial/TUTORIAL_SELECTKEY", SELECT_REDKEY},
      {SELECT_REDKEY, false, "click itemBox1\nclick goBackButton", "Tutorial/TUTORIAL_SELECTKEY_E", SELECT_REDKEY},
      {BOX_OPEN, true, "", "Tutorial/TUTORIAL_GETEGG", BOX_OPEN},
      {BOX_OPEN, false, "tap 360 850", "Tutorial/TUTORIAL_BACK_E", BOX_OPEN},
      {ITEM_MODE, false, "", "Tutorial/TUTORIAL_ENLARGE_E", ITEM_MODE},
      {ITEM_MODE, false, "click itemBox1\nclick itemBox1", "Tutorial/TUTORIAL_ITEMMODE_E", ITEM_MODE},
      {ITEM_MODE, true, "click itemBox1\nclick itemBox1", "Tutorial/TUTORIAL_ITEMMODE", ITEM_MODE},
      {HINT_MODE, false, "", "Tutorial/TUTORIAL_HINT_E", HINT_MODE},
      {HINT_MODE, true, "click itemBox1\nclick itemBox1", "Tutorial/TUTORIAL_BACK", HINT_MODE},
      {GO_DIRECTION, true, "click itemBox1\nclick itemBox1\nclick goBackButton", "Tutorial/TUTORIAL_BACK",
       GO_DIRECTION},
      {GO_DIRECTION, false, "click itemBox1\nclick itemBox1", "Tutorial/TUTORIAL_BACK_E", GO_DIRECTION},
      {FINISHED_TUTORIAL, false, "", "", FINISHED_TUTORIAL},
      {FINISHED_TUTORIAL, true, "click itemBox1\nclick itemBox1", "", FINISHED_TUTORIAL},
  };
  for (const Case& k : cases) {
    NewGame t(k.japanese);
    t.Reach(k.level);
    if (*k.play) {
      ASSERT_TRUE(t.g().Do(k.play));
    }
    std::string what = "level " + std::to_string(k.level) + " after \"" + k.play + "\"" + (k.japanese ? " ja" : " en");
    dome::Holder* overlay = t.g().Holder("layer11");
    EXPECT_EQ(overlay->Shown() ? overlay->Picture() : std::string(), k.overlay) << what;
    EXPECT_EQ(t.Level(), k.levelAfter) << what;
  }
}

TEST(Composition, RoomViewsInTheTutorial) {
  struct Case {
    int level;
    const char* play;
    const char* wall;  // layer 0
  } cases[] = {
      {LEFT_RIGHT, "", "Room/1N_NOISE"},
      {LEFT_RIGHT, "click turnRightButton", "Room/1E_EGG_NOISE"},
      {LEFT_RIGHT, "click turnLeftButton", "Room/1W_NOISE"},
      {LEFT_RIGHT, "click turnLeftButton\nclick turnLeftButton", "Room/1S_NOISE"},
  };
  for (const Case& k : cases) {
    NewGame t;
    t.Reach(k.level);
    if (*k.play) {
      ASSERT_TRUE(t.g().Do(k.play));
    }
    EXPECT_EQ(t.g().Holder("layer0")->Picture(), k.wall) << k.play;
  }
}

TEST(Composition, RoomTwoThemeVolume) {
  struct Case {
    const char* direction;
    const char* scene;
    bool itemView;  // the egg enlarged over the view
    bool playing;
    float volume;  // checked while playing
  } cases[] = {
      {"1S", "BLANK", false, false, 0},    {"1N", "CABINET", false, false, 0}, {"2N", "BLANK", false, true, 0.5f},
      {"2E", "SIGNSTONE", false, true, 0.5f}, {"2N", "CONSOLE", false, true, 0.05f},
      {"2N", "BLANK", true, true, 0.5f},   // the item view over the room keeps the full theme
      {"2N", "CONSOLE", true, true, 0.05f},
  };
  for (const Case& k : cases) {
    SavedGame s(Facing(k.direction, k.scene));
    const G& c = s.c();
    if (k.itemView) s.g().Do("click itemBox1\nclick itemBox1");
    std::string what = std::string(k.direction) + " " + k.scene + (k.itemView ? " item view" : "");
    EXPECT_EQ(c.sounds()[Sound::Theme].IsPlaying(), k.playing) << what;
    if (k.playing) {
      EXPECT_FLOAT_EQ(c.sounds()[Sound::Theme].Volume(), k.volume) << what;
    }
  }
}

TEST(Composition, RunningThemeIsNotRestarted) {
  SavedGame s(Facing("2N"));
  s.g().Do("tap 85 555\nclick goBackButton");  // the console and back
  EXPECT_EQ(s.Count("sound themeSound"), 0);
  EXPECT_TRUE(s.c().sounds()[Sound::Theme].IsPlaying());
}

TEST(Composition, GotItemPlaysOnceAndTheEntryFadeOnce) {
  SavedGame s(Facing("1W", "CHESTOPEN_UPPER"));
  s.g().Tap(360, 950);  // the glass taken
  s.g().Tap(360, 300);  // a composition below the picture
  EXPECT_EQ(s.Count("sound getItemSound"), 1);

  // The entry fade is started once; the next plain composition takes the mask
  // away at once, although the fade goes on.
  MemoryStore store;
  SeedSavedGame(store);
  store.SetText("ENTRYFLAG", "True");
  Game g("Main", &store);
  g.Wait(0.55);
  EXPECT_TRUE(g.Shows("picture mask ETC/GRAY20 alpha=1.000"));
  g.Tap(360, 300);
  EXPECT_EQ(g.Holder("mask")->Picture(), "");
}

}  // namespace
}  // namespace dome::test
