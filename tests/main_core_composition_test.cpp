// What each view shows: the rules of the room views, close-ups and the item
// view, the tutorial instruction, the theme of room 2, the mask and the
// get-item sound of the composition.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

void Status(G& c, const std::string& name, int status) {
  for (Item& it : c.item)
    if (it.itemName == name) it.itemStatus = status;
}

struct ViewCase {
  const char* what;
  std::function<void(G&)> set;
  std::map<int, std::string> layers;  // layers 0 .. 10; the rest stay empty
};

void CheckViews(const std::vector<ViewCase>& cases) {
  for (const ViewCase& v : cases) {
    SavedGame s;
    G& c = s.c();
    v.set(c);
    c.SetScene();
    auto shown = s.Layers();
    for (int i = 0; i <= 10; ++i) {
      auto it = v.layers.find(i);
      EXPECT_EQ(shown[i], it == v.layers.end() ? "" : it->second) << v.what << ", layer " << i;
    }
  }
}

auto Room(std::string wall, std::function<void(G&)> more = {}) {
  return [wall, more](G& c) {
    c.directionName = wall;
    c.sceneName = "BLANK";
    if (more) more(c);
  };
}

auto CloseUp(std::string scene, std::function<void(G&)> more = {}) {
  return [scene, more](G& c) {
    c.sceneName = scene;
    if (more) more(c);
  };
}

TEST(Composition, RoomViews) {
  CheckViews({
      {"1N in the tutorial, door open", Room("1N", [](G& c) { c.tutorialLevel = 3, c.doorOpen = 3; }),
       {{0, "Room/1N_NOISE"}}},
      {"1N locked", Room("1N"), {{0, "Room/1N"}}},
      {"1N unlocked", Room("1N", [](G& c) { c.doorOpen = 1; }), {{0, "Room/1N"}}},
      {"1N open", Room("1N", [](G& c) { c.doorOpen = 2; }), {{0, "Room/1N_OPEN"}}},
      {"1N fully open", Room("1N", [](G& c) { c.doorOpen = 3; }), {{0, "Room/1N_FULLOPEN"}}},
      {"1N door 4", Room("1N", [](G& c) { c.doorOpen = 4; }), {{0, "Room/1N"}}},
      {"1E tutorial, egg in the box", Room("1E", [](G& c) { c.tutorialLevel = 7, Status(c, "EGG", 0); }),
       {{0, "Room/1E_EGG_NOISE"}}},
      {"1E tutorial, egg taken", Room("1E", [](G& c) { c.tutorialLevel = 7; }), {{0, "Room/1E_NOISE"}}},
      {"1E", Room("1E"), {{0, "Room/1E"}}},
      {"1W tutorial", Room("1W", [](G& c) { c.tutorialLevel = 7; }), {{0, "Room/1W_NOISE"}}},
      {"1W", Room("1W"), {{0, "Room/1W"}}},
      {"1S hole in the tutorial", Room("1S", [](G& c) { c.tutorialLevel = 2, c.holeOpen = true; }),
       {{0, "Room/1S_MOVE20"}}},
      {"1S tutorial", Room("1S", [](G& c) { c.tutorialLevel = 7; }), {{0, "Room/1S_NOISE"}}},
      {"1S", Room("1S"), {{0, "Room/1S"}}},
      {"2N", Room("2N"), {{0, "Room/2N"}}},
      {"2N egg", Room("2N", [](G& c) { c.dome.domeStat = 1; }), {{0, "Room/2N_EGG"}}},
      {"2N closed", Room("2N", [](G& c) { c.dome.domeStat = 2; }), {{0, "Room/2N_CLOSE"}}},
      {"2N lamp 1", Room("2N", [](G& c) { c.dome.domeStat = 2, c.cirGimmick = true; }), {{0, "Room/2N_CLOSE_LUMP1"}}},
      {"2N lamp 2", Room("2N", [](G& c) { c.dome.domeStat = 2, c.cirGimmick = c.triGimmick = true; }),
       {{0, "Room/2N_CLOSE_LUMP2"}}},
      {"2N lamp 3 wins", Room("2N", [](G& c) { c.dome.domeStat = 2, c.squGimmick = true; }),
       {{0, "Room/2N_CLOSE_LUMP3"}}},
      {"2N filled", Room("2N", [](G& c) { c.dome.domeStat = 3; }), {{0, "Room/2N_LIQUIDON20"}}},
      {"2N drained", Room("2N", [](G& c) { c.dome.domeStat = 4; }), {{0, "Room/2N_LIQUIDOFF20"}}},
      {"2N open", Room("2N", [](G& c) { c.dome.domeStat = 5; }), {{0, "Room/2N_OPEN20"}}},
      {"2N dome 6", Room("2N", [](G& c) { c.dome.domeStat = 6; }), {{0, "Room/2N"}}},
      {"2E before the egg", Room("2E"), {{0, "Room/2E"}, {2, "Room/2E_PRE"}}},
      {"2E open", Room("2E", [](G& c) { c.eastDoorOpen = 2, c.dome.domeStat = 1; }), {{0, "Room/2E_OPEN"}}},
      {"2E unlocked", Room("2E", [](G& c) { c.eastDoorOpen = 1, c.dome.domeStat = 1; }), {{0, "Room/2E_W4"}}},
      {"2E three windows", Room("2E", [](G& c) { c.eastWindow = 3, c.dome.domeStat = 1; }), {{0, "Room/2E_W3"}}},
      {"2E four windows", Room("2E", [](G& c) { c.eastWindow = 4, c.dome.domeStat = 1; }), {{0, "Room/2E_W4"}}},
      {"2E five windows", Room("2E", [](G& c) { c.eastWindow = 5, c.dome.domeStat = 1; }), {{0, "Room/2E"}}},
      {"2E door 3", Room("2E", [](G& c) { c.eastDoorOpen = 3, c.dome.domeStat = 1; }), {{0, "Room/2E"}}},
      {"2W open, no sign before the egg", Room("2W", [](G& c) { c.westDoorOpen = 2; }), {{0, "Room/2W_OPEN"}}},
      {"2W one window", Room("2W", [](G& c) { c.westWindow = 1; }), {{0, "Room/2W_W1"}}},
      {"2S unlocked", Room("2S", [](G& c) { c.southDoorOpen = 1; }), {{0, "Room/2S_W4"}}},
      {"2S three windows", Room("2S", [](G& c) { c.southWindow = 3; }), {{0, "Room/2S_W3"}}},
      {"2S four windows while locked", Room("2S", [](G& c) { c.southWindow = 4; }), {{0, "Room/2S"}}},
      {"2S open", Room("2S", [](G& c) { c.southDoorOpen = 2; }), {{0, "Room/2S_OPEN"}}},
  });
}

