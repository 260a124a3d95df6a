// The mobile advertising service, as the game uses it: rewarded, interstitial
// and banner advertisements, each created for an ad unit identifier and loaded
// with a request without options. While an advertisement covers the screen the
// game's time stands still (the platform stops the frame clock).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dome {

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // The earned-reward notification.
  std::function<void()> onEarnedReward;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // The ad-closed notification.
  std::function<void()> onClosed;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void Load() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewarded(std::string_view unitId) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) = 0;
  // A banner of the standard size anchored at the bottom of the screen.
  virtual std::unique_ptr<BannerAd> CreateBottomBanner(std::string_view unitId) = 0;
  // Whether an advertisement covers the screen now.
  virtual bool Covering() const = 0;
};

}  // namespace dome
