// The hints screen: cover, hint and second page by number and language, the
// click-sound area, the return with the keys unchanged.
#include <gtest/gtest.h>

#include "screens/tips/tips_controller.h"
#include "support/game_fixture.h"

namespace dome::test {
namespace {

MemoryStore Saved(int tipsNum, bool japanese) {
  MemoryStore store;
  store.SetInt("CHAPTERNUM", 1);
  store.SetInt("TIPSNUM", tipsNum);
  store.SetInt("GETMAP", 3);
  store.SetText("JAPANMODE", japanese ? "True" : "False");
  return store;
}

constexpr float kShowX = 360, kShowY = 650;  // inside showTipsPos
constexpr float kNextX = 360, kNextY = 230;  // inside nextButtonPos

TEST(TipsScreen, CoverHintAndSecondPageByNumberAndLanguage) {
  struct Case {
    int tipsNum;
    bool japanese;
    const char* cover;
    const char* hint;
    const char* next;  // after a tap in the next-page area
  } cases[] = {
      {1, false, "Tips/TIPS0_E", "Tips/TIPS1_E", "Tips/TIPS1_E"},
      {15, true, "Tips/TIPS0", "Tips/TIPS15", "Tips/TIPS15"},
      {6, false, "Tips/TIPS0_E", "Tips/TIPS6_E", "Tips/TIPS6_2_E"},
      {6, true, "Tips/TIPS0", "Tips/TIPS6", "Tips/TIPS6_2"},
      {9, false, "Tips/TIPS0_E", "Tips/TIPS9_E", "Tips/TIPS9_2_E"},
      {9, true, "Tips/TIPS0", "Tips/TIPS9", "Tips/TIPS9_2"},
      {0, false, "Tips/TIPS0_E", "Tips/TIPS0_E", "Tips/TIPS0_E"},  // no hint unlocked: the cover stays
  };
  for (const Case& c : cases) {
    MemoryStore store = Saved(c.tipsNum, c.japanese);
    Game g("Tips", &store);
    std::string what = std::to_string(c.tipsNum) + (c.japanese ? " J" : " E");
    EXPECT_TRUE(g.Shows(std::string("picture BASE ") + c.cover)) << what;
    g.Tap(kNextX, kNextY);  // the next-page area does nothing on the cover
    EXPECT_TRUE(g.Shows(std::string("picture BASE ") + c.cover)) << what;
    g.Tap(kShowX, kShowY);
    EXPECT_TRUE(g.Shows(std::string("picture BASE ") + c.hint)) << what;
    g.Tap(kNextX, kNextY);
    EXPECT_TRUE(g.Shows(std::string("picture BASE ") + c.next)) << what;
    // No way back to the first page or the cover.
    g.Tap(kShowX, kShowY);
    g.Tap(kNextX, kNextY);
    EXPECT_TRUE(g.Shows(std::string("picture BASE ") + c.next)) << what;
    EXPECT_TRUE(g.Traced("ad banner bottom"));
  }
}

TEST(TipsScreen, EveryTapBelowTheTopBandClicksAndEdgesAreOutside) {
  struct Case {
    float x, y;
    bool click;
    bool reveals;
  } cases[] = {
      {kShowX, kShowY, true, true}, {140, 650, true, false}, {580, 650, true, false},
      {360, 560, true, false},      {360, 750, true, false}, {10, 10, true, false},
      {360, 1159, true, false},     {360, 1160, false, false}, {360, 1220, false, false},
  };
  for (const Case& c : cases) {
    MemoryStore store = Saved(4, false);
    Game g("Tips", &store);
    g.ClearEvents();
    g.Tap(c.x, c.y);
    std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(g.Traced("sound searchSound"), c.click) << at;
    EXPECT_EQ(g.Shows("picture BASE Tips/TIPS4_E"), c.reveals) << at;
  }
}

TEST(TipsScreen, ReturnWritesTheKeysBackAsTheyCameAndLoadsMain) {
  MemoryStore store = Saved(9, true);
  Game g("Tips", &store);
  g.Tap(kShowX, kShowY);
  g.Tap(kNextX, kNextY);
  g.ClearEvents();
  g.Click("returnButton");
  EXPECT_TRUE(g.Traced("sound searchSound"));
  EXPECT_TRUE(g.Shows("picture BASE ETC/GRAY20"));
  EXPECT_FALSE(g.Shows("button returnButton"));
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 1);
  EXPECT_EQ(store.GetInt("TIPSNUM"), 9);
  EXPECT_EQ(store.GetInt("GETMAP"), 3);
  EXPECT_EQ(store.GetText("JAPANMODE"), "True");
  g.Wait(0.45);
  EXPECT_EQ(g.ScreenName(), "Tips");
  g.Wait(0.1);
  EXPECT_TRUE(g.Traced("load Main"));
}

TEST(TipsScreen, StoredNumbersWithoutAPictureLeaveTheScreenUsable) {
  for (int bad : {-3, 16, 2147483647}) {
    MemoryStore store = Saved(bad, false);
    Game g("Tips", &store);
    g.Tap(kShowX, kShowY);
    EXPECT_EQ(g.Screen<TipsController>()->nowTips, bad);
    // A negative number does not even make a picture path: "BASE" is empty.
    if (bad < 0) {
      EXPECT_FALSE(g.Shows("picture BASE Tips/TIPS-3_E"));
    }
    g.Click("returnButton");
    EXPECT_EQ(store.GetInt("TIPSNUM"), bad);  // written back as it came
    g.Wait(0.5);
    EXPECT_TRUE(g.Traced("load Main")) << bad;
  }
}

}  // namespace
}  // namespace dome::test
