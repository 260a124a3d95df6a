// The two grey fades of the whole screen: the passage through the hole into
// room 2 and the way out through the opened dome to the ending.
#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// Seeds room 1 with the two flags that the cabinet's move saves at its end, which the hole needs.
// EndAnime starts from the same seeds and then overwrites DIRECTION.
void HoleOpen(MemoryStore& s) {
  s.SetText("DIRECTION", "1S");
  s.SetInt("INT0", 3);
  s.SetText("FLAG6", "True");
  s.SetText("FLAG13", "True");
  s.SetText("SCENESTOCK2", "CHEST");  // a stale way back must not follow into room 2
}

TEST(GoDesert, GreyAndNoiseRiseThenRoom2IsShownAndSaved) {
  Play p(HoleOpen);
  const G& c = p.c();
  const double start = p.Now();
  p.Tap(at::kHole);
  EXPECT_TRUE(c.InputBlocked());
  EXPECT_TRUE(p.Played("searchSound"));
  EXPECT_TRUE(p.Played("whiteNoiseSound"));
  EXPECT_EQ(p.g().Holder("mask")->Picture(), "ETC/GRAY20");

  // Halfway to full opacity: the grey gains 0.2 a second, so 2.5 s gives 0.5. One frame at 60 a
  // second adds about 0.003, so the 0.01 tolerance allows for roughly three frames.
  p.RunUntil([&] { return p.Now() - start >= 2.5; });
  EXPECT_NEAR(p.g().Holder("mask")->Alpha(), 0.5, 0.01);
  EXPECT_NEAR(c.sounds()[Sound::WhiteNoise].Volume(), p.g().Holder("mask")->Alpha(), 1e-6);
  EXPECT_TRUE(c.sounds()[Sound::WhiteNoise].IsPlaying());
  // Neither the view nor the store may move on before the fade ends; the quit test below relies on
  // this.
  EXPECT_EQ(c.view().Direction(), "1S");
  EXPECT_EQ(p.store.GetText("DIRECTION"), "1S");

  p.RunUntil([&] { return c.view().Direction() == "2N"; });
  // Half a second after the grey passed full opacity, at about 5 s.
  EXPECT_NEAR(p.Now() - start, 5.5, 2.0 / 60);
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_FALSE(c.sounds()[Sound::WhiteNoise].IsPlaying());
  EXPECT_TRUE(c.sounds()[Sound::Theme].IsPlaying());
  EXPECT_EQ(p.Layer(0), "Room/2N");
  EXPECT_FALSE(p.g().Holder("mask")->Shown());
  EXPECT_EQ(p.store.GetText("DIRECTION"), "2N");
  EXPECT_EQ(p.store.GetText("SCENE"), "BLANK");
  // Slot 2 is the telling one, since HoleOpen seeded it with "CHEST".
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.store.GetText("SCENESTOCK" + std::to_string(i)), "BLANK") << i;
  EXPECT_FALSE(p.g().Button("goBackButton")->Shown());
}

TEST(GoDesert, QuitDuringTheFadeKeepsRoom1AndTheHole) {
  Play p(HoleOpen);
  p.Tap(at::kHole);
  // Must stay below the 5.5 s at which room 2 is saved, or the restart would begin there.
  p.g().Wait(3);
  p.Restart();
  EXPECT_EQ(p.store.GetText("DIRECTION"), "1S");
  EXPECT_EQ(p.store.GetText("FLAG6"), "True");
  EXPECT_FALSE(p.c().InputBlocked());
  p.Tap(at::kHole);
  // Just past 5.5 s, so the replayed fade has to run its full length again.
  p.g().Wait(5.6);
  EXPECT_EQ(p.c().view().Direction(), "2N");
}

TEST(EndAnime, FadesOutAndLoadsTheEnding) {
  Play p([](MemoryStore& s) {
    HoleOpen(s);
    s.SetText("DIRECTION", "2N");
    s.SetInt("EGG", 7);
    s.SetInt("INT6", DOME_OPEN);
  });
  const double start = p.Now();
  p.Tap(at::kDome);
  G* c = p.g().Screen<G>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->InputBlocked());
  EXPECT_TRUE(p.Played("searchSound"));

  p.RunUntil([&] { return p.g().Traced("sound closeDoorSound"); });
  EXPECT_NEAR(p.Now() - start, 5.5, 2.0 / 60);
  // Alpha is not clamped at 1: at 0.2 a second, 5.5 s gives about 1.1.
  EXPECT_GT(p.g().Holder("mask")->Alpha(), 1.0f);
  EXPECT_EQ(p.g().ScreenName(), "Main");

  // The screen changes half a second after the door sound, not together with it.
  p.RunUntil([&] { return p.g().ScreenName() != "Main"; });
  EXPECT_NEAR(p.Now() - start, 6.0, 2.0 / 60);
  EXPECT_EQ(p.g().ScreenName(), "End");
  EXPECT_EQ(p.store.GetInt("INT6"), DOME_OPEN);
}

}  // namespace
}  // namespace dome::test
