// The tutorial transitions of the composition and the go-back button, and the
// sequence that ends the tutorial.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// A new game after its entry fade, put into the box close-up at `level` with
// the red key carried.
struct InTheBox {
  Game g{"Main"};
  G& c = *g.Screen<G>();
  explicit InTheBox(int level) {
    g.Wait(2);
    c.directionName = "1E";
    c.sceneName = "BOX";
    c.tutorialLevel = level;
    for (Item& it : c.item)
      if (it.itemName == "REDKEY") it.itemStatus = G::OWNED;
    c.SetScene();
    g.ClearEvents();
  }
  int Searches() {
    int n = 0;
    for (const auto& e : g.Events()) n += e == "sound searchSound";
    return n;
  }
};

TEST(Tutorial, SelectingTheRedKeyIsSeenByTheNextComposition) {
  InTheBox t(G::GET_REDKEY);
  t.c.OnItemBoxClicked(1);
  EXPECT_EQ(t.c.hotItemName, "REDKEY");
  EXPECT_EQ(t.c.tutorialLevel, G::GET_REDKEY);
  EXPECT_TRUE(t.g.Shows("picture layer11 Tutorial/TUTORIAL_SELECTKEY_E"));
  t.c.SetScene();
  EXPECT_EQ(t.c.tutorialLevel, G::SELECT_REDKEY);
  EXPECT_TRUE(t.g.Shows("picture layer11 Tutorial/TUTORIAL_BOXOPEN_E"));

  // Tapping the selected box enlarges the key and drops the selection: the
  // instruction asks for it again, the level stays.
  t.c.OnItemBoxClicked(1);
  EXPECT_TRUE(t.c.itemMode);
  EXPECT_EQ(t.c.tutorialLevel, G::SELECT_REDKEY);
  EXPECT_TRUE(t.g.Shows("picture layer11 Tutorial/TUTORIAL_SELECTKEY_E"));
}

TEST(Tutorial, GoBackInTheItemView) {
  struct Case {
    int level;
    int egg;
    int after;
  } cases[] = {
      {G::BOX_OPEN, G::ORIGIN, G::BOX_OPEN},  // the egg not taken yet
      {G::BOX_OPEN, G::OWNED, G::ITEM_MODE},
      {G::ITEM_MODE, G::OWNED, G::HINT_MODE},
      {G::HINT_MODE, G::OWNED, G::HINT_MODE},
      {G::GO_DIRECTION, G::OWNED, G::GO_DIRECTION},
  };
  for (const Case& k : cases) {
    InTheBox t(k.level);
    for (Item& it : t.c.item)
      if (it.itemName == "EGG") it.itemStatus = k.egg;
    t.c.itemMode = true;
    t.c.currentItemName = "EGG";
    t.c.SetScene();
    t.g.Click("goBackButton");
    EXPECT_EQ(t.c.tutorialLevel, k.after) << k.level << " egg " << k.egg;
    EXPECT_FALSE(t.c.itemMode) << k.level;
    EXPECT_EQ(t.c.sceneName, "BOX");
  }
}

TEST(Tutorial, GoBackOutsideTheItemViewStaysInTheBox) {
  for (int level : {G::TOWARD_BOX, G::SELECT_REDKEY, G::BOX_OPEN, G::ITEM_MODE}) {
    InTheBox t(level);
    t.g.Click("goBackButton");
    EXPECT_EQ(t.c.sceneName, "BOX") << level;
    EXPECT_EQ(t.c.tutorialLevel, level);
    EXPECT_EQ(t.Searches(), 1) << level;
  }

  // At level 6 the level rises but the view is not composed again.
  InTheBox t(G::HINT_MODE);
  t.c.OnGoBackButtonClicked();
  EXPECT_EQ(t.c.tutorialLevel, G::GO_DIRECTION);
  EXPECT_EQ(t.c.sceneName, "BOX");
  EXPECT_EQ(t.Searches(), 1);
  EXPECT_TRUE(t.g.Shows("picture layer11 Tutorial/TUTORIAL_HINT_E"));
  EXPECT_TRUE(t.g.store().Entries().empty());
}

TEST(Tutorial, TheLastGoBackEndsTheTutorialAndSaves) {
  InTheBox t(G::GO_DIRECTION);
  t.c.OnGoBackButtonClicked();
  EXPECT_EQ(t.c.tutorialLevel, G::FINISHED_TUTORIAL);
  EXPECT_TRUE(t.c.disabledUI);
  EXPECT_EQ(t.Searches(), 1);
  // Saved at once, in the box.
  EXPECT_EQ(t.g.store().GetInt("INT8"), 8);
  EXPECT_EQ(t.g.store().GetInt("CHAPTERNUM"), 1);
  EXPECT_EQ(t.g.store().GetText("SCENE"), "BOX");

  t.g.Wait(0.55);
  EXPECT_TRUE(t.g.Shows("picture layer0 Room/1E_NOISE"));
  EXPECT_FALSE(t.g.Shows("picture layer11 Tutorial/TUTORIAL_BACK_E"));
  t.g.Wait(1.0);  // 1.55 s: the clean wall starts to fade in over it
  EXPECT_EQ(t.c.fadingSprite->Picture(), "Room/1E");
  EXPECT_LT(t.c.fadingSprite->Alpha(), 0.1f);
  t.g.Wait(0.75);
  EXPECT_NEAR(t.c.fadingSprite->Alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(t.c.disabledUI);
  t.g.Wait(0.8);  // past 3 s
  EXPECT_FALSE(t.c.disabledUI);
  EXPECT_EQ(t.c.sceneName, "BLANK");
  EXPECT_TRUE(t.g.Shows("picture layer0 Room/1E"));
  EXPECT_EQ(t.c.fadingSprite->Picture(), "");
  EXPECT_EQ(t.g.store().GetText("SCENE"), "BLANK");
  EXPECT_TRUE(t.c.turnRightButton->Shown());
}

}  // namespace
}  // namespace dome::test
