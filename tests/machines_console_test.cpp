// The console levers and the dome: the lever order with wrong pulls, the
// draining, and the lamps lit on returns to a room view.
#include <gtest/gtest.h>

#include <algorithm>

#include "machines_fixture.h"

namespace dome::test {
namespace {

// All three machines solved and the dome filled: the levers act.
void Filled(MemoryStore& s) {
  s.SetText("FLAG8", "True");
  s.SetText("FLAG9", "True");
  s.SetText("FLAG10", "True");
  for (const char* piece : {"CIR", "TRI", "SQU"}) s.SetInt(piece, 2);
  s.SetInt("INT6", 3);
  s.SetInt("INT7", 3);
}

void Pull(Room2& r, int lever) {
  TapAt(r.g(), at::kLever[lever - 1]);
  r.g().Wait(0.55);
}

TEST(Console, LeversOnlyMoveWhileTheDomeIsNotFilled) {
  for (int lever = 1; lever <= 3; ++lever) {
    Room2 r("CONSOLE");
    EXPECT_EQ(r.Layer(0), "CloseUp/CONSOLE_OFF");  // drawn dead
    TapAt(r.g(), at::kLever[lever - 1]);
    EXPECT_TRUE(r.g().Traced("sound leverSound"));
    EXPECT_TRUE(r.g().Traced("sound lockedSound"));
    EXPECT_EQ(r.Layer(1), "CloseUp/CONSOLE_LEVER" + std::to_string(lever));
    EXPECT_FALSE(r.c().InputBlocked());
    r.g().Wait(0.35);
    EXPECT_EQ(r.Layer(1), "");
    EXPECT_EQ(r.c().TapsInHand(), 0);
    EXPECT_EQ(r.Layer(2), "CloseUp/CONSOLE_LUMP0");
    EXPECT_FALSE(r.g().Traced("sound lightOnSound"));
  }
}

TEST(Console, PullOrderWithWrongPulls) {
  struct Case {
    std::vector<int> pulls;
    int lit;        // lamps lit at the end
    int failSounds;  // one for every wrong pull, a first one too
  };
  const Case cases[] = {
      {{1, 3, 2, 1, 2, 3}, 6, 0},
      {{1, 3, 3}, 0, 1},
      {{2}, 0, 1},          // wrong from nothing
      {{3, 2, 1}, 1, 2},    // two wrong pulls from nothing, then a start
      {{1, 1, 1, 3}, 2, 1},  // the second 1 is wrong; the third starts again
      {{1, 3, 2, 1, 2, 3, 2}, 0, 1},
      {{1, 2, 1, 2}, 0, 2},
  };
  for (const Case& k : cases) {
    Room2 r("CONSOLE", "2N", Filled);
    int fails = 0;
    for (int lever : k.pulls) {
      TapAt(r.g(), at::kLever[lever - 1]);
      EXPECT_TRUE(r.c().InputBlocked());
      r.g().Wait(0.55);
      fails += r.g().Traced("sound failSound");
      r.g().ClearEvents();
      EXPECT_FALSE(r.c().InputBlocked());
      EXPECT_EQ(r.Layer(2), "CloseUp/CONSOLE_LUMP" + std::to_string(r.c().TapsInHand()));
    }
    EXPECT_EQ(r.c().TapsInHand(), k.lit) << ::testing::PrintToString(k.pulls);
    EXPECT_EQ(fails, k.failSounds) << ::testing::PrintToString(k.pulls);
    EXPECT_EQ(r.c().dome().State(), LIQUID_ON);
  }
}

TEST(Console, SeventhPullDrainsTheDome) {
  Room2 r("CONSOLE", "2N", Filled);
  const GameController& c = r.c();
  for (int lever : {1, 3, 2, 1, 2, 3}) Pull(r, lever);
  TapAt(r.g(), at::kLever[0]);
  EXPECT_EQ(c.TapsInHand(), 7);
  r.g().Wait(0.55);
  EXPECT_TRUE(r.g().Traced("sound lightOnSound"));
  EXPECT_EQ(r.Layer(2), "CloseUp/CONSOLE_LUMP7");
  EXPECT_TRUE(c.InputBlocked());  // stays blocked for the success sequence
  r.g().Wait(0.95);
  EXPECT_EQ(c.view().Scene(), "BLANK");
  EXPECT_EQ(r.Layer(0), "Room/2N_LIQUIDON20");

  auto layer10 = r.LayerChanges(10, 0.5 + 1.8 + 1.0 + 20 * 0.05 + 0.02);
  int blinks = 0;
  std::vector<std::string> drain;
  for (const auto& e : layer10) {
    blinks += e.event == "Room/2N_LIQUIDON20_S";
    if (e.event.rfind("Room/2N_LIQUIDOFF", 0) == 0) drain.push_back(e.event);
  }
  EXPECT_EQ(blinks, 9);
  ASSERT_EQ(drain.size(), 20u);
  EXPECT_EQ(drain.front(), "Room/2N_LIQUIDOFF1");
  EXPECT_EQ(drain.back(), "Room/2N_LIQUIDOFF20");
  EXPECT_NE(std::find_if(layer10.begin(), layer10.end(),
                         [](const Room2::Timed& e) { return e.event == "Room/2N_LIQUID_AMABIE"; }),
            layer10.end());
  EXPECT_EQ(c.dome().State(), LIQUID_ON);
  r.g().Wait(3.0);
  EXPECT_EQ(c.dome().State(), LIQUID_OFF);
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_EQ(r.store.GetInt("INT6"), LIQUID_OFF);
  EXPECT_EQ(r.Layer(0), "Room/2N_LIQUIDOFF20");
  EXPECT_FALSE(r.g().runner().stage().FindButton("tipsButton")->Shown());
  // Later pulls no longer count.
  r.ReopenAt("CONSOLE");
  Pull(r, 1);
  EXPECT_EQ(r.c().dome().State(), LIQUID_OFF);
  EXPECT_FALSE(r.g().runner().stage().FindButton("tipsButton")->Shown());
}

// A machine solved since the last lamp lights the next one when a room view
// is shown again; one lamp per return.
TEST(DomeLamps, OneLampPerReturnInTheOrderOfTheMachines) {
  struct Case {
    bool cir, tri, squ;
    int lampsLit;
    int lit;  // the lamp that lights, 0 for none
  };
  const Case cases[] = {
      {true, false, false, 0, 1},
      {true, true, false, 0, 1},
      {true, true, true, 1, 2},
      {true, true, true, 2, 3},
      {true, false, false, 1, 0},
      {false, false, false, 0, 0},
      {true, true, false, 2, 0},
  };
  for (const Case& k : cases) {
    Room2 r("CONSOLE", "2N", [&](MemoryStore& s) {
      s.SetText("FLAG8", k.cir ? "True" : "False");
      s.SetText("FLAG9", k.tri ? "True" : "False");
      s.SetText("FLAG10", k.squ ? "True" : "False");
      s.SetInt("INT7", k.lampsLit);
    });
    const GameController& c = r.c();
    r.g().Click("goBackButton");
    std::string tag = ::testing::PrintToString(std::vector<int>{k.cir, k.tri, k.squ, k.lampsLit});
    if (k.lit == 0) {
      EXPECT_FALSE(c.InputBlocked()) << tag;
      EXPECT_EQ(c.dome().LampsLit(), k.lampsLit) << tag;
      continue;
    }
    EXPECT_EQ(c.dome().LampsLit(), k.lit) << tag;
    EXPECT_TRUE(c.InputBlocked()) << tag;
    EXPECT_EQ(c.view().Scene(), "BLANK") << tag;
    r.g().ClearEvents();
    auto base = r.LayerChanges(0, 2.9);
    std::vector<std::string> shown;
    for (const auto& b : base) shown.push_back(b.event);
    std::string before = k.lit == 1 ? "CloseUp/DOMELUMP" : "CloseUp/DOMELUMP" + std::to_string(k.lit - 1);
    // The room view underneath shows the machines solved, not the lamps lit.
    std::string room = k.squ ? "Room/2N_CLOSE_LUMP3" : k.tri ? "Room/2N_CLOSE_LUMP2" : "Room/2N_CLOSE_LUMP1";
    std::vector<std::string> expected{room, before, "CloseUp/DOMELUMP" + std::to_string(k.lit)};
    EXPECT_EQ(shown, expected) << tag;
    r.g().Wait(0.15);
    if (k.lit < 3) {
      EXPECT_FALSE(c.InputBlocked()) << tag;
      EXPECT_EQ(r.store.GetInt("INT7"), k.lit) << tag;
      EXPECT_EQ(c.dome().State(), DOME_CLOSE) << tag;
    } else {
      // The third lamp fills the dome.
      EXPECT_TRUE(c.InputBlocked()) << tag;
      r.g().Wait(1.5 + 20 * 0.05);
      EXPECT_EQ(c.dome().State(), LIQUID_ON) << tag;
      EXPECT_FALSE(c.InputBlocked()) << tag;
      EXPECT_EQ(r.store.GetInt("INT6"), LIQUID_ON) << tag;
      EXPECT_EQ(r.store.GetInt("INT7"), 3) << tag;
    }
  }
}

TEST(DomeLamps, ThreeMachinesNeedThreeReturns) {
  Room2 r("CONSOLE", "2N", [](MemoryStore& s) {
    s.SetText("FLAG8", "True");
    s.SetText("FLAG9", "True");
    s.SetText("FLAG10", "True");
  });
  for (int lamp = 1; lamp <= 3; ++lamp) {
    r.ReopenAt("CONSOLE");
    r.g().Click("goBackButton");
    EXPECT_EQ(r.c().dome().LampsLit(), lamp);
    r.g().Wait(3.05);
  }
  r.g().Wait(1.5 + 20 * 0.05);
  EXPECT_EQ(r.c().dome().State(), LIQUID_ON);
}

// A quit while the third lamp lights or the dome fills saves three lamps with
// the dome still closed; the next return to a room view lights the third lamp
// again and fills the dome, so the levers can still be solved.
TEST(DomeLamps, QuitDuringTheThirdLampDoesNotLeaveTheDomeEmpty) {
  for (double quitAfter : {0.5, 2.5, 3.5}) {
    MemoryStore store;
    {
      Room2 r("CONSOLE", "2N", [](MemoryStore& s) {
        s.SetText("FLAG8", "True");
        s.SetText("FLAG9", "True");
        s.SetText("FLAG10", "True");
        s.SetInt("INT7", 2);
      });
      r.g().Click("goBackButton");
      r.g().Wait(quitAfter);
      r.g().Do("quit");
      EXPECT_EQ(r.store.GetInt("INT7"), 3) << quitAfter;
      EXPECT_EQ(r.store.GetInt("INT6"), DOME_CLOSE) << quitAfter;
      for (const auto& e : r.store.Entries())
        e.isInt ? store.SetInt(e.key, e.intValue) : store.SetText(e.key, e.textValue);
    }
    store.SetText("SCENE", "CONSOLE");
    Game g("Main", &store);
    g.Wait(0.6);
    const auto* c = g.Screen<GameController>();
    g.Click("goBackButton");
    EXPECT_TRUE(c->InputBlocked()) << quitAfter;
    g.Wait(3.05 + 1.5 + 20 * 0.05);
    EXPECT_EQ(c->dome().State(), LIQUID_ON) << quitAfter;
    EXPECT_EQ(c->dome().LampsLit(), 3) << quitAfter;
  }
}

}  // namespace
}  // namespace dome::test