TEST(Composition, CloseUps) {
  auto pieces = [](G& c) {
    Status(c, "SQU", 0);
    c.grid.squPointX = 1, c.grid.squPointY = 1;
    Status(c, "TRI", 2);
    c.grid.triPointX = 4, c.grid.triPointY = 3;
    Status(c, "CIR", 1);
    c.grid.squDistance = 10, c.grid.triDistance = 0, c.grid.cirDistance = 10;
  };
  CheckViews({
      {"box with the red key", CloseUp("BOX", [](G& c) { Status(c, "REDKEY", 0), c.boxOpen = false; }),
       {{0, "CloseUp/BOX_REDKEY"}}},
      {"box closed", CloseUp("BOX", [](G& c) { Status(c, "REDKEY", 1), c.boxOpen = false; }), {{0, "CloseUp/BOX"}}},
      {"box open with the egg", CloseUp("BOX", [](G& c) { Status(c, "EGG", 0); }), {{0, "CloseUp/BOX_OPEN_EGG"}}},
      {"box open, egg taken", CloseUp("BOX"), {{0, "CloseUp/BOX_OPEN"}}},
      {"bed", CloseUp("BED"), {{0, "CloseUp/BED"}}},
      {"bed looked under", CloseUp("BED", [](G& c) { c.sceneLook = true; }), {{0, "CloseUp/BED_UP"}}},
      {"photo up", CloseUp("PHOTOFRAME", [](G& c) { c.sceneLook = true; }), {{0, "CloseUp/PHOTOUP"}}},
      {"drawer with the key half", CloseUp("CABINETOPEN_UR2"), {{0, "CloseUp/CABINETOPEN_UR2_KEY"}}},
      {"drawer emptied", CloseUp("CABINETOPEN_UR2", [](G& c) { Status(c, "KEY1", 1); }),
       {{0, "CloseUp/CABINETOPEN_UR2"}}},
      {"chest dials", CloseUp("CHEST", [](G& c) { c.upperKnob = 0, c.lowerKnob = 3; }),
       {{0, "CloseUp/CHEST"}, {1, "CloseUp/CHEST_U0"}, {3, "CloseUp/CHEST_L3"}}},
      {"under the chest shows the lower dial", CloseUp("UNDERCHEST", [](G& c) { c.upperKnob = 2, c.lowerKnob = 11; }),
       {{0, "CloseUp/UNDERCHEST"}, {2, "CloseUp/UNDERCHEST_U11"}}},
      {"chest top", CloseUp("CHEST_TOP", [](G& c) { c.upperKnob = 6; }),
       {{0, "CloseUp/CHEST_TOP"}, {2, "CloseUp/CHEST_TOP_U6"}}},
      {"upper dial", CloseUp("CHEST_UPPER", [](G& c) { c.upperKnob = 10; }),
       {{0, "CloseUp/CHEST_UPPER"}, {2, "CloseUp/CHEST_UPPER10"}}},
      {"lower dial", CloseUp("CHEST_LOWER", [](G& c) { c.lowerKnob = 4; }),
       {{0, "CloseUp/CHEST_LOWER"}, {2, "CloseUp/CHEST_LOWER4"}}},
      {"upper drawer with the glass", CloseUp("CHESTOPEN_UPPER"), {{0, "CloseUp/CHESTOPEN_UPPER_GLASS"}}},
      {"lower drawer with the key half", CloseUp("CHESTOPEN_LOWER"), {{0, "CloseUp/CHESTOPEN_LOWER_KEY"}}},
      {"lower drawer emptied", CloseUp("CHESTOPEN_LOWER", [](G& c) { Status(c, "KEY2", 1); }),
       {{0, "CloseUp/CHESTOPEN_LOWER"}}},
      {"dome base with the egg", CloseUp("DOMEBASE", [](G& c) { Status(c, "EGG", 7); }),
       {{0, "CloseUp/DOMEBASE_EGG"}}},
      {"dome base", CloseUp("DOMEBASE"), {{0, "CloseUp/DOMEBASE"}}},
      {"console lamps", CloseUp("CONSOLE", [](G& c) { c.dome.domeStat = 3, c.gimmickTrigger = 4; }),
       {{0, "CloseUp/CONSOLE"}, {2, "CloseUp/CONSOLE_LUMP4"}}},
      {"console, dome open", CloseUp("CONSOLE", [](G& c) { c.dome.domeStat = 5, c.gimmickTrigger = 0; }),
       {{0, "CloseUp/CONSOLE"}, {2, "CloseUp/CONSOLE_LUMP7"}}},
      {"sign stone before the egg", CloseUp("SIGNSTONE"), {{0, "CloseUp/SIGNSTONE_PRE"}}},
      {"sign stone", CloseUp("SIGNSTONE", [](G& c) { c.dome.domeStat = 1; }), {{0, "CloseUp/SIGNSTONE"}}},
      {"south machine, buttons 1 and 7 on",
       CloseUp("SOUTHMACHINE", [](G& c) { c.south.southButton[0] = c.south.southButton[6] = true; }),
       {{0, "CloseUp/SOUTHMACHINE_CIR"}, {2, "CloseUp/SOUTHMACHINE_ON1"}, {8, "CloseUp/SOUTHMACHINE_ON7"}}},
      {"south machine solved", CloseUp("SOUTHMACHINE", [](G& c) { c.cirGimmick = c.south.southButton[0] = true; }),
       {{0, "CloseUp/SOUTHMACHINE_CORRECT_CIR"}}},
      {"south machine, circle taken", CloseUp("SOUTHMACHINE", [](G& c) { c.cirGimmick = true, Status(c, "CIR", 1); }),
       {{0, "CloseUp/SOUTHMACHINE_CORRECT"}}},
      {"south lever", CloseUp("SOUTHLEVER"), {{0, "CloseUp/SOUTHLEVER"}, {2, "CloseUp/SOUTHLEVER_NUM_BASIC"}}},
      {"south lever solved", CloseUp("SOUTHLEVER", [](G& c) { c.cirGimmick = true; }),
       {{0, "CloseUp/SOUTHLEVER"}, {2, "CloseUp/SOUTHLEVER_NUM_CORRECT"}}},
      {"south buttons", CloseUp("SOUTHBUTTON", [](G& c) { c.south.southButton[2] = true; }),
       {{0, "CloseUp/SOUTHBUTTON_CIR"}, {4, "CloseUp/SOUTHBUTTON_ON3"}}},
      {"south buttons, circle taken", CloseUp("SOUTHBUTTON", [](G& c) { Status(c, "CIR", 1); }),
       {{0, "CloseUp/SOUTHBUTTON"}}},
      {"east machine", CloseUp("EASTMACHINE"), {{0, "CloseUp/EASTMACHINE_TRI"}}},
      {"east buttons in a question", CloseUp("EASTBUTTON", [](G& c) { c.east.nowAnswer = true; }),
       {{0, "CloseUp/EASTBUTTON_LEVERON"}, {2, "CloseUp/EASTBUTTON_TRI"}}},
      {"east buttons, triangle placed", CloseUp("EASTBUTTON", [](G& c) { Status(c, "TRI", 2); }),
       {{0, "CloseUp/EASTBUTTON"}}},
      // Solved, the triangle still there: drawn loose, as something to take.
      {"east machine solved", CloseUp("EASTMACHINE", [](G& c) { c.triGimmick = true; }),
       {{0, "CloseUp/EASTMACHINE_TRI"}, {2, "CloseUp/EASTMACHINE_TRI_FREE"}}},
      {"east buttons solved", CloseUp("EASTBUTTON", [](G& c) { c.triGimmick = true; }),
       {{0, "CloseUp/EASTBUTTON"}, {2, "CloseUp/EASTBUTTON_TRI"}, {3, "CloseUp/EASTBUTTON_TRI_FREE"},
        {4, "CloseUp/EASTBUTTON_ROUND5"}}},
      // Between rounds the answered ones show, and the lever asks for the next.
      {"east buttons after two rounds", CloseUp("EASTBUTTON", [](G& c) { c.east.nowPBMNum = 2; }),
       {{0, "CloseUp/EASTBUTTON_NEXT"}, {2, "CloseUp/EASTBUTTON_TRI"}, {4, "CloseUp/EASTBUTTON_ROUND2"}}},
      {"east buttons answering the third round", CloseUp("EASTBUTTON", [](G& c) { c.east.nowPBMNum = 2, c.east.nowAnswer = true; }),
       {{0, "CloseUp/EASTBUTTON_LEVERON"}, {2, "CloseUp/EASTBUTTON_TRI"}, {4, "CloseUp/EASTBUTTON_ROUND2"}}},
      {"east buttons, fifth round answered, triangle not down yet", CloseUp("EASTBUTTON", [](G& c) { c.east.nowPBMNum = 5; }),
       {{0, "CloseUp/EASTBUTTON"}, {2, "CloseUp/EASTBUTTON_TRI"}, {4, "CloseUp/EASTBUTTON_ROUND5"}}},
      {"east machine solved, triangle taken", CloseUp("EASTMACHINE", [](G& c) { c.triGimmick = true, Status(c, "TRI", 1); }),
       {{0, "CloseUp/EASTMACHINE"}}},
      {"west machine", CloseUp("WESTMACHINE", pieces),
       {{0, "CloseUp/WESTMACHINE"},
        {2, "CloseUp/WESTMACHINE_SQU11"},
        {3, "CloseUp/WESTMACHINE_TRI34"},
        {6, "CloseUp/WESTMACHINE_METER21"}}},
      {"matrix",
       CloseUp("MATRIX",
               [](G& c) {
                 Status(c, "SQU", 2);
                 c.grid.squPointX = 3, c.grid.squPointY = 2;
                 Status(c, "CIR", 2);
                 c.grid.cirPointX = 2, c.grid.cirPointY = 2;
                 c.grid.squDistance = 6, c.grid.triDistance = 7, c.grid.cirDistance = 0;
               }),
       {{0, "CloseUp/MATRIX"}, {2, "CloseUp/MATRIX_SQU23"}, {4, "CloseUp/MATRIX_CIR22"},
        {5, "CloseUp/MATRIX_METER17"}, {7, "CloseUp/MATRIX_METER31"}}},
      {"square taken and carried", CloseUp("MATRIX", [](G& c) { Status(c, "SQU", 1); }), {{0, "CloseUp/MATRIX"}}},
      {"meter 1", CloseUp("METER1", [](G& c) { c.grid.squDistance = 0; }), {{0, "CloseUp/METER1"}}},
      {"meter 2 at 6", CloseUp("METER2", [](G& c) { c.grid.triDistance = 6; }), {{0, "CloseUp/METER7"}}},
      {"meter 2 at 7", CloseUp("METER2", [](G& c) { c.grid.triDistance = 7; }), {{0, "CloseUp/METER"}}},
      {"meter 3 not placed", CloseUp("METER3", [](G& c) { c.grid.cirDistance = 10; }), {{0, "CloseUp/METER"}}},
      {"a close-up without rules", CloseUp("PLANTER"), {{0, "CloseUp/PLANTER"}}},
  });
}

