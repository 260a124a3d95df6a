// The timings a player notices: the entry fade and when input comes back, the
// short fade, and the one-picture flash.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

float MaskAlpha(G& c) { return c.fadingSprite->Alpha(); }

TEST(Fades, EntryFadeHoldsGrayThenClears) {
  Game g("Main");
  G& c = *g.Screen<G>();
  EXPECT_TRUE(g.Shows("picture mask ETC/GRAY20 alpha=1.000"));
  EXPECT_TRUE(g.Shows("picture layer0 Room/1N_NOISE"));
  EXPECT_TRUE(c.disabledUI);
  EXPECT_FALSE(c.entryFlag);

  g.Wait(0.45);
  EXPECT_TRUE(c.disabledUI);
  g.Wait(0.1);  // 0.55 s: input is back while the mask still hides the view
  EXPECT_FALSE(c.disabledUI);
  EXPECT_FLOAT_EQ(MaskAlpha(c), 1);
  g.Wait(0.2);  // 0.75 s
  EXPECT_FLOAT_EQ(MaskAlpha(c), 1);
  g.Wait(0.55);  // 1.3 s: half way
  EXPECT_NEAR(MaskAlpha(c), 0.5f, 0.05f);
  g.Wait(0.45);  // 1.75 s
  EXPECT_GT(MaskAlpha(c), 0);
  g.Wait(0.1);  // 1.85 s
  EXPECT_LT(MaskAlpha(c), 0);
  float last = MaskAlpha(c);
  g.Wait(0.5);
  EXPECT_EQ(MaskAlpha(c), last);  // the fade has ended
}

TEST(Fades, ShortFadeGivesInputBackEarly) {
  SavedGame s;
  G& c = s.c();
  c.fadeFlag = true;
  c.SetScene();
  EXPECT_FALSE(c.fadeFlag);
  EXPECT_TRUE(c.disabledUI);
  EXPECT_TRUE(s.g().Shows("picture mask ETC/GRAY20 alpha=1.000"));
  s.g().Wait(0.2);
  EXPECT_TRUE(c.disabledUI);
  s.g().Wait(0.1);  // 0.3 s
  EXPECT_FALSE(c.disabledUI);
  s.g().Wait(0.45);  // 0.75 s
  EXPECT_FLOAT_EQ(MaskAlpha(c), 1);
  s.g().Wait(0.5);  // 1.25 s
  EXPECT_GT(MaskAlpha(c), 0);
  s.g().Wait(0.1);  // 1.35 s
  EXPECT_LT(MaskAlpha(c), 0);
}

TEST(Fades, EntryWinsOverTheShortFade) {
  SavedGame s;
  G& c = s.c();
  c.entryFlag = true;
  c.fadeFlag = true;
  c.SetScene();
  EXPECT_FALSE(c.entryFlag);
  EXPECT_TRUE(c.fadeFlag);
  s.g().Wait(0.3);
  EXPECT_TRUE(c.disabledUI);  // no early release: these are the entry timings
  s.g().Wait(1.3);            // 1.6 s
  EXPECT_GT(MaskAlpha(c), 0);
}

TEST(Fades, FlashShowsOnLayerOneWithoutBlockingInput) {
  SavedGame s;
  G& c = s.c();
  c.directionName = "1N";
  c.SetScene();
  c.Run(c.MomentAnime("Room/1N_LOCKED", 0.3f));
  EXPECT_EQ(s.Layers()[1], "Room/1N_LOCKED");
  EXPECT_EQ(s.Layers()[0], "Room/1N");
  EXPECT_FALSE(c.disabledUI);
  s.g().Wait(0.25);
  EXPECT_EQ(s.Layers()[1], "Room/1N_LOCKED");
  s.g().Wait(0.1);
  EXPECT_EQ(s.Layers()[1], "");
  EXPECT_EQ(s.Layers()[0], "Room/1N");
}

}  // namespace
}  // namespace dome::test
