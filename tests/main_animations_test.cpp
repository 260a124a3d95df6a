// The animation sequences of locks and mechanisms: how long input stays
// blocked, the frames they show, that progress changes and is saved only at
// their end, and what a quit in the middle leaves behind.
#include <string>
#include <utility>
#include <vector>

#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

constexpr double kFrame = 1.0 / 60;

// The store as text lines, to compare whole saves.
std::vector<std::string> Snapshot(const Store& store) {
  std::vector<std::string> lines;
  for (const StoreEntry& e : store.Entries())
    lines.push_back(e.key + "=" + (e.isInt ? std::to_string(e.intValue) : e.textValue));
  return lines;
}

std::string Stored(const Store& store, const std::string& key) {
  for (const StoreEntry& e : store.Entries())
    if (e.key == key) return e.isInt ? std::to_string(e.intValue) : e.textValue;
  return "(absent)";
}

std::vector<std::string> Sounds(Game& g) {
  std::vector<std::string> out;
  for (const std::string& e : g.Events())
    if (e.rfind("sound ", 0) == 0) out.push_back(e.substr(6));
  return out;
}

// Taps and clicks of the runner's language, one a line.
void Do(Game& g, const std::string& script) { g.Do(script); }

// The cabinet's drawers in their order, all but the last closed again.
const char* const kDrawerOrder =
    "tap 210 567\ntap 360 670\ntap 510 715\ntap 360 775\ntap 510 862\ntap 360 670\n"
    "tap 210 567\ntap 360 670\ntap 510 715\ntap 360 775\ntap 510 862\ntap 360 670\n"
    "tap 510 715\ntap 360 775\n";
// The symbol door of the wall faced, and the turns between the walls.
const char* const kDoor = "tap 360 810\n";
const char* const kRight = "click turnRightButton\n";
const char* const kLeft = "click turnLeftButton\n";


// Room 2 with the egg in the closed dome, facing `direction`.
Seeds Room2(const char* direction, const char* scene, Seeds more = {}) {
  Seeds seeds{{"EGG", DISPOSED}, {"INT0", DOOR_FULLOPEN}, {"FLAG6", "True"}, {"INT6", DOME_CLOSE}};
  seeds.insert(seeds.end(), more.begin(), more.end());
  return Facing(direction, scene, seeds);
}

struct Member {
  const char* name;
  Seeds seeds;          // the saved game the screen starts on
  std::string prepare;  // played before, the store taken after it
  std::string trigger;  // the input that starts the sequence
  double seconds;       // input blocked for this long from the trigger
  std::vector<std::string> firstSounds;  // played by the trigger
  std::vector<std::pair<const char*, const char*>> saved;  // at the end only
};