TEST(Composition, ItemView) {
  auto enlarged = [](std::string name, std::function<void(G&)> more = {}) {
    return [name, more](G& c) {
      c.sceneName = "CONSOLE";
      c.itemMode = true;
      c.currentItemName = name;
      if (more) more(c);
    };
  };
  CheckViews({
      {"egg", enlarged("EGG"), {{1, "Item/EGG"}}},
      {"key half with buttons 1 and 3 lit",
       enlarged("KEY1", [](G& c) { c.keyBtn[1] = c.keyBtn[3] = true; }),
       {{1, "Item/KEY1"}, {4, "Item/KEY1_RED1"}, {6, "Item/KEY1_RED3"}}},
      {"the other key half has no buttons", enlarged("KEY2", [](G& c) { c.keyBtn[1] = true; }), {{1, "Item/KEY2"}}},
  });
}

TEST(Composition, TutorialInstruction) {
  struct Case {
    int level;
    bool itemMode;
    const char* direction;
    const char* selected;
    const char* enlarged;
    bool japanese;
    const char* overlay;  // layer 11, "" for none
    int levelAfter;
  } cases[] = {
      {0, false, "1N", "BLANK", "BLANK", true, "Tutorial/TUTORIAL_LEFTRIGHT", 0},
      {0, false, "1N", "BLANK", "BLANK", false, "Tutorial/TUTORIAL_LEFTRIGHT_E", 0},
      {0, false, "1E", "BLANK", "BLANK", false, "Tutorial/TUTORIAL_GOBED_E", 0},
      {0, true, "1W", "BLANK", "EGG", true, "Tutorial/TUTORIAL_LEFTRIGHT", 0},
      {1, false, "1E", "BLANK", "BLANK", false, "Tutorial/TUTORIAL_GETKEY_E", 1},
      {1, true, "1E", "BLANK", "REDKEY", true, "Tutorial/TUTORIAL_GETKEY", 1},
      {2, false, "1E", "BLANK", "BLANK", false, "Tutorial/TUTORIAL_SELECTKEY_E", 2},
      {2, true, "1E", "BLANK", "REDKEY", false, "Tutorial/TUTORIAL_BACK_E", 2},
      {2, false, "1E", "REDKEY", "BLANK", true, "Tutorial/TUTORIAL_BOXOPEN", 3},
      {3, false, "1E", "REDKEY", "BLANK", false, "Tutorial/TUTORIAL_BOXOPEN_E", 3},
      {3, false, "1E", "BLANK", "BLANK", false, "Tutorial/TUTORIAL_SELECTKEY_E", 3},
      {3, true, "1E", "BLANK", "REDKEY", true, "Tutorial/TUTORIAL_SELECTKEY", 3},
      {4, false, "1E", "BLANK", "BLANK", true, "Tutorial/TUTORIAL_GETEGG", 4},
      {4, true, "1E", "BLANK", "EGG", false, "Tutorial/TUTORIAL_BACK_E", 4},
      {5, false, "1E", "BLANK", "BLANK", false, "Tutorial/TUTORIAL_ENLARGE_E", 5},
      {5, true, "1E", "BLANK", "REDKEY", true, "Tutorial/TUTORIAL_BACK", 5},
      {5, true, "1E", "BLANK", "EGG", false, "Tutorial/TUTORIAL_ITEMMODE_E", 5},
      {5, true, "1E", "BLANK", "EGG", true, "Tutorial/TUTORIAL_ITEMMODE", 5},
      {6, false, "1E", "BLANK", "BLANK", false, "Tutorial/TUTORIAL_HINT_E", 6},
      {6, true, "1E", "BLANK", "EGG", true, "Tutorial/TUTORIAL_BACK", 6},
      {7, false, "1E", "BLANK", "BLANK", true, "Tutorial/TUTORIAL_BACK", 7},
      {7, true, "1E", "BLANK", "EGG", false, "Tutorial/TUTORIAL_BACK_E", 7},
      {8, false, "1E", "BLANK", "BLANK", false, "", 8},
      {8, true, "1E", "BLANK", "EGG", true, "", 8},
  };
  for (const Case& k : cases) {
    SavedGame s;
    G& c = s.c();
    c.tutorialLevel = k.level;
    c.itemMode = k.itemMode;
    c.directionName = k.direction;
    c.sceneName = k.level == 0 ? "BLANK" : "BOX";
    c.hotItemName = k.selected;
    c.currentItemName = k.enlarged;
    c.japanMode = k.japanese;
    c.SetScene();
    std::string what = "level " + std::to_string(k.level) + (k.itemMode ? " item view " : " ") + k.enlarged +
                       (k.japanese ? " ja" : " en");
    EXPECT_EQ(s.Layers()[11], k.overlay) << what;
    EXPECT_EQ(c.tutorialLevel, k.levelAfter) << what;
  }
}

