// The advertising service's stand-in, for the builds whose platform has no
// advertising of its own (the desktop, the page): the rewarded advertisement
// covers the game with a five-second countdown and grants its reward only when
// closed after it; the interstitial is a card with a close button; the banner
// is a strip at the bottom. With no advertising (`ads = none`, the default)
// the rewarded advertisement is always ready and rewards at once, without a
// video, and the others never show. Each platform draws the cards from this
// state.
#pragma once

#include <functional>
#include <memory>

#include "common/settings.h"
#include "common/stage.h"
#include "platform/ads.h"

namespace dome::host {

inline constexpr float kRewardCountdown = 5.0f;
// The card's close button, in reference coordinates.
inline constexpr Rect kAdClose{500, 1130, 700, 1250};

class AdStandIn : public AdService {
 public:
  explicit AdStandIn(AdsMode mode) : enabled_(mode == AdsMode::StandIn) {}
  ~AdStandIn() override;

  // Replaying a script: advertisements open and close within the frame that
  // shows them, as on the headless platform, with the script's outcome.
  bool scripted = false;
  bool scriptedReady = true;
  bool scriptedReward = true;

  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<RewardedAd> CreateRewarded(std::string_view unitId) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
  std::unique_ptr<BannerAd> CreateBottomBanner(std::string_view unitId) override;
  bool Covering() const override { return card_ != Card::None; }

  // Wall-clock time passes for the countdown.
  void Tick(float seconds);
  // A pointer release at reference coordinates while a card covers the game.
  void Release(float x, float y);

  enum class Card { None, Rewarded, Interstitial };
  Card card() const { return card_; }
  float Remaining() const { return remaining_; }
  int SecondsLeft() const;  // the countdown as shown, in whole seconds
  bool BannerShown() const { return banners_ > 0 && card_ == Card::None; }  // a card hides it
  bool enabled() const { return enabled_; }

  // Told how each rewarded advertisement ended (for recording sessions).
  std::function<void(bool rewarded)> onRewardedClosed;

  // For the ad objects.
  struct Shown {
    std::function<void()>* reward = nullptr;  // the ad's earned-reward handler
    std::function<void()>* closed = nullptr;  // the ad's closed handler
    const void* owner = nullptr;
  };
  void Open(Card card, Shown shown);
  void Forget(const void* owner);
  void BannerUp(int delta) { banners_ += delta; }

 private:
  void Close();
  bool enabled_;
  Card card_ = Card::None;
  float remaining_ = 0;
  Shown shown_;
  int banners_ = 0;
};

}  // namespace dome::host