const Member kMembers[] = {
    {"the north door", Facing("1N", "BLANK", {{"KEY", OWNED}}), "click itemBox2\n", "tap 360 890\n", 2.0, {},
     {{"INT0", "2"}, {"KEY", "7"}}},
    {"the box", Facing("1E", "BOX", {{"REDKEY", OWNED}, {"FLAG7", "False"}}), "click itemBox2\n", "tap 360 850\n",
     1.0, {"unlockSound"}, {{"FLAG7", "True"}, {"REDKEY", "7"}}},
    {"the upper chest drawer", Facing("1W", "CHEST_LOWER", {{"INT4", 6}, {"INT5", 3}}), "", "tap 360 840\n", 2.0,
     {"unlockSound"}, {{"SCENE", "CHESTOPEN_UPPER"}, {"INT4", "0"}, {"INT5", "0"}}},
    {"the lower chest drawer", Facing("1W", "CHEST_UPPER", {{"INT4", 4}, {"INT5", 8}}), "", "tap 360 840\n", 2.0,
     {"unlockSound"}, {{"SCENE", "CHESTOPEN_LOWER"}, {"INT4", "0"}, {"INT5", "0"}}},
    {"the cabinet", Facing("1S", "CABINET", {{"INT0", DOOR_FULLOPEN}}), kDrawerOrder, "tap 510 862\n", 4.0,
     {"drawerOpenSound"}, {{"FLAG6", "True"}, {"FLAG13", "True"}, {"SCENE", "BLANK"}, {"SCENESTOCK1", "BLANK"}}},
    // Back in "2N" with the egg laid, the dome closes.
    {"the dome closing", Room2("2N", "CONSOLE", {{"INT6", PUT_EGG}}), "", "click goBackButton\n", 2.5,
     {"searchSound", "searchSound"}, {{"INT6", "2"}}},
    // The third lamp lights (3 s), then the dome fills.
    {"the third lamp and the liquid",
     Room2("2N", "CONSOLE",
           {{"FLAG8", "True"}, {"FLAG9", "True"}, {"FLAG10", "True"}, {"INT1", 1}, {"INT2", 1}, {"INT3", 1},
            {"INT7", 2}}),
     "", "click goBackButton\n", 5.5, {"searchSound"}, {{"INT6", "3"}, {"INT7", "3"}}},
    {"the dome opening", Room2("2N", "BLANK", {{"INT6", LIQUID_OFF}}), "", "tap 360 830\n", 2.5, {"searchSound"},
     {{"INT6", "5"}}},
    {"the south door", Room2("2S", "BLANK"), std::string(kDoor) + kDoor + kLeft + kDoor + kRight + kDoor + kRight +
                                                 kDoor + kLeft,
     kDoor, 1.8, {"stepSound"}, {{"INT1", "2"}}},
    {"the east door", Room2("2E", "BLANK", {{"INT1", 1}, {"FLAG8", "True"}}),
     std::string(kDoor) + kLeft + kLeft + kDoor + kDoor + kRight + kRight + kDoor + kDoor + kLeft + kLeft + kDoor +
         kRight + kRight,
     kDoor, 1.8, {"stepSound"}, {{"INT2", "2"}}},
    {"the west door", Room2("2W", "BLANK", {{"INT1", 1}, {"INT2", 1}, {"FLAG8", "True"}, {"FLAG9", "True"}}),
     std::string(kDoor) + kDoor + kLeft + kDoor + kLeft + kDoor + kLeft + kLeft + kDoor, kDoor, 1.8,
     {"stepSound"}, {{"INT3", "2"}}},
    // The lever's 45 (1.8 s), then the circle's socket rises.
    {"the south lever and socket",
     Room2("2S", "SOUTHBUTTON", {{"INT1", 1}, {"SCENESTOCK1", "SOUTHMACHINE"}}),
     "tap 160 745\ntap 235 885\ntap 485 885\ntap 635 815\ntap 360 1190\n", "tap 360 730\n", 5.8, {"leverSound"},
     {{"FLAG8", "True"}, {"SCENE", "SOUTHMACHINE"}, {"SCENESTOCK1", "BLANK"}}},
};

TEST(Animations, BlockInputThenChangeAndSaveAtTheEnd) {
  for (const Member& m : kMembers) {
    Play p(m.seeds);
    const G& c = p.c();
    Do(p.g(), m.prepare);
    const std::vector<std::string> before = Snapshot(p.store);
    p.g().ClearEvents();
    Do(p.g(), m.trigger);
    const double start = p.Now();
    EXPECT_TRUE(c.InputBlocked()) << m.name;
    EXPECT_EQ(Sounds(p.g()), m.firstSounds) << m.name;

    // A tap meanwhile is not dispatched: no sound, no change.
    p.g().ClearEvents();
    p.Tap({360, 800});
    EXPECT_EQ(Sounds(p.g()), std::vector<std::string>{}) << m.name;

    p.RunUntil([&] { return p.Now() - start >= m.seconds - 3 * kFrame; });
    EXPECT_TRUE(c.InputBlocked()) << m.name;
    EXPECT_EQ(Snapshot(p.store), before) << m.name << ": saved before its end";

    p.RunUntil([&] { return !c.InputBlocked(); });
    EXPECT_NEAR(p.Now() - start, m.seconds, kFrame + 1e-6) << m.name;
    for (auto [key, value] : m.saved) EXPECT_EQ(Stored(p.store, key), value) << m.name << " " << key;
  }
}

