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

struct Member {
  const char* name;
  Sequence (G::*start)();
  void (*seed)(MemoryStore&);  // the saved game the screen starts on
  double seconds;              // input blocked for this long
  std::vector<std::string> firstSounds;
  std::vector<std::pair<const char*, const char*>> saved;  // at the end only
};

void Room1(MemoryStore& s, const char* direction, const char* scene) {
  s.SetText("DIRECTION", direction);
  s.SetText("SCENE", scene);
}
void Room2(MemoryStore& s, const char* direction, const char* scene) {
  Room1(s, direction, scene);
  s.SetInt("EGG", 7);
  s.SetInt("INT0", 3);
  s.SetText("FLAG6", "True");
  s.SetInt("INT6", G::DOME_CLOSE);
}

const Member kMembers[] = {
    {"DoorOpenAnime",
     &G::DoorOpenAnime,
     [](MemoryStore& s) {
       Room1(s, "1N", "BLANK");
       s.SetInt("KEY", 1);
     },
     2.0,
     {},
     {{"INT0", "2"}, {"KEY", "7"}}},
    {"BoxAnime",
     &G::BoxAnime,
     [](MemoryStore& s) {
       Room1(s, "1E", "BOX");
       s.SetInt("REDKEY", 1);
       s.SetText("FLAG7", "False");
     },
     1.0,
     {"unlockSound"},
     {{"FLAG7", "True"}, {"REDKEY", "7"}}},
    {"Chest1Anime",
     &G::Chest1Anime,
     [](MemoryStore& s) {
       Room1(s, "1W", "CHEST_LOWER");
       s.SetInt("INT4", 6);
       s.SetInt("INT5", 4);
     },
     2.0,
     {"unlockSound"},
     {{"SCENE", "CHESTOPEN_UPPER"}, {"INT4", "0"}, {"INT5", "0"}}},
    {"Chest2Anime",
     &G::Chest2Anime,
     [](MemoryStore& s) {
       Room1(s, "1W", "CHEST_UPPER");
       s.SetInt("INT4", 5);
       s.SetInt("INT5", 8);
     },
     2.0,
     {"unlockSound"},
     {{"SCENE", "CHESTOPEN_LOWER"}, {"INT4", "0"}, {"INT5", "0"}}},
    {"CabinetMoveAnime",
     &G::CabinetMoveAnime,
     [](MemoryStore& s) {
       Room1(s, "1S", "CABINETOPEN_UR2");
       s.SetText("SCENESTOCK1", "CABINET");
       s.SetInt("INT0", 3);
     },
     4.0,
     {},
     {{"FLAG6", "True"}, {"FLAG13", "True"}, {"SCENE", "BLANK"}, {"SCENESTOCK1", "BLANK"}}},
    {"DomeCloseAnime",
     &G::DomeCloseAnime,
     [](MemoryStore& s) {
       Room2(s, "2N", "BLANK");
       s.SetInt("INT6", G::PUT_EGG);
     },
     2.5,
     {},
     {{"INT6", "2"}}},
    {"DomeLiquidAnime", &G::DomeLiquidAnime, [](MemoryStore& s) { Room2(s, "2N", "BLANK"); }, 2.5, {}, {{"INT6", "3"}}},
    {"DomeOpenAnime",
     &G::DomeOpenAnime,
     [](MemoryStore& s) {
       Room2(s, "2N", "BLANK");
       s.SetInt("INT6", G::LIQUID_OFF);
     },
     2.5,
     {"searchSound"},
     {{"INT6", "5"}}},
    {"SouthDoorOpenAnime",
     &G::SouthDoorOpenAnime,
     [](MemoryStore& s) { Room2(s, "2S", "BLANK"); },
     1.8,
     {"lockedSound"},
     {{"INT1", "2"}}},
    {"EastDoorOpenAnime",
     &G::EastDoorOpenAnime,
     [](MemoryStore& s) {
       Room2(s, "2E", "BLANK");
       s.SetInt("INT1", 1);
       s.SetText("FLAG8", "True");
     },
     1.8,
     {"lockedSound"},
     {{"INT2", "2"}}},
    {"WestDoorOpenAnime",
     &G::WestDoorOpenAnime,
     [](MemoryStore& s) {
       Room2(s, "2W", "BLANK");
       s.SetInt("INT1", 1);
       s.SetInt("INT2", 1);
       s.SetText("FLAG8", "True");
       s.SetText("FLAG9", "True");
     },
     1.8,
     {"lockedSound"},
     {{"INT3", "2"}}},
    {"SouthSocketAnime",
     &G::SouthSocketAnime,
     [](MemoryStore& s) {
       Room2(s, "2S", "SOUTHLEVER");
       s.SetText("SCENESTOCK1", "SOUTHMACHINE");
       s.SetInt("INT1", 1);
     },
     4.0,
     {},
     {{"FLAG8", "True"}, {"SCENE", "SOUTHMACHINE"}, {"SCENESTOCK1", "BLANK"}}},
    {"EastSocketAnime",
     &G::EastSocketAnime,
     [](MemoryStore& s) {
       Room2(s, "2E", "EASTBUTTON");
       s.SetText("SCENESTOCK1", "EASTMACHINE");
       s.SetInt("INT1", 1);
       s.SetInt("INT2", 1);
       s.SetText("FLAG8", "True");
       s.SetText("FLAG9", "True");
     },
     4.0,
     {},
     {{"SCENE", "EASTMACHINE"}, {"SCENESTOCK1", "BLANK"}}},
};

