// The south machine: the water amount of the seven buttons, the lever and its
// display, the socket with the circle; and the sign stone sequence.
#include <gtest/gtest.h>

#include <set>

#include "machines_fixture.h"

namespace dome::test {
namespace {

// The digit a display picture of the lever shows: "..._NUM4" 4, "..._NUMZ" 0.
int Digit(const std::string& picture) {
  // An empty picture gives '?' - '0' = 15, which is no digit: a display with both layers empty
  // reads as 165 and fails the range check of the full sweep.
  const char last = picture.empty() ? '?' : picture.back();
  return last == 'Z' ? 0 : last - '0';
}

// The amount of water the lever pumps with these buttons pressed in, as its
// display shows it.
int Water(const Seeds& buttons) {
  // Each call starts its own game, so no button or solved state carries over from one setting to
  // the next.
  Room2 r("SOUTHLEVER", "2S", buttons);
  TapAt(r.g(), at::kSouthLeverOn);
  // The digits are up 0.3 s after the pull and gone again at 1.8 s, so the display has to be read
  // in between.
  r.g().Wait(0.35);
  // Layer 3 has the tens and layer 2 the ones: "NUM2_4" and "NUM4" read as 44.
  return 10 * Digit(r.Layer(3)) + Digit(r.Layer(2));
}

// Seven buttons, in or out, make 128 settings, and each is pumped in a game of its own.
TEST(SouthMachine, WaterOverEveryButtonSetting) {
  std::vector<int> solutions;
  std::set<int> withValveClosed;
  for (int bits = 0; bits < 128; ++bits) {
    Seeds buttons;
    // Bit i stands for button i, so 0b1011001 presses 0, 3, 4 and 6.
    for (int i = 0; i < 7; ++i) buttons.push_back({"SB" + std::to_string(i), (bits >> i) & 1 ? "True" : "False"});
    int w = Water(buttons);
    ASSERT_GE(w, 22) << bits;
    ASSERT_LE(w, 98) << bits;
    if (w == 45) solutions.push_back(bits);
    // Button 3 is the valve; these are the settings that leave it out.
    if (!((bits >> 3) & 1)) withValveClosed.insert(w);
  }
  // Only buttons 0, 3, 4 and 6 pressed give 45.
  EXPECT_EQ(solutions, std::vector<int>{0b1011001});
  // With button 3 out only buttons 5 and 6 matter.
  EXPECT_EQ(withValveClosed, (std::set<int>{22, 32, 34, 44}));
}

TEST(SouthMachine, WaterOfNamedSettings) {
  struct Case {
    std::initializer_list<int> pressed;
    int water;
  };
  // Button 4 halves what comes through the valve. With all the others pressed that is 76, so the
  // total is 38 + 22 = 60 with button 4 in and 76 + 22 = 98 with it out.
  const Case cases[] = {
      {{}, 44},                     // all out
      {{0, 3, 4, 6}, 45},           // (12 + 10) / 2 + 24 + 10
      {{0, 1, 2, 3, 4, 5, 6}, 60},  // (12 + 16 + 26 + 12 + 10) / 2 + 12 + 10
      {{0, 1, 2, 3, 5, 6}, 98},     // no halving
      {{0, 1, 2, 4}, 44},           // valve closed: 0, 1, 2 and 4 do nothing
      {{3}, 44},                    // valve open, nothing to let through
  };
  for (const Case& k : cases) EXPECT_EQ(Water(Pressed(k.pressed)), k.water);
}

TEST(SouthMachine, ButtonsSwitchAndAreKeptAcrossARestart) {
  Room2 r("SOUTHBUTTON", "2S");
  for (int i = 0; i < 7; ++i) {
    r.g().ClearEvents();
    TapAt(r.g(), at::kSouthButton[i]);
    EXPECT_TRUE(r.c().south().Pressed(i)) << i;
    EXPECT_TRUE(r.g().Traced("sound clickSound")) << i;
    // Button i is drawn on layer 2 + i, while its picture is numbered from 1: button 0 shows
    // "SOUTHBUTTON_ON1" on layer 2.
    EXPECT_EQ(r.Layer(2 + i), "CloseUp/SOUTHBUTTON_ON" + std::to_string(i + 1));
  }
  TapAt(r.g(), at::kSouthButton[2]);  // a second tap lets it out again
  EXPECT_FALSE(r.c().south().Pressed(2));
  EXPECT_EQ(r.Layer(4), "");
  r.g().Do("quit");
  // One button let out and one still in, so both values are seen to be saved.
  EXPECT_EQ(r.store.GetText("SB2"), "False");
  EXPECT_EQ(r.store.GetText("SB6"), "True");
}

TEST(SouthMachine, WrongAmountShowsOnTheDisplayForAMoment) {
  struct Case {
    std::initializer_list<int> pressed;
    const char* ones;
    const char* tens;
  };
  const Case cases[] = {
      {{}, "CloseUp/SOUTHLEVER_NUM4", "CloseUp/SOUTHLEVER_NUM2_4"},
      {{0, 1, 2, 3, 4, 5, 6}, "CloseUp/SOUTHLEVER_NUMZ", "CloseUp/SOUTHLEVER_NUM2_6"},
      {{0, 1, 2, 3, 5, 6}, "CloseUp/SOUTHLEVER_NUM8", "CloseUp/SOUTHLEVER_NUM2_9"},
  };
  for (const Case& k : cases) {
    Room2 r("SOUTHLEVER", "2S", Pressed(k.pressed));
    TapAt(r.g(), at::kSouthLeverOn);
    EXPECT_TRUE(r.c().InputBlocked());
    EXPECT_TRUE(r.g().Traced("sound leverSound"));
    EXPECT_EQ(r.Layer(0), "CloseUp/SOUTHLEVER_ON");
    // By now the lever has sprung back and the motor runs; the amount shows only from here.
    r.g().Wait(0.3);
    EXPECT_TRUE(r.g().Traced("sound motorSound"));
    EXPECT_EQ(r.Layer(0), "CloseUp/SOUTHLEVER");
    EXPECT_EQ(r.Layer(2), k.ones);
    EXPECT_EQ(r.Layer(3), k.tens);
    r.g().Wait(1.45);
    // 1.75 s after the pull, just short of the end.
    EXPECT_TRUE(r.c().InputBlocked());
    r.g().Wait(0.05);  // input returns 1.8 s after the pull
    EXPECT_FALSE(r.c().InputBlocked());
    EXPECT_EQ(r.Layer(2), "CloseUp/SOUTHLEVER_NUM_BASIC");
    EXPECT_EQ(r.Layer(3), "");
    EXPECT_FALSE(r.c().south().Solved());
    // The events were not cleared since the pull, so this covers the whole run.
    EXPECT_FALSE(r.g().Traced("sound successSound"));
  }
}

TEST(SouthMachine, FortyFiveDropsTheCircleWhichIsTakenOnce) {
  Room2 r("SOUTHLEVER", "2S", Pressed({0, 3, 4, 6}));
  TapAt(r.g(), at::kSouthLeverOn);
  // The display runs its full 1.8 s for the right amount too, but input stays blocked because the
  // socket sequence follows straight on.
  r.g().Wait(1.8);
  EXPECT_TRUE(r.g().Traced("sound successSound"));
  EXPECT_EQ(r.Layer(2), "CloseUp/SOUTHLEVER_NUM_CORRECT");
  EXPECT_EQ(r.Layer(3), "");
  EXPECT_TRUE(r.c().InputBlocked());
  r.g().Wait(4.0);  // the socket sequence
  EXPECT_TRUE(r.c().south().Solved());
  EXPECT_FALSE(r.c().InputBlocked());
  // The sequence itself changes the scene from the lever to the machine and leaves the way back
  // empty.
  EXPECT_EQ(r.c().view().Scene(), "SOUTHMACHINE");
  EXPECT_EQ(r.c().view().Stock()[0], "BLANK");
  EXPECT_EQ(r.store.GetText("FLAG8"), "True");

  // Solved: the lever only moves, the buttons are frozen.
  r.ReopenAt("SOUTHLEVER");
  TapAt(r.g(), at::kSouthLeverOn);
  EXPECT_TRUE(r.g().Traced("sound leverSound"));
  EXPECT_FALSE(r.g().Traced("sound motorSound"));
  // Once solved, the lever's picture is on layer 1; during a real pull it replaces the one on
  // layer 0.
  EXPECT_EQ(r.Layer(1), "CloseUp/SOUTHLEVER_ON");
  EXPECT_FALSE(r.c().InputBlocked());
  r.ReopenAt("SOUTHBUTTON");
  TapAt(r.g(), at::kSouthButton[1]);
  // Button 1 was out in the seeds, so it would read as pressed if the tap had switched it.
  EXPECT_FALSE(r.c().south().Pressed(1));
  EXPECT_FALSE(r.g().Traced("sound clickSound"));
  EXPECT_TRUE(r.g().Traced("sound searchSound"));

  TapAt(r.g(), at::kSouthSocket);
  EXPECT_EQ(r.c().items().Status("CIR"), OWNED);
  EXPECT_TRUE(r.c().view().ItemShown());
  EXPECT_TRUE(r.g().Traced("sound getItemSound"));
  r.g().Click("goBackButton");
  r.g().Frames(1);
  // The first taking is cleared away, so a sound found below would mean that the circle was given
  // twice.
  r.g().ClearEvents();
  TapAt(r.g(), at::kSouthSocket);
  EXPECT_FALSE(r.c().view().ItemShown());
  EXPECT_FALSE(r.g().Traced("sound getItemSound"));
}

TEST(SouthMachine, FacesMoveWithoutPressingAndTheLeverWorksFromEither) {
  Room2 r("SOUTHBUTTON", "2S");
  TapAt(r.g(), at::kToLever);
  EXPECT_EQ(r.c().view().Scene(), "SOUTHLEVER");
  // The area that leads to the lever must not count as a button as well.
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(r.c().south().Pressed(i));
  TapAt(r.g(), at::kToButtons);
  for (int i : {0, 3, 4, 6}) TapAt(r.g(), at::kSouthButton[i]);
  TapAt(r.g(), at::kToLever);
  TapAt(r.g(), at::kSouthLeverOn);
  EXPECT_TRUE(r.c().InputBlocked());
  // Covers the 1.8 s of the display and the 4 s of the socket sequence.
  r.g().Wait(6.0);
  EXPECT_TRUE(r.c().south().Solved());
}

TEST(SignStone, LayingTheEggChangesTheStoneWithInputBlocked) {
  // The fixture's room has the egg in a closed dome. These seeds go back to before that: the egg
  // carried, the dome and the south door at their first state.
  Room2 r("DOMEBASE", "2N", [](MemoryStore& s) {
    s.SetInt("EGG", 1);
    s.SetInt("INT6", 0);
    s.SetInt("INT1", 0);
  });
  const GameController& c = r.c();
  r.g().Click("itemBox1");  // the egg
  r.g().Tap(360, 835);
  EXPECT_EQ(c.items().Status("EGG"), DISPOSED);
  EXPECT_EQ(c.dome().State(), PUT_EGG);
  EXPECT_TRUE(c.InputBlocked());

  auto layer1 = r.LayerChanges(1, 1.5);
  // The first entry is the picture at the start of the watch, so two entries mean at least one
  // change.
  ASSERT_GE(layer1.size(), 2u);
  EXPECT_EQ(layer1.back().event, "CloseUp/SIGNSTONE_PRE");
  // Half a second of lead, 20 pictures of 0.05 s each and one more 0.05 s to see the last one
  // through.
  auto frames = r.LayerChanges(10, 0.5 + 20 * 0.05 + 0.05);
  std::vector<std::string> shown;
  // Empty stretches before and after the pictures are dropped, so the count below is of pictures
  // alone.
  for (const auto& f : frames)
    if (!f.event.empty()) shown.push_back(f.event);
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(shown.front(), "CloseUp/SIGNSTONE1");
  // An index in the middle shows that the pictures run in order: entry 6 is number 7.
  EXPECT_EQ(shown[6], "CloseUp/SIGNSTONE7");
  EXPECT_EQ(shown.back(), "CloseUp/SIGNSTONE20");
  // Layer 1 takes over the last picture, so the new face stays when layer 10 is done.
  EXPECT_EQ(r.Layer(1), "CloseUp/SIGNSTONE20");
  EXPECT_TRUE(c.InputBlocked());
  // The new face stays on the screen for 2 s, then the dome base comes back.
  r.g().Wait(1.9);
  EXPECT_TRUE(r.g().Shows("picture layer1 CloseUp/SIGNSTONE20"));
  EXPECT_TRUE(c.InputBlocked());
  // 2.05 s in all, just past the 2 s hold.
  r.g().Wait(0.15);
  EXPECT_FALSE(r.g().Shows("picture layer1 CloseUp/SIGNSTONE20"));
  EXPECT_TRUE(r.g().Shows("picture layer0 CloseUp/DOMEBASE_EGG"));
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_EQ(c.items().Selected(), "BLANK");
  EXPECT_EQ(r.store.GetInt("INT6"), PUT_EGG);
  EXPECT_EQ(r.store.GetInt("EGG"), DISPOSED);
}

}  // namespace
}  // namespace dome::test