TEST(Composition, RoomTwoThemeVolume) {
  struct Case {
    const char* direction;
    const char* scene;
    bool itemMode;
    bool playing;
    float volume;  // checked while playing
  } cases[] = {
      {"1S", "BLANK", false, false, 0},    {"1N", "CABINET", false, false, 0}, {"2N", "BLANK", false, true, 0.5f},
      {"2E", "SIGNSTONE", false, true, 0.5f}, {"2N", "CONSOLE", false, true, 0.05f},
      {"2N", "BLANK", true, true, 0.5f},   // the item view over the room keeps the full theme
      {"2N", "CONSOLE", true, true, 0.05f},
  };
  for (const Case& k : cases) {
    SavedGame s;
    G& c = s.c();
    c.directionName = k.direction;
    c.sceneName = k.scene;
    c.itemMode = k.itemMode;
    c.currentItemName = "EGG";
    c.SetScene();
    std::string what = std::string(k.direction) + " " + k.scene + (k.itemMode ? " item view" : "");
    EXPECT_EQ(c.sounds[Sound::Theme].IsPlaying(), k.playing) << what;
    if (k.playing) {
      EXPECT_FLOAT_EQ(c.sounds[Sound::Theme].Volume(), k.volume) << what;
    }
  }
}

TEST(Composition, RunningThemeIsNotRestartedAndRoomOneStopsIt) {
  SavedGame s;
  G& c = s.c();
  c.directionName = "2N";
  c.SetScene();
  c.sceneName = "CONSOLE";
  c.SetScene();
  c.sceneName = "BLANK";
  c.SetScene();
  EXPECT_EQ(s.Count("sound themeSound"), 1);
  c.directionName = "1N";
  c.SetScene();
  EXPECT_FALSE(c.sounds[Sound::Theme].IsPlaying());
}

TEST(Composition, GotItemPlaysOnceAndFlagsAreConsumed) {
  SavedGame s;
  G& c = s.c();
  c.gotItem = true;
  c.SetScene();
  c.SetScene();
  EXPECT_EQ(s.Count("sound getItemSound"), 1);
  EXPECT_FALSE(c.gotItem);

  // The entry fade is started once; the next plain composition takes the
  // mask away at once, although the fade goes on.
  c.entryFlag = true;
  c.SetScene();
  EXPECT_FALSE(c.entryFlag);
  EXPECT_TRUE(s.g().Shows("picture mask ETC/GRAY20 alpha=1.000"));
  c.SetScene();
  EXPECT_EQ(c.fadingSprite->Picture(), "");
}

}  // namespace
}  // namespace dome::test