TEST(Animations, BlockInputThenChangeAndSaveAtTheEnd) {
  for (const Member& m : kMembers) {
    Play p(m.seed);
    G& c = p.c();
    const std::vector<std::string> before = Snapshot(p.store);
    const double start = p.Now();
    c.Run((c.*m.start)());
    EXPECT_TRUE(c.disabledUI) << m.name;
    EXPECT_EQ(Sounds(p.g()), m.firstSounds) << m.name;

    // A tap meanwhile is not dispatched: no sound, no change.
    p.g().ClearEvents();
    p.Tap({360, 800});
    EXPECT_EQ(Sounds(p.g()), std::vector<std::string>{}) << m.name;

    p.RunUntil([&] { return p.Now() - start >= m.seconds - 3 * kFrame; });
    EXPECT_TRUE(c.disabledUI) << m.name;
    EXPECT_EQ(Snapshot(p.store), before) << m.name << ": saved before its end";

    p.RunUntil([&] { return !c.disabledUI; });
    EXPECT_NEAR(p.Now() - start, m.seconds, kFrame + 1e-6) << m.name;
    for (auto [key, value] : m.saved) EXPECT_EQ(Stored(p.store, key), value) << m.name << " " << key;
  }
}

TEST(Animations, TwentyFramesInPlainDecimalAndTheLastOnItsLayer) {
  struct Case {
    Sequence (G::*start)();
    const char* direction;
    const char* prefix;
    int finalLayer;
  };
  const Case cases[] = {
      {&G::CabinetMoveAnime, "1S", "Room/1S_MOVE", 1},
      {&G::DomeCloseAnime, "2N", "Room/2N_CLOSE", 1},
      {&G::DomeLiquidAnime, "2N", "Room/2N_LIQUIDON", 0},
      {&G::DomeOpenAnime, "2N", "Room/2N_OPEN", 1},
  };
  for (const Case& k : cases) {
    Play p;
    p.View(k.direction);
    G& c = p.c();
    c.Run((c.*k.start)());
    std::vector<std::string> frames;
    std::string lastOnFinal;
    while (c.disabledUI && p.Now() < 10) {
      p.g().Frames(1);
      if (!c.disabledUI) break;
      const std::string f = p.Layer(10);
      if (!f.empty() && (frames.empty() || frames.back() != f)) frames.push_back(f);
      lastOnFinal = p.Layer(k.finalLayer);
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 20; ++i) expected.push_back(k.prefix + std::to_string(i));
    EXPECT_EQ(frames, expected) << k.prefix;
    EXPECT_EQ(lastOnFinal, k.prefix + std::string("20")) << k.prefix;
  }
}

TEST(Animations, SymbolDoorShowsAllWindowsThenOpen) {
  Play p;
  p.View("2S");
  G& c = p.c();
  c.Run(c.SouthDoorOpenAnime());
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
  Play p;
  G& c = p.c();
  c.doorOpen = G::DOOR_FULLOPEN;
  p.View("1S", "CABINET");
  c.gimmickTrigger = 7;
  p.Tap({510, 862});  // UR2, the eighth in order
  EXPECT_EQ(c.sceneStock1, "CABINET");
  p.g().Wait(4.1);
  ASSERT_TRUE(c.holeOpen);
  for (const std::string* s : {&c.sceneStock1, &c.sceneStock2, &c.sceneStock3, &c.sceneStock4}) EXPECT_EQ(*s, "BLANK");

  p.g().Click("turnRightButton");
  p.Tap(at::kSofa);
  ASSERT_EQ(c.sceneName, "SOFA");
  p.g().Click("goBackButton");
  EXPECT_EQ(c.sceneName, "BLANK");
  EXPECT_EQ(p.Layer(0), "Room/1W");
}

