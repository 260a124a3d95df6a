// The information screen: the menu regions, the reset confirmation, language
// and privacy page, home and return with the interstitial.
#include <gtest/gtest.h>

#include "screens/info/info_controller.h"
#include "support/game_fixture.h"

namespace dome::test {
namespace {

// A store as the main screen leaves it with a game in progress.
MemoryStore Saved(int chapter, bool japanese = false) {
  MemoryStore store;
  // The three keys are written before the game starts. FROMINFO begins as "False", so a test that
  // later reads "True" knows the screen wrote it.
  store.SetInt("CHAPTERNUM", chapter);
  store.SetText("JAPANMODE", japanese ? "True" : "False");
  store.SetText("FROMINFO", "False");
  return store;
}

// A deployment with privacy pages.
Settings WithPrivacySite() {
  Settings s;
  s.privacySite = "https://dome-escape.example.org";
  return s;
}

// Adds one for each event equal to the whole string, so it can tell a single load from a repeated
// one, where Traced only answers yes or no. Call ClearEvents first to count from a given moment.
int Count(Game& g, const std::string& event) {
  int n = 0;
  for (const auto& e : g.Events()) n += e == event;
  return n;
}

TEST(InfoScreen, StartsOnTheMenuWithBannerAndInterstitialRequested) {
  for (bool japanese : {false, true}) {
    MemoryStore store = Saved(1, japanese);
    Game g("Info", &store);
    auto* c = g.Screen<InfoController>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->infoMode, InfoController::COVER);
    EXPECT_FALSE(c->disabledUI);
    EXPECT_TRUE(g.Shows(japanese ? "picture BASE ETC/INFOLIST_J" : "picture BASE ETC/INFOLIST"));
    EXPECT_TRUE(g.Shows("button homeButton"));
    EXPECT_TRUE(g.Shows("button returnButton"));
    EXPECT_FALSE(g.Shows("button leftButton"));
    EXPECT_TRUE(g.Traced("ad load interstitial"));
    EXPECT_TRUE(g.Traced("ad banner bottom"));
    EXPECT_TRUE(g.Traced("log RequestBanner"));
  }
}

// Each point is tapped in a fresh game, so no case inherits a mode or language from the one
// before. The region limits are exclusive: at y = 540 the tap counts from x = 151 but not at 150,
// and y = 611 is reset, 609 is language, while 610 between them does nothing.
TEST(InfoScreen, MenuRegionsAndTheirSharedEdges) {
  enum Effect { None, Reset, Language, Privacy };
  struct Case {
    float x, y;
    Effect effect;
  } cases[] = {
      {360, 680, Reset},    {360, 611, Reset},   {360, 610, None},  // the shared edge is in neither
      {360, 609, Language}, {360, 540, Language}, {151, 540, Language},
      {150, 540, None},     {570, 680, None},     {360, 750, None},
      {360, 380, Privacy},  {360, 420, None},     {360, 340, None},
      {360, 440, None},     {360, 200, None},
  };
  for (const Case& c : cases) {
    MemoryStore store = Saved(1);
    // Without a privacy site the tap at (360, 380) would do nothing, and the Privacy case could
    // not pass.
    Game g("Info", &store, WithPrivacySite());
    g.ClearEvents();
    g.Tap(c.x, c.y);
    // The privacy page opens about half a second after its tap, so the wait must be longer than
    // that before the browser event is checked.
    g.Wait(0.6);
    auto* info = g.Screen<InfoController>();
    std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(g.Traced("sound searchSound"), c.effect != None) << at;
    EXPECT_EQ(info->infoMode, c.effect == Reset ? InfoController::RESET : InfoController::COVER) << at;
    // The saved game is in English, so japanMode is true here only if this tap switched the
    // language.
    EXPECT_EQ(info->japanMode, c.effect == Language) << at;
    EXPECT_EQ(g.Traced("browser https://dome-escape.example.org/privacy-policy-en/"), c.effect == Privacy) << at;
  }
}

TEST(InfoScreen, ThePrivacyEntryShowsOnlyWithAPrivacySite) {
  for (bool configured : {false, true}) {
    for (bool japanese : {false, true}) {
      MemoryStore store = Saved(1, japanese);
      Game g("Info", &store, configured ? WithPrivacySite() : Settings{});
      std::string entry = japanese ? "picture privacy ETC/PRIVACY_J" : "picture privacy ETC/PRIVACY";
      EXPECT_EQ(g.Shows(entry), configured) << configured << japanese;
      g.ClearEvents();
      g.Tap(360, 380);
      g.Wait(0.6);
      EXPECT_EQ(g.Traced("sound searchSound"), configured) << configured << japanese;
      EXPECT_EQ(g.runner().browser().opened.size(), configured ? 1u : 0u) << configured << japanese;
      // Leaving takes the entry away with the menu.
      g.Click("homeButton");
      // Searches the whole dump for the entry's name alone, so a leftover picture in either
      // language would be found.
      EXPECT_FALSE(g.Dump().find("picture privacy") != std::string::npos) << configured << japanese;
    }
  }
}

TEST(InfoScreen, TheSoundButtonSwitchesTheWholeGamesSound) {
  MemoryStore store = Saved(1);
  Game g("Info", &store);
  EXPECT_TRUE(g.Shows("button soundButton"));
  // Looks the button up again on each call, so every check reads the picture it has at that
  // moment.
  auto image = [&g] { return g.runner().stage().FindButton("soundButton")->Image(); };
  EXPECT_EQ(image(), "UI/SOUND_ON");
  g.ClearEvents();
  g.Click("soundButton");
  EXPECT_TRUE(g.Traced("mute on"));
  EXPECT_EQ(image(), "UI/SOUND_OFF");
  EXPECT_EQ(g.Screen<InfoController>()->infoMode, InfoController::COVER);  // no menu entry behind it
  // Under the reset question it does nothing.
  g.Tap(360, 680);
  g.ClearEvents();
  g.Click("soundButton");
  EXPECT_FALSE(g.Traced("mute off"));
  EXPECT_EQ(image(), "UI/SOUND_OFF");
  g.Click("rightButton");
  // After No the menu stays blocked for half a second. A click on the sound button before that
  // would be ignored, and the checks below would fail.
  g.Wait(0.6);
  g.Click("soundButton");
  EXPECT_TRUE(g.Traced("mute off"));
  EXPECT_EQ(image(), "UI/SOUND_ON");
  // Switched elsewhere (the desktop's M key), the button follows.
  g.runner().sounds().SetMuted(true);
  // The sound was switched without a click, so one frame is run to let the button's picture catch
  // up.
  g.Frames(1);
  EXPECT_EQ(image(), "UI/SOUND_OFF");
  // It goes with the menu.
  g.Click("returnButton");
  EXPECT_FALSE(g.Shows("button soundButton"));
}

TEST(InfoScreen, ResetQuestionBlocksTheMenuAndButtons) {
  MemoryStore store = Saved(1, true);
  Game g("Info", &store);
  g.Tap(360, 680);
  auto* c = g.Screen<InfoController>();
  EXPECT_TRUE(c->disabledUI);
  EXPECT_TRUE(g.Shows("picture alert ETC/RESET_J"));
  EXPECT_TRUE(g.Shows("button leftButton"));
  EXPECT_TRUE(g.Shows("button rightButton"));
  EXPECT_EQ(g.runner().stage().FindButton("leftButton")->Image(), "ETC/YES_J");
  EXPECT_EQ(g.runner().stage().FindButton("rightButton")->Image(), "ETC/NO_J");
  // The menu stays under the alert; home, return and the menu are ignored.
  EXPECT_TRUE(g.Shows("picture BASE ETC/INFOLIST_J"));
  g.ClearEvents();
  g.Click("homeButton");
  g.Click("returnButton");
  g.Tap(360, 540);
  // Longer than the half second a screen switch takes, so a home or return click that was wrongly
  // accepted would have changed the screen by now.
  g.Wait(1);
  // Two clicks and one tap leave one log line each. A sound, an advertisement or a screen load
  // would push the count above three.
  EXPECT_EQ(g.Events().size(), 3u);  // the three log lines only
  EXPECT_EQ(g.ScreenName(), "Info");
  // The store began in Japanese, and an accepted tap on the language entry would have turned this
  // to false.
  EXPECT_TRUE(c->japanMode);
}

TEST(InfoScreen, NoClosesTheQuestionAndGivesTheMenuBackHalfASecondLater) {
  MemoryStore store = Saved(1);
  Game g("Info", &store);
  g.Tap(360, 680);
  g.Click("rightButton");
  auto* c = g.Screen<InfoController>();
  EXPECT_EQ(c->infoMode, InfoController::COVER);
  EXPECT_FALSE(g.Shows("button leftButton"));
  EXPECT_FALSE(g.Shows("picture alert ETC/RESET"));
  EXPECT_TRUE(g.Shows("picture BASE ETC/INFOLIST"));
  // The two waits stand on either side of the half second: the tap at 0.3 s is still ignored, the
  // one at 0.6 s switches the language.
  g.Wait(0.3);
  g.Tap(360, 540);  // too early: ignored
  EXPECT_FALSE(c->japanMode);
  g.Wait(0.3);
  g.Tap(360, 540);
  EXPECT_TRUE(c->japanMode);
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 1);
}

