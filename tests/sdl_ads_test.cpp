// The advertisement stand-in of the window build: countdown, reward and close.
#include <gtest/gtest.h>

#include "backends/sdl/desktop_ads.h"
#include "support/game_fixture.h"

namespace dome::sdl {
namespace {

// Counters that the callbacks raise by reference, so a probe has to outlive the advertisement
// whose callbacks capture it.
struct AdProbe {
  int rewards = 0, closes = 0;
};

TEST(Ads, RewardOnlyAfterTheCountdown) {
  struct Case {
    float watched;
    bool rewarded;
  };
  // The reward is due from exactly 5 seconds on: 4.9 earns nothing, 5.0 does, and watching longer
  // still earns only one.
  const Case cases[] = {{0, false}, {4.9f, false}, {5.0f, true}, {30, true}};
  for (const Case& c : cases) {
    DesktopAds ads(AdsMode::StandIn);
    AdProbe p;
    // Collects every call rather than the last value, so the comparison with a one-element vector
    // also proves that the close is reported exactly once.
    std::vector<bool> told;
    ads.onRewardedClosed = [&](bool r) { told.push_back(r); };
    auto ad = ads.CreateRewarded("u");
    ad->onEarnedReward = [&] { ++p.rewards; };
    ad->Load();
    ad->Show();
    EXPECT_TRUE(ads.Covering());
    ads.Tick(c.watched);
    ads.Release(360, 640);  // not on the close button: nothing
    EXPECT_TRUE(ads.Covering());
    ads.Release(kAdClose.CenterX(), kAdClose.CenterY());
    EXPECT_FALSE(ads.Covering());
    EXPECT_EQ(p.rewards, c.rewarded ? 1 : 0) << c.watched;
    EXPECT_EQ(told, std::vector<bool>{c.rewarded}) << c.watched;
  }
}

TEST(Ads, InterstitialClosesWithNotificationAndAGoneScreenIsNotCalled) {
  DesktopAds ads(AdsMode::StandIn);
  AdProbe p;
  auto ad = ads.CreateInterstitial("u");
  ad->onClosed = [&] { ++p.closes; };
  ad->Load();
  ad->Show();
  EXPECT_TRUE(ads.Covering());
  ads.Release(kAdClose.CenterX(), kAdClose.CenterY());
  EXPECT_EQ(p.closes, 1);

  auto rewarded = ads.CreateRewarded("u");
  rewarded->onEarnedReward = [&] { ++p.rewards; };
  rewarded->Load();
  rewarded->Show();
  // Six seconds is past the countdown, so the reward would be due. It stays at 0 only because the
  // handle is destroyed before the close, while the advertisement itself still covers the window
  // until then.
  ads.Tick(6);
  rewarded.reset();  // the screen that showed it was left
  ads.Release(kAdClose.CenterX(), kAdClose.CenterY());
  EXPECT_FALSE(ads.Covering());
  EXPECT_EQ(p.rewards, 0);
}

TEST(Ads, SwitchedOffRewardsAtOnceAndShowsNothingElse) {
  DesktopAds ads(AdsMode::None);
  AdProbe p;
  auto rewarded = ads.CreateRewarded("u");
  rewarded->onEarnedReward = [&] { ++p.rewards; };
  rewarded->Load();
  rewarded->Show();
  // The reward arrives inside Show, with no Tick and no close button.
  EXPECT_EQ(p.rewards, 1);
  EXPECT_FALSE(ads.Covering());
  auto inter = ads.CreateInterstitial("u");
  inter->Load();
  // Load leaves the interstitial unloaded in this mode, so code that asks IsLoaded first will skip
  // showing it.
  EXPECT_FALSE(inter->IsLoaded());
  inter->Show();
  EXPECT_FALSE(ads.Covering());
  auto banner = ads.CreateBottomBanner("u");
  banner->Load();
  EXPECT_FALSE(ads.BannerShown());
}

TEST(Ads, BannerShowsWhileItsScreenLives) {
  DesktopAds ads(AdsMode::StandIn);
  auto banner = ads.CreateBottomBanner("u");
  EXPECT_FALSE(ads.BannerShown());
  banner->Load();
  // Loading twice must not need two removals: a single reset below hides the banner.
  banner->Load();
  EXPECT_TRUE(ads.BannerShown());
  banner.reset();
  EXPECT_FALSE(ads.BannerShown());
}

}  // namespace
}  // namespace dome::sdl