TEST(CabinetMove, QuitMidwayLeavesTheCabinetToMoveAgain) {
  Play p;
  p.c().doorOpen = G::DOOR_FULLOPEN;
  p.View("1S", "CABINET");
  p.c().gimmickTrigger = 7;
  p.Tap({510, 862});
  p.g().Wait(2);  // back in the room view, the cabinet moving
  p.g().Do("quit");
  EXPECT_EQ(p.store.GetText("FLAG6"), "False");
  EXPECT_EQ(p.store.GetText("SCENE"), "BLANK");
  EXPECT_EQ(p.store.GetText("SCENESTOCK1"), "BLANK");

  p.game = std::make_unique<Game>("Main", &p.store);
  p.g().Wait(0.6);
  G& c = p.c();
  EXPECT_EQ(c.directionName, "1S");
  EXPECT_FALSE(c.holeOpen);
  p.Tap(at::kCabinet);
  ASSERT_EQ(c.sceneName, "CABINET");
  c.gimmickTrigger = 7;
  p.Tap({510, 862});
  p.g().Wait(4.1);
  EXPECT_TRUE(c.holeOpen);
}

// The third lamp fills the dome; a quit while it fills must not leave the lamp
// lit over a dome that never fills.
TEST(DomeLiquid, QuitWhileFillingLetsTheDomeFillAgain) {
  Play p([](MemoryStore& s) {
    Room2(s, "2N", "CONSOLE");
    for (const char* solved : {"FLAG8", "FLAG9", "FLAG10"}) s.SetText(solved, "True");
    for (const char* door : {"INT1", "INT2", "INT3"}) s.SetInt(door, 1);
    s.SetInt("INT7", 2);  // two lamps lit
  });
  p.g().Click("goBackButton");
  p.g().Wait(4);  // the lamp has lit, the liquid is rising
  ASSERT_TRUE(p.c().disabledUI);
  p.g().Do("quit");
  EXPECT_EQ(p.store.GetInt("INT6"), G::DOME_CLOSE);

  p.game = std::make_unique<Game>("Main", &p.store);
  p.g().Wait(0.6);
  p.Tap(at::kConsole);
  ASSERT_EQ(p.c().sceneName, "CONSOLE");
  p.g().Click("goBackButton");
  p.g().Wait(6);
  EXPECT_EQ(p.c().dome.domeStat, G::LIQUID_ON);
  EXPECT_EQ(p.store.GetInt("INT6"), G::LIQUID_ON);
  EXPECT_EQ(p.store.GetInt("INT7"), 3);
}

TEST(Sockets, MachineShownWithNothingStacked) {
  Play p([](MemoryStore& s) {
    s.SetText("DIRECTION", "2S");
    s.SetText("SCENE", "SOUTHLEVER");
    s.SetText("SCENESTOCK1", "SOUTHMACHINE");
    s.SetText("SCENESTOCK2", "CONSOLE");
  });
  G& c = p.c();
  c.Run(c.SouthSocketAnime());
  p.g().Wait(1.5);
  EXPECT_EQ(p.Layer(10), "CloseUp/SOUTHSOCKET");
  p.g().Wait(1);
  EXPECT_EQ(p.Layer(10), "CloseUp/SOUTHSOCKET_UP");
  EXPECT_TRUE(p.Played("dropSound"));
  EXPECT_FALSE(c.cirGimmick);
  p.g().Wait(1.5);
  EXPECT_TRUE(c.cirGimmick);
  EXPECT_EQ(c.sceneName, "SOUTHMACHINE");
  EXPECT_EQ(c.sceneStock1, "BLANK");
  EXPECT_EQ(c.sceneStock2, "BLANK");
  p.g().Click("goBackButton");
  EXPECT_EQ(c.sceneName, "BLANK");
}

}  // namespace
}  // namespace dome::test