TEST(InfoScreen, YesResetsWithoutAdvertisementAndTheTitleAsksForTheLanguage) {
  MemoryStore store = Saved(1, true);
  // Set to "True", unlike the usual saved game, so the check below shows that the reset leaves the
  // flag as it was.
  store.SetText("FROMINFO", "True");
  Game g("Info", &store);
  g.Tap(360, 680);
  g.ClearEvents();
  g.Click("leftButton");
  // The chapter is already 0 in the store straight after the click, before the title loads.
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 0);
  EXPECT_EQ(store.GetText("JAPANMODE"), "True");
  EXPECT_EQ(store.GetText("FROMINFO"), "True");
  EXPECT_TRUE(g.Shows("picture BASE ETC/GRAY20"));
  EXPECT_FALSE(g.Shows("button homeButton"));
  EXPECT_FALSE(g.Traced("ad show interstitial"));
  // At 0.45 s the old screen is still there and at 0.55 s the title is, which pins the switch to
  // about half a second.
  g.Wait(0.45);
  EXPECT_EQ(g.ScreenName(), "Info");
  g.Wait(0.1);
  EXPECT_EQ(g.ScreenName(), "Title");
  EXPECT_TRUE(g.Shows("picture LANGUAGE ETC/SELECTLANGUAGE"));
}