TEST(Animations, TwentyFramesInPlainDecimalAndTheLastOnItsLayer) {
  struct Case {
    Seeds seeds;
    std::string prepare;
    std::string trigger;
    const char* prefix;
    int finalLayer;
  };
  const Case cases[] = {
      {Facing("1S", "CABINET", {{"INT0", DOOR_FULLOPEN}}), kDrawerOrder, "tap 510 862\n", "Room/1S_MOVE", 1},
      {Room2("2N", "CONSOLE", {{"INT6", PUT_EGG}}), "", "click goBackButton\n", "Room/2N_CLOSE", 1},
      {Room2("2N", "CONSOLE",
             {{"FLAG8", "True"}, {"FLAG9", "True"}, {"FLAG10", "True"}, {"INT1", 1}, {"INT2", 1}, {"INT3", 1},
              {"INT7", 2}}),
       "", "click goBackButton\n", "Room/2N_LIQUIDON", 0},
      {Room2("2N", "BLANK", {{"INT6", LIQUID_OFF}}), "", "tap 360 830\n", "Room/2N_OPEN", 1},
  };
  for (const Case& k : cases) {
    Play p(k.seeds);
    const G& c = p.c();
    Do(p.g(), k.prepare);
    Do(p.g(), k.trigger);
    std::vector<std::string> frames;
    std::string lastOnFinal;
    while (c.InputBlocked() && p.Now() < 20) {
      p.g().Frames(1);
      if (!c.InputBlocked()) break;
      const std::string f = p.Layer(10);
      if (!f.empty() && (frames.empty() || frames.back() != f)) frames.push_back(f);
      if (!f.empty()) lastOnFinal = p.Layer(k.finalLayer);
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 20; ++i) expected.push_back(k.prefix + std::to_string(i));
    EXPECT_EQ(frames, expected) << k.prefix;
    EXPECT_EQ(lastOnFinal, k.prefix + std::string("20")) << k.prefix;
  }
}

TEST(Animations, SymbolDoorShowsAllWindowsThenOpen) {
  Play p(Room2("2S", "BLANK"));
  Do(p.g(), std::string(kDoor) + kDoor + kLeft + kDoor + kRight + kDoor + kRight + kDoor + kLeft);
  p.g().ClearEvents();
  Do(p.g(), kDoor);
  EXPECT_EQ(p.Layer(1), "Room/2S_LOCKED_W4");
  p.g().Wait(0.3);
  EXPECT_EQ(p.Layer(1), "Room/2S_W4");
  p.g().ClearEvents();
  p.g().Wait(0.5);
  EXPECT_TRUE(p.Played("unlockSound"));
  p.g().ClearEvents();
  p.g().Wait(1);
  EXPECT_TRUE(p.Played("unlock2Sound"));
  EXPECT_EQ(p.Layer(0), "Room/2S_OPEN");
  EXPECT_EQ(p.Layer(1), "");
}

// The last drawer pushed "CABINET" as the way back; the moved cabinet must
// not come back from a close-up of another wall.
TEST(CabinetMove, LeavesNoWayBackIntoTheCabinet) {
  Play p(Facing("1S", "CABINET", {{"INT0", DOOR_FULLOPEN}}));
  const G& c = p.c();
  Do(p.g(), kDrawerOrder);
  p.Tap({510, 862});  // UR2, the eighth in order
  EXPECT_EQ(c.view().Stock()[0], "CABINET");
  p.g().Wait(4.1);
  ASSERT_TRUE(c.cabinet().Moved());
  for (const std::string* s : {&c.view().Stock()[0], &c.view().Stock()[1], &c.view().Stock()[2], &c.view().Stock()[3]}) EXPECT_EQ(*s, "BLANK");

  p.g().Click("turnRightButton");
  p.Tap(at::kSofa);
  ASSERT_EQ(c.view().Scene(), "SOFA");
  p.g().Click("goBackButton");
  EXPECT_EQ(c.view().Scene(), "BLANK");
  EXPECT_EQ(p.Layer(0), "Room/1W");
}

