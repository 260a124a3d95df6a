// The timings a player notices: the entry fade and when input comes back, and
// the one-picture flash.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

float MaskAlpha(Game& g) { return g.Holder("mask")->Alpha(); }

TEST(Fades, EntryFadeHoldsGrayThenClears) {
  Game g("Main");
  const G& c = *g.Screen<G>();
  EXPECT_TRUE(g.Shows("picture mask ETC/GRAY20 alpha=1.000"));
  EXPECT_TRUE(g.Shows("picture layer0 Room/1N_NOISE"));
  EXPECT_TRUE(c.InputBlocked());

  g.Wait(0.45);
  EXPECT_TRUE(c.InputBlocked());
  g.Wait(0.1);  // 0.55 s: input is back while the mask still hides the view
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_FLOAT_EQ(MaskAlpha(g), 1);
  g.Wait(0.2);  // 0.75 s
  EXPECT_FLOAT_EQ(MaskAlpha(g), 1);
  g.Wait(0.55);  // 1.3 s: half way
  EXPECT_NEAR(MaskAlpha(g), 0.5f, 0.05f);
  g.Wait(0.45);  // 1.75 s
  EXPECT_GT(MaskAlpha(g), 0);
  g.Wait(0.1);  // 1.85 s
  EXPECT_LT(MaskAlpha(g), 0);
  float last = MaskAlpha(g);
  g.Wait(0.5);
  EXPECT_EQ(MaskAlpha(g), last);  // the fade has ended
}

TEST(Fades, FlashShowsOnLayerOneWithoutBlockingInput) {
  SavedGame s(Facing("1N"));
  const G& c = s.c();
  s.g().Tap(360, 890);  // the locked door
  EXPECT_EQ(s.Layers()[1], "Room/1N_LOCKED");
  EXPECT_EQ(s.Layers()[0], "Room/1N");
  EXPECT_FALSE(c.InputBlocked());
  s.g().Wait(0.25);
  EXPECT_EQ(s.Layers()[1], "Room/1N_LOCKED");
  s.g().Wait(0.1);
  EXPECT_EQ(s.Layers()[1], "");
  EXPECT_EQ(s.Layers()[0], "Room/1N");
}

}  // namespace
}  // namespace dome::test
