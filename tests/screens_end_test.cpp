// The ending screen: the finished chapter saved at once, the wait and fade
// that hold back the information button, and the arrival from the menu.
#include <gtest/gtest.h>

#include "screens/ending/end_controller.h"
#include "screens/info/info_controller.h"
#include "support/game_fixture.h"

namespace dome::test {
namespace {

MemoryStore Arriving(int chapter, bool fromInfo) {
  MemoryStore store;
  store.SetInt("CHAPTERNUM", chapter);
  store.SetText("JAPANMODE", "True");
  store.SetText("FROMINFO", fromInfo ? "True" : "False");
  return store;
}

TEST(EndScreen, MarksTheChapterFinishedWhateverItHeld) {
  for (int chapter : {0, 1, 2, 9}) {
    MemoryStore store = Arriving(chapter, false);
    Game g("End", &store);
    EXPECT_EQ(store.GetInt("CHAPTERNUM"), 2) << chapter;
    EXPECT_EQ(store.GetText("JAPANMODE"), "True");
  }
}

// The ending is drawn without words: the same pictures in both languages.
TEST(EndScreen, ThePicturesAreTheSameInBothLanguages) {
  for (bool japanese : {true, false}) {
    MemoryStore store = Arriving(1, true);
    store.SetText("JAPANMODE", japanese ? "True" : "False");
    Game g("End", &store);
    EXPECT_TRUE(g.Shows("picture Congrats ETC/CONGRATS")) << japanese;
    EXPECT_TRUE(g.Shows("picture ThankYou ETC/RETURN alpha=1.000")) << japanese;
  }
}

TEST(EndScreen, FromMainTheButtonWaitsForTheFade) {
  MemoryStore store = Arriving(1, false);
  Game g("End", &store);
  EXPECT_TRUE(g.Shows("picture BASE ETC/BLUE"));
  EXPECT_TRUE(g.Shows("picture Congrats ETC/CONGRATS"));
  EXPECT_TRUE(g.Shows("picture ThankYou ETC/RETURN alpha=0.000"));
  EXPECT_TRUE(g.Shows("button informationButton"));
  EXPECT_TRUE(g.Traced("sound themeSound"));
  EXPECT_TRUE(g.Traced("ad banner bottom"));

  // During the wait and during the fade the button does nothing, silently.
  for (double wait : {3.9, 1.0, 0.9}) {
    g.Wait(wait);
    g.ClearEvents();
    g.Click("informationButton");
    EXPECT_FALSE(g.Traced("sound searchSound")) << wait;
  }
  auto* c = g.Screen<EndController>();
  EXPECT_TRUE(c->disabledUI);
  EXPECT_GT(c->fadingAlpha, 0.5f);
  EXPECT_LT(c->fadingAlpha, 1.0f);
  g.Wait(0.3);
  EXPECT_FALSE(c->disabledUI);
  EXPECT_TRUE(g.Shows("picture ThankYou ETC/RETURN alpha=1.000"));

  g.ClearEvents();
  g.Click("informationButton");
  EXPECT_TRUE(g.Traced("sound searchSound"));
  EXPECT_EQ(store.GetText("FROMINFO"), "False");
  // The button and the pictures stay until the switch.
  EXPECT_TRUE(g.Shows("button informationButton"));
  g.Wait(0.45);
  EXPECT_EQ(g.ScreenName(), "End");
  g.Wait(0.1);
  EXPECT_EQ(g.ScreenName(), "Info");
}

TEST(EndScreen, FromTheMenuNoFadeAndTheFlagStaysUntilTheNextSave) {
  for (bool quit : {false, true}) {
    MemoryStore store = Arriving(2, true);
    Game g("End", &store);
    auto* c = g.Screen<EndController>();
    EXPECT_FALSE(c->disabledUI);
    EXPECT_TRUE(g.Shows("picture ThankYou ETC/RETURN alpha=1.000"));
    EXPECT_TRUE(g.Traced("sound themeSound"));
    EXPECT_EQ(store.GetText("FROMINFO"), "True");
    if (quit) {
      g.Do("quit");
    } else {
      g.Click("informationButton");
      EXPECT_TRUE(g.Traced("sound searchSound"));
    }
    EXPECT_EQ(store.GetText("FROMINFO"), "False") << quit;
  }
}

TEST(EndScreen, TapsOnThePicturesOnlyLog) {
  MemoryStore store = Arriving(2, true);
  Game g("End", &store);
  g.ClearEvents();
  g.Tap(360, 640);
  g.Tap(640, 1217);  // on the button, but a tap is not a click
  EXPECT_EQ(g.Events(), (std::vector<std::string>{"log X= 360 Y= 640", "log X= 640 Y= 1217"}));
  EXPECT_EQ(g.ScreenName(), "End");
}

TEST(EndScreen, MenuAndBackKeepTheEndingWithoutTheFade) {
  MemoryStore store = Arriving(1, false);
  Game g("End", &store);
  g.Wait(6.2);
  g.Click("informationButton");
  g.Wait(0.5);
  ASSERT_EQ(g.ScreenName(), "Info");
  EXPECT_EQ(g.Screen<InfoController>()->chapterNum, 2);
  g.ClearEvents();
  g.Click("returnButton");
  EXPECT_EQ(store.GetText("FROMINFO"), "True");
  g.Wait(0.5);
  ASSERT_EQ(g.ScreenName(), "End");
  EXPECT_TRUE(g.Shows("picture ThankYou ETC/RETURN alpha=1.000"));
  EXPECT_FALSE(g.Screen<EndController>()->disabledUI);
  // Home from the menu then starts over at the title with the language panel.
  g.Click("informationButton");
  g.Wait(0.5);
  g.Click("homeButton");
  g.Wait(0.5);
  ASSERT_EQ(g.ScreenName(), "Title");
  EXPECT_TRUE(g.Shows("picture LANGUAGE ETC/SELECTLANGUAGE"));
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 0);
}

}  // namespace
}  // namespace dome::test
