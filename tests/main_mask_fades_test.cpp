// Two fades that would drive the mask at once: the entry fade of a restored
// game and a passage tapped while it still runs.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

TEST(MaskFades, APassageTappedDuringTheEntryFadeStillArrives) {
  for (double tapAt : {0.55, 0.9, 1.5}) {  // during the hold and during the fade
    MemoryStore store;
    SeedSavedGame(store);
    store.SetText("DIRECTION", "1S");
    store.SetText("FLAG6", "True");  // the cabinet has moved aside
    store.SetText("ENTRYFLAG", "True");
    Game g("Main", &store);
    g.Wait(tapAt);
    g.Tap(360, 835);  // the hole
    g.Wait(8);
    const auto* c = g.Screen<GameController>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->view().Direction(), "2N") << "tapped at " << tapAt;
    EXPECT_FALSE(c->InputBlocked()) << "tapped at " << tapAt;
    EXPECT_EQ(store.GetText("DIRECTION"), "2N");
  }
}

}  // namespace
}  // namespace dome::test