TEST(CabinetMove, QuitMidwayLeavesTheCabinetToMoveAgain) {
  Play p(Facing("1S", "CABINET", {{"INT0", DOOR_FULLOPEN}}));
  Do(p.g(), kDrawerOrder);
  p.Tap({510, 862});
  p.g().Wait(2);  // back in the room view, the cabinet moving
  p.Restart();
  EXPECT_EQ(p.store.GetText("FLAG6"), "False");
  EXPECT_EQ(p.store.GetText("SCENE"), "BLANK");
  EXPECT_EQ(p.store.GetText("SCENESTOCK1"), "BLANK");

  const G& c = p.c();
  EXPECT_EQ(c.view().Direction(), "1S");
  EXPECT_FALSE(c.cabinet().Moved());
  p.Tap(at::kCabinet);
  ASSERT_EQ(c.view().Scene(), "CABINET");
  Do(p.g(), kDrawerOrder);
  p.Tap({510, 862});
  p.g().Wait(4.1);
  EXPECT_TRUE(c.cabinet().Moved());
}

// The third lamp fills the dome; a quit while it fills must not leave the lamp
// lit over a dome that never fills.
TEST(DomeLiquid, QuitWhileFillingLetsTheDomeFillAgain) {
  // Two lamps lit.
  Play p(Room2("2N", "CONSOLE",
                           {{"FLAG8", "True"}, {"FLAG9", "True"}, {"FLAG10", "True"}, {"INT1", 1}, {"INT2", 1},
                            {"INT3", 1}, {"INT7", 2}}));
  p.g().Click("goBackButton");
  p.g().Wait(4);  // the lamp has lit, the liquid is rising
  ASSERT_TRUE(p.c().InputBlocked());
  p.Restart();
  EXPECT_EQ(p.store.GetInt("INT6"), DOME_CLOSE);

  p.Tap(at::kConsole);
  ASSERT_EQ(p.c().view().Scene(), "CONSOLE");
  p.g().Click("goBackButton");
  p.g().Wait(6);
  EXPECT_EQ(p.c().dome().State(), LIQUID_ON);
  EXPECT_EQ(p.store.GetInt("INT6"), LIQUID_ON);
  EXPECT_EQ(p.store.GetInt("INT7"), 3);
}

TEST(Sockets, MachineShownWithNothingStacked) {
  Play p(Room2("2S", "SOUTHBUTTON",
                           {{"INT1", 1}, {"SCENESTOCK1", "SOUTHMACHINE"}, {"SCENESTOCK2", "CONSOLE"}}));
  const G& c = p.c();
  Do(p.g(), "tap 160 745\ntap 235 885\ntap 485 885\ntap 635 815\ntap 360 1190\n");
  p.Tap({360, 730});  // 45 on the lever: the socket follows after 1.8 s
  p.g().Wait(1.8);
  p.g().Wait(1.5);
  EXPECT_EQ(p.Layer(10), "CloseUp/SOUTHSOCKET");
  p.g().Wait(1);
  EXPECT_EQ(p.Layer(10), "CloseUp/SOUTHSOCKET_UP");
  EXPECT_TRUE(p.Played("dropSound"));
  EXPECT_FALSE(c.south().Solved());
  p.g().Wait(1.5);
  EXPECT_TRUE(c.south().Solved());
  EXPECT_EQ(c.view().Scene(), "SOUTHMACHINE");
  EXPECT_EQ(c.view().Stock()[0], "BLANK");
  EXPECT_EQ(c.view().Stock()[1], "BLANK");
  p.g().Click("goBackButton");
  EXPECT_EQ(c.view().Scene(), "BLANK");
}

}  // namespace
}  // namespace dome::test
