// The title screen: language choice, opening, fade, and the way into "Main".
#include <gtest/gtest.h>

#include "screens/title/title_controller.h"
#include "support/game_fixture.h"

namespace dome::test {
namespace {

// No store is passed, so the game starts on its own fresh one. That makes the language question
// come up, and the theme sound must stay silent while it waits.
TEST(Title, FirstRunAsksForLanguageAndSavesAtStart) {
  Game g;
  auto* t = g.Screen<TitleController>();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->nowLanguage);
  EXPECT_TRUE(g.Shows("picture LANGUAGE ETC/SELECTLANGUAGE"));
  EXPECT_TRUE(g.Shows("picture OW2 ETC/TITLE alpha=0.000"));
  EXPECT_EQ(g.store().GetInt("CHAPTERNUM"), 0);
  EXPECT_EQ(g.store().GetText("ENTRYFLAG"), "True");
  EXPECT_EQ(g.store().GetText("FROMINFO"), "False");
  EXPECT_FALSE(g.Traced("sound themeSound"));
}

// Touch y grows upward here, so the upper button has the larger y (820 against 510). A point
// exactly on an edge counts as a miss.
TEST(Title, LanguageButtonsAndTheirEdges) {
  struct Case {
    float x, y;
    bool chosen;
    bool japanese;
  };
  const Case cases[] = {
      {360, 510, true, false},  // English, the lower button
      {360, 820, true, true},   // Japanese, the upper button
      {360, 470, false, false}, // on the English button's lower edge
      {140, 820, false, false}, // on the Japanese button's left edge
      {360, 700, false, false}, // between the buttons
  };
  // A new game for each case, since a chosen language starts the opening and sets stopTouch, which
  // would spoil the next tap.
  for (const Case& c : cases) {
    Game g;
    g.ClearEvents();
    g.Tap(c.x, c.y);
    auto* t = g.Screen<TitleController>();
    EXPECT_EQ(!t->nowLanguage, c.chosen) << c.x << "," << c.y;
    EXPECT_EQ(g.Traced("sound searchSound"), c.chosen) << c.x << "," << c.y;
    if (c.chosen) {
      EXPECT_EQ(g.store().GetText("JAPANMODE"), c.japanese ? "True" : "False");
      EXPECT_TRUE(g.Traced("sound themeSound"));
      EXPECT_TRUE(t->stopTouch);
    }
  }
}

// "Tap to start" is drawn without words: one notice picture whatever the
// language, before and after it is chosen.
TEST(Title, TheNoticeIsOnePictureForBothLanguages) {
  Game first;
  EXPECT_TRUE(first.Shows("picture OW3 ETC/COPYRIGHT"));
  struct Case {
    const char* what;
    int chapter;  // 0: the language panel shows; 1: a game in progress
    const char* japanMode;
    float tapY;  // the language button tapped, on the panel
  } cases[] = {
      {"Japanese chosen", 0, "False", 820},
      {"English chosen", 0, "True", 510},
      {"a Japanese game in progress", 1, "True", 0},
      {"an English game in progress", 1, "False", 0},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    store.SetInt("CHAPTERNUM", c.chapter);
    store.SetText("JAPANMODE", c.japanMode);
    Game g("Title", &store);
    if (c.tapY > 0) g.Tap(360, c.tapY);
    EXPECT_TRUE(g.Shows("picture OW3 ETC/COPYRIGHT")) << c.what;
  }
}

TEST(Title, ATapDuringTheOpeningShowsTheWholeTitleAndTheNextOneEnters) {
  // Before the fade begins (2 s after the language), half-way through it,
  // and just before its end.
  for (double at : {0.5, 3.0, 3.95}) {
    Game g;
    g.Tap(360, 510);
    g.Wait(at);
    auto* t = g.Screen<TitleController>();
    ASSERT_TRUE(t->stopTouch) << at;
    g.ClearEvents();
    g.Tap(360, 640);
    // Neither logged nor a click: it only ends the opening.
    EXPECT_TRUE(g.Events().empty()) << at;
    EXPECT_FALSE(t->stopTouch) << at;
    EXPECT_TRUE(g.Shows("picture OW2 ETC/TITLE alpha=1.000")) << at;
    EXPECT_EQ(g.ScreenName(), "Title");
    // What was left of the opening never fades the title again.
    g.Wait(0.4);
    EXPECT_TRUE(g.Shows("picture OW2 ETC/TITLE alpha=1.000")) << at;
    g.Tap(360, 640);
    EXPECT_TRUE(g.Traced("sound searchSound")) << at;
    g.Wait(1.4);
    EXPECT_TRUE(g.Shows("picture OW3 ETC/GRAY20")) << at;
    g.Wait(0.2);
    EXPECT_EQ(g.ScreenName(), "Main") << at;
  }
}

TEST(Title, UntouchedTheTitleIsOpaqueAfterItsFade) {
  Game g;
  g.Tap(360, 510);
  g.Wait(3.9);
  EXPECT_TRUE(g.Screen<TitleController>()->stopTouch);
  g.Wait(0.3);
  EXPECT_FALSE(g.Screen<TitleController>()->stopTouch);
  EXPECT_TRUE(g.Shows("picture OW2 ETC/TITLE alpha=1.000"));
}

// Chapter 2 stands for a finished game: it goes back to 0 and the language is asked again.
// Chapters 1 and 7 are kept and go straight to the opening with its theme.
TEST(Title, SavedGameSkipsLanguageAndEndingResetsChapter) {
  for (int chapter : {1, 2, 7}) {
    MemoryStore store;
    store.SetInt("CHAPTERNUM", chapter);
    store.SetText("FROMINFO", "True");
    store.SetText("ENTRYFLAG", "False");
    Game g("Title", &store);
    auto* t = g.Screen<TitleController>();
    bool asks = chapter == 2;
    EXPECT_EQ(t->nowLanguage, asks) << chapter;
    EXPECT_EQ(store.GetInt("CHAPTERNUM"), chapter == 2 ? 0 : chapter);
    EXPECT_EQ(store.GetText("FROMINFO"), "False");
    EXPECT_EQ(store.GetText("ENTRYFLAG"), "True");
    EXPECT_EQ(g.Traced("sound themeSound"), !asks) << chapter;
  }
}

// The second tap falls 0.5 seconds into the fade, and the last wait ends 1.7 seconds after the
// first tap, past the point where "Main" loads.
TEST(Title, SecondTapWhileLeavingLoadsMainOnce) {
  MemoryStore store;
  store.SetInt("CHAPTERNUM", 1);
  Game g("Title", &store);
  g.Wait(4.2);
  g.Tap(100, 100);
  g.Wait(0.5);
  g.Tap(100, 100);
  g.Wait(1.2);
  int loads = 0;
  // Each comparison adds 1 or 0, so a second load anywhere in the run would show as 2.
  for (const auto& e : g.Events()) loads += e == "load Main";
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace dome::test
