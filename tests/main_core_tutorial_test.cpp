// The tutorial transitions of the composition and the go-back button, and the
// sequence that ends the tutorial, played from a new game.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

int Searches(Game& g) {
  int n = 0;
  for (const auto& e : g.Events()) n += e == "sound searchSound";
  return n;
}

// The release of the click on the box is a tap below the picture: it ends
// with a composition, which sees the key selected.
TEST(Tutorial, SelectingTheRedKeyIsSeenByTheNextComposition) {
  NewGame t;
  t.Reach(GET_REDKEY);
  ASSERT_TRUE(t.c().view().ItemShown());
  t.g().Click("goBackButton");  // out of the red key's item view
  EXPECT_TRUE(t.g().Shows("picture layer11 Tutorial/TUTORIAL_SELECTKEY_E"));
  t.g().ClearEvents();
  t.Click("REDKEY");
  EXPECT_EQ(t.c().items().Selected(), "REDKEY");
  EXPECT_EQ(t.Level(), SELECT_REDKEY);
  EXPECT_TRUE(t.g().Shows("picture layer11 Tutorial/TUTORIAL_BOXOPEN_E"));

  // Tapping the selected box enlarges the key and drops the selection: the
  // instruction asks for it again, the level stays.
  t.Click("REDKEY");
  EXPECT_TRUE(t.c().view().ItemShown());
  EXPECT_EQ(t.Level(), SELECT_REDKEY);
  EXPECT_TRUE(t.g().Shows("picture layer11 Tutorial/TUTORIAL_SELECTKEY_E"));
}

TEST(Tutorial, GoBackInTheItemView) {
  struct Case {
    int level;
    const char* item;  // enlarged
    int after;
  } cases[] = {
      {SELECT_REDKEY, "REDKEY", SELECT_REDKEY},  // no step of its own
      {BOX_OPEN, "EGG", ITEM_MODE},
      {ITEM_MODE, "EGG", HINT_MODE},
      {HINT_MODE, "EGG", HINT_MODE},
      {GO_DIRECTION, "EGG", GO_DIRECTION},
  };
  for (const Case& k : cases) {
    NewGame t;
    t.Reach(k.level);
    if (k.level == BOX_OPEN) {
      t.g().Tap(360, 850);  // the egg, taken into its item view
    } else {
      t.Click(k.item);
      t.Click(k.item);
    }
    ASSERT_TRUE(t.c().view().ItemShown()) << k.level;
    t.g().Click("goBackButton");
    EXPECT_EQ(t.Level(), k.after) << k.level;
    EXPECT_FALSE(t.c().view().ItemShown()) << k.level;
    EXPECT_EQ(t.c().view().Scene(), "BOX");
  }
}

TEST(Tutorial, GoBackOutsideTheItemViewStaysInTheBox) {
  for (int level : {TOWARD_BOX, SELECT_REDKEY, BOX_OPEN, ITEM_MODE}) {
    NewGame t;
    t.Reach(level);
    t.g().Click("goBackButton");
    EXPECT_EQ(t.c().view().Scene(), "BOX") << level;
    EXPECT_EQ(t.Level(), level);
    EXPECT_EQ(Searches(t.g()), 1) << level;
  }

  // At level 6 the level rises, in the box.
  NewGame t;
  t.Reach(HINT_MODE);
  t.g().Click("goBackButton");
  EXPECT_EQ(t.Level(), GO_DIRECTION);
  EXPECT_EQ(t.c().view().Scene(), "BOX");
  EXPECT_EQ(Searches(t.g()), 1);
  EXPECT_EQ(t.store.Saves(), 0);
}

TEST(Tutorial, TheLastGoBackEndsTheTutorialAndSaves) {
  NewGame t;
  t.Reach(GO_DIRECTION);
  const G& c = t.c();
  t.g().Click("goBackButton");
  EXPECT_EQ(t.Level(), FINISHED_TUTORIAL);
  EXPECT_TRUE(c.InputBlocked());
  EXPECT_EQ(Searches(t.g()), 1);
  // Saved at once, in the box.
  EXPECT_EQ(t.store.GetInt("INT8"), 8);
  EXPECT_EQ(t.store.GetInt("CHAPTERNUM"), 1);
  EXPECT_EQ(t.store.GetText("SCENE"), "BOX");

  t.g().Wait(0.55);
  EXPECT_TRUE(t.g().Shows("picture layer0 Room/1E_NOISE"));
  EXPECT_FALSE(t.g().Shows("picture layer11 Tutorial/TUTORIAL_BACK_E"));
  t.g().Wait(1.0);  // 1.55 s: the clean wall starts to fade in over it
  EXPECT_EQ(t.g().Holder("mask")->Picture(), "Room/1E");
  EXPECT_LT(t.g().Holder("mask")->Alpha(), 0.1f);
  t.g().Wait(0.75);
  EXPECT_NEAR(t.g().Holder("mask")->Alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(c.InputBlocked());
  t.g().Wait(0.8);  // past 3 s
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_EQ(c.view().Scene(), "BLANK");
  EXPECT_TRUE(t.g().Shows("picture layer0 Room/1E"));
  EXPECT_EQ(t.g().Holder("mask")->Picture(), "");
  EXPECT_EQ(t.store.GetText("SCENE"), "BLANK");
  EXPECT_TRUE(t.g().Button("turnRightButton")->Shown());
}

}  // namespace
}  // namespace dome::test