TEST(InfoScreen, HomeShowsTheInterstitialOnlyForASavedGameThatHasOne) {
  struct Case {
    int chapter;
    bool adReady;
    bool shown;
  } cases[] = {{1, true, true}, {1, false, false}, {0, true, false}};
  // Each case after the first takes away one condition: no advertisement ready, then chapter 0.
  // The title must load after half a second in all three, so a missing advertisement never holds
  // the player back.
  for (const Case& c : cases) {
    MemoryStore store = Saved(c.chapter);
    Game g("Info", &store);
    if (!c.adReady) g.Do("ad none");
    g.ClearEvents();
    g.Click("homeButton");
    EXPECT_EQ(g.Traced("ad show interstitial"), c.shown) << c.chapter << c.adReady;
    EXPECT_EQ(g.Screen<InfoController>()->interstitialClosed, c.shown);
    g.Wait(0.5);
    EXPECT_EQ(g.ScreenName(), "Title") << c.chapter << c.adReady;
    // Events were cleared before the click, so this counts loads caused by it. Showing and closing
    // the interstitial must not start a second one.
    EXPECT_EQ(Count(g, "load Title"), 1);
  }
}

TEST(InfoScreen, LanguageSwitchReachesThePrivacyPageAtOnceAndTheStoreOnLeaving) {
  MemoryStore store = Saved(1, false);
  Game g("Info", &store, WithPrivacySite());
  g.Tap(360, 540);
  EXPECT_TRUE(g.Shows("picture BASE ETC/INFOLIST_J"));
  g.Tap(360, 380);
  // Both taps come before the first page opens, and neither cancels the other: nothing is open at
  // 0.45 s, and two pages are at 0.55 s. Both are the Japanese page, because the switch counts at
  // once.
  g.Tap(360, 380);  // each tap opens the page once
  g.Wait(0.45);
  EXPECT_EQ(g.runner().browser().opened.size(), 0u);
  g.Wait(0.1);
  EXPECT_EQ(g.runner().browser().opened,
            (std::vector<std::string>{"https://dome-escape.example.org/privacy-policy-jp/",
                                      "https://dome-escape.example.org/privacy-policy-jp/"}));
  EXPECT_EQ(g.ScreenName(), "Info");
  // Until the player leaves, the new language lives only in the controller. The store still holds
  // the old value.
  EXPECT_EQ(store.GetText("JAPANMODE"), "False");
  g.Click("homeButton");
  EXPECT_EQ(store.GetText("JAPANMODE"), "True");
}

// Chapter 2 is the finished game: only then is FROMINFO set and the ending loaded, while 0 and 1
// lead to the main screen. Unlike home, return shows the interstitial for chapter 0 too.
TEST(InfoScreen, ReturnLeadsToMainOrToTheEndingOnceReached) {
  for (int chapter : {0, 1, 2}) {
    MemoryStore store = Saved(chapter);
    Game g("Info", &store);
    g.ClearEvents();
    g.Click("returnButton");
    EXPECT_EQ(g.Traced("ad show interstitial"), true) << chapter;
    EXPECT_EQ(store.GetText("FROMINFO"), chapter == 2 ? "True" : "False") << chapter;
    EXPECT_TRUE(g.Shows("picture BASE ETC/GRAY20"));
    EXPECT_FALSE(g.Shows("button returnButton"));
    g.Wait(0.5);
    EXPECT_TRUE(g.Traced(chapter == 2 ? "load End" : "load Main")) << chapter;
  }
}

TEST(InfoScreen, QuitSavesTheSwitchedLanguage) {
  MemoryStore store = Saved(1, false);
  Game g("Info", &store);
  g.Tap(360, 540);
  // Quitting saves as leaving by a button does, here with no click and no wait for a screen
  // switch.
  g.Do("quit");
  EXPECT_EQ(store.GetText("JAPANMODE"), "True");
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 1);
}

}  // namespace
}  // namespace dome::test
