// The hint dialog's states (question, error notice, hidden), the rewarded
// advertisement that leads to the hints screen, and the information button.
#include <gtest/gtest.h>

#include "main_core_fixture.h"
#include "screens/info/info_controller.h"
#include "screens/tips/tips_controller.h"

namespace dome::test {
namespace {

// Progress at which the ladder gives hint 6 (door sign seen, hole still shut).
void ReadyForHint6(MemoryStore& s) {
  // FLAG13 is what lifts the hint from 5 to 6, and FLAG6, left unset here, would make it 7.
  s.SetInt("GLASS", 1);
  s.SetInt("KEY2", 1);
  s.SetInt("KEY1", 7);
  s.SetText("FLAG12", "True");
  s.SetText("FLAG13", "True");
}

// ... and hint 9 (room 2, south door open, circle not yet solved).
void ReadyForHint9(MemoryStore& s) {
  // Climbs on from hint 6: FLAG6 gives 7, the egg at 7 gives 8 and INT1 at 3 gives 9. FLAG8 must
  // stay unset, or the hint would be 10.
  ReadyForHint6(s);
  s.SetText("FLAG6", "True");
  s.SetInt("EGG", 7);
  s.SetInt("INT1", 3);
  s.SetText("DIRECTION", "2N");
}

// A missing button comes back as a text naming it, so a comparison fails with a readable message
// instead of through a null pointer.
std::string ButtonImage(Game& g, const char* name) {
  Button* b = g.runner().stage().FindButton(name);
  return b ? b->Image() : "(no " + std::string(name) + ")";
}

TEST(HintDialog, QuestionInEitherLanguageBlocksTheScreen) {
  for (bool japanese : {false, true}) {
    SavedGame game([japanese](MemoryStore& s) { s.SetText("JAPANMODE", japanese ? "True" : "False"); });
    Game& g = game.g();
    g.Click("tipsButton");
    EXPECT_TRUE(g.Shows(japanese ? "picture alert ETC/TIPSSELECT_J" : "picture alert ETC/TIPSSELECT"));
    EXPECT_EQ(ButtonImage(g, "leftButton"), japanese ? "ETC/YES_J" : "ETC/YES");
    EXPECT_EQ(ButtonImage(g, "rightButton"), japanese ? "ETC/NO_J" : "ETC/NO");
    EXPECT_TRUE(g.Shows("button leftButton"));
    EXPECT_TRUE(g.Shows("button rightButton"));
    // Turning and the view are blocked while it is up.
    std::string before = game.c().view().Direction();
    // Both a turn and a tap are tried, and the second's wait gives a delayed turn time to show.
    g.Click("turnLeftButton");
    g.Tap(360, 800);
    g.Wait(1);
    EXPECT_EQ(game.c().view().Direction(), before);
    EXPECT_TRUE(game.c().InputBlocked());
  }
}

TEST(HintDialog, NoLeavesTheItemViewAndGivesInputBackHalfASecondLater) {
  SavedGame game;
  Game& g = game.g();
  g.Click("itemBox1");
  g.Click("itemBox1");  // the egg, enlarged
  ASSERT_TRUE(game.c().view().ItemShown());
  g.Click("tipsButton");
  // Opening the dialog plays searchSound too; without clearing, the check below could be met by
  // that earlier sound.
  g.ClearEvents();
  g.Click("rightButton");
  EXPECT_TRUE(g.Traced("sound searchSound"));
  EXPECT_FALSE(game.c().view().ItemShown());
  EXPECT_FALSE(g.Shows("button leftButton"));
  EXPECT_FALSE(g.Shows("picture alert ETC/TIPSSELECT"));
  EXPECT_TRUE(g.Shows("picture layer0 Room/1E"));
  EXPECT_TRUE(game.c().InputBlocked());
  // Waits of 0.45 and then 0.1 put the half second between two checks: still blocked at 0.45, free
  // at 0.55.
  g.Wait(0.45);
  EXPECT_TRUE(game.c().InputBlocked());
  g.Wait(0.1);
  EXPECT_FALSE(game.c().InputBlocked());
  EXPECT_EQ(game.store.GetInt("TIPSNUM"), 0);  // nothing saved
}

TEST(HintDialog, NoAdvertisementReadyTurnsTheQuestionIntoTheErrorNotice) {
  for (const char* closer : {"leftButton", "rightButton"}) {
    SavedGame game([](MemoryStore& s) { s.SetText("JAPANMODE", "True"); });
    Game& g = game.g();
    g.Do("ad none");
    g.Click("tipsButton");
    g.Click("leftButton");
    EXPECT_FALSE(g.Traced("ad show rewarded"));
    // The notice replaces the question only after half a second: the question is still up at 0.45
    // and the notice is there by 0.55.
    g.Wait(0.45);
    EXPECT_TRUE(g.Shows("picture alert ETC/TIPSSELECT_J"));
    g.Wait(0.1);
    EXPECT_TRUE(g.Shows("picture alert ETC/TIPSERROR_J"));
    EXPECT_EQ(ButtonImage(g, "leftButton"), "Basic/Blank");
    EXPECT_EQ(ButtonImage(g, "rightButton"), "Basic/Blank");
    // Blank, but either one still closes it.
    EXPECT_TRUE(g.Shows("button leftButton"));
    EXPECT_TRUE(g.Shows("button rightButton"));
    // Far longer than the half second of the other steps, to show that the notice does not go away
    // by itself.
    g.Wait(2);
    EXPECT_TRUE(game.c().InputBlocked()) << closer;
    g.Click(closer);
    EXPECT_FALSE(g.Shows("button leftButton")) << closer;
    EXPECT_FALSE(g.Shows("picture alert ETC/TIPSERROR_J")) << closer;
    g.Wait(0.55);
    EXPECT_FALSE(game.c().InputBlocked()) << closer;
    EXPECT_EQ(g.ScreenName(), "Main");
    EXPECT_EQ(game.store.GetInt("TIPSNUM"), 0) << closer;
    // The next question starts clean again.
    g.Do("ad ready");
    g.Click("tipsButton");
    EXPECT_TRUE(g.Shows("picture alert ETC/TIPSSELECT_J")) << closer;
  }
}

TEST(HintDialog, AdvertisementClosedWithoutRewardLeavesTheQuestionUp) {
  SavedGame game;
  Game& g = game.g();
  g.Do("ad noreward");
  g.Click("tipsButton");
  g.Click("leftButton");
  EXPECT_TRUE(g.Traced("ad show rewarded"));
  EXPECT_FALSE(g.Traced("ad reward"));
  // A rewarded advertisement opens the hints screen within 0.55 s, so a full second on Main shows
  // that no change is pending.
  g.Wait(1);
  ASSERT_EQ(g.ScreenName(), "Main");
  EXPECT_TRUE(g.Shows("picture alert ETC/TIPSSELECT"));
  EXPECT_EQ(ButtonImage(g, "leftButton"), "ETC/YES");
  EXPECT_TRUE(game.c().InputBlocked());
  EXPECT_EQ(game.store.GetInt("TIPSNUM"), 0);
  // Asked again, the same advertisement is shown and this time rewards.
  g.Do("ad reward");
  g.Click("leftButton");
  g.Wait(0.55);
  EXPECT_EQ(g.ScreenName(), "Tips");
  int loads = 0;
  for (const auto& e : g.Events()) loads += e == "ad load rewarded";
  EXPECT_EQ(loads, 0);  // the one loaded at screen start
}

// Plays the whole way from question to hint page and back, at two stages of progress, so that the
// pages are seen to follow the hint number.
TEST(HintDialog, RewardSavesTheHintAndOpensTheHintsScreenAndItsSecondPage) {
  struct Case {
    void (*progress)(MemoryStore&);
    int hint;
  } cases[] = {{ReadyForHint6, 6}, {ReadyForHint9, 9}};
  for (const Case& c : cases) {
    SavedGame game(c.progress);
    Game& g = game.g();
    g.Click("tipsButton");
    // The hint is settled when the dialog opens, before the advertisement, and reaches TIPSNUM
    // only with the reward.
    ASSERT_EQ(game.c().hints().Hint(), c.hint);
    g.Click("leftButton");
    EXPECT_TRUE(g.Traced("ad reward"));
    g.Wait(0.45);
    EXPECT_EQ(g.ScreenName(), "Main");
    g.Wait(0.1);
    ASSERT_EQ(g.ScreenName(), "Tips") << c.hint;
    EXPECT_EQ(game.store.GetInt("TIPSNUM"), c.hint);
    EXPECT_EQ(game.store.GetInt("CHAPTERNUM"), 1);
    // Hint 6 asks for Tips/TIPS6_E and then Tips/TIPS6_2_E; the cover TIPS0_E is the same for both
    // cases.
    std::string n = std::to_string(c.hint);
    EXPECT_TRUE(g.Shows("picture BASE Tips/TIPS0_E"));
    g.Tap(360, 650);
    EXPECT_TRUE(g.Shows("picture BASE Tips/TIPS" + n + "_E"));
    g.Tap(360, 230);
    EXPECT_TRUE(g.Shows("picture BASE Tips/TIPS" + n + "_2_E"));
    // Drops the events up to here, so the load found below belongs to the way back.
    g.ClearEvents();
    g.Click("returnButton");
    g.Wait(0.55);
    ASSERT_EQ(g.ScreenName(), "Main");
    // A fresh main screen with a fresh advertisement and no dialog.
    EXPECT_TRUE(g.Traced("ad load rewarded"));
    EXPECT_FALSE(g.Shows("button leftButton"));
    // Nobody has pressed tipsButton on this new screen, so the number comes from what was saved.
    EXPECT_EQ(g.Screen<GameController>()->hints().Hint(), c.hint);
  }
}

TEST(InformationButton, SavesThenLeavesForTheMenuAndComesBack) {
  // The key made and the door opened; the hint of the door sign counts it as
  // seen, a change not yet saved.
  SavedGame game({{"GLASS", 7}, {"KEY1", 7}, {"KEY2", 7}, {"KEY", 7}, {"FLAG12", "True"}, {"INT0", 2}});
  Game& g = game.g();
  // Hint 5 is what marks the sign as seen; declining it and waiting 0.6 s gives input back,
  // without which informationButton would be ignored.
  g.Click("tipsButton");
  g.Click("rightButton");
  g.Wait(0.6);
  // Seen in the running game but not in the store: this difference is what lets the later check
  // prove a save.
  ASSERT_TRUE(game.c().northDoor().SignSeen());
  ASSERT_EQ(game.store.GetText("FLAG13"), "False");
  g.ClearEvents();
  g.Click("informationButton");
  EXPECT_TRUE(g.Traced("sound searchSound"));
  // Read before any wait: the save belongs to the click, not to the change of screen half a second
  // later.
  EXPECT_EQ(game.store.GetText("FLAG13"), "True");
  EXPECT_FALSE(g.Shows("button informationButton"));
  EXPECT_FALSE(g.Shows("button itemBox1"));
  EXPECT_FALSE(g.Shows("button tipsButton"));
  g.Wait(0.45);
  EXPECT_TRUE(g.Shows("picture layer0 Room/1E"));
  g.Wait(0.1);
  ASSERT_EQ(g.ScreenName(), "Info");
  EXPECT_EQ(g.Screen<InfoController>()->chapterNum, 1);
  g.Click("returnButton");
  g.Wait(0.55);
  ASSERT_EQ(g.ScreenName(), "Main");
  EXPECT_TRUE(std::as_const(*g.Screen<GameController>()).northDoor().SignSeen());
  EXPECT_EQ(std::as_const(*g.Screen<GameController>()).view().Direction(), "1E");
}

TEST(InformationButton, IgnoredWhileInputIsBlocked) {
  SavedGame game;
  Game& g = game.g();
  g.Click("tipsButton");  // the question blocks input; the button stays shown
  ASSERT_TRUE(g.Shows("button informationButton"));
  // Opening the question played searchSound, so the old events must go before its absence can be
  // checked.
  g.ClearEvents();
  g.Click("informationButton");
  g.Wait(1);
  EXPECT_FALSE(g.Traced("sound searchSound"));
  EXPECT_EQ(g.ScreenName(), "Main");
}

TEST(InformationButton, DuringTheTutorialTheMenuSeesNoGameAndHomeAsksForTheLanguage) {
  // No saved progress, so the tutorial is running; the menu then gets chapterNum 0, where the
  // saved game above gives 1.
  Game g("Main");
  g.Wait(0.6);
  g.Click("informationButton");
  g.Wait(0.55);
  ASSERT_EQ(g.ScreenName(), "Info");
  EXPECT_EQ(g.Screen<InfoController>()->chapterNum, 0);
  g.ClearEvents();
  g.Click("homeButton");
  g.Wait(0.55);
  EXPECT_FALSE(g.Traced("ad show interstitial"));
  ASSERT_EQ(g.ScreenName(), "Title");
  EXPECT_TRUE(g.Shows("picture LANGUAGE ETC/SELECTLANGUAGE"));
}

}  // namespace
}  // namespace dome::test
