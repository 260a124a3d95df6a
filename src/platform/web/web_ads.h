// The advertising service's stand-in in the page, as on the desktop: the
// rewarded advertisement covers the game with a five-second countdown and
// rewards only when closed after it; the interstitial is a card with a close
// button; the banner is a strip at the bottom. With ads switched off the
// rewarded advertisement rewards at once and the others never show. The page
// draws the cards from the state given with each frame.
#pragma once

#include <functional>
#include <memory>

#include "platform/ads.h"
#include "platform/stage.h"

namespace dome::web {

inline constexpr float kRewardCountdown = 5.0f;
// The card's close button, in reference coordinates (the page draws it here).
inline constexpr Rect kAdClose{500, 1130, 700, 1250};

class WebAds : public AdService {
 public:
  explicit WebAds(bool enabled) : enabled_(enabled) {}

  // While a script is replayed, advertisements open and close within the
  // frame that shows them, with the script's outcome, as on the headless
  // platform.
  bool scripted = false;
  bool scriptedReady = true;
  bool scriptedReward = true;

  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<RewardedAd> CreateRewarded(std::string_view unitId) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
  std::unique_ptr<BannerAd> CreateBottomBanner(std::string_view unitId) override;
  bool Covering() const override { return card_ != Card::None; }

  // Wall-clock time passes for the countdown (game time does not).
  void Tick(float seconds);
  // A release at reference coordinates while a card covers the game.
  void Release(float x, float y);

  enum class Card { None = 0, Rewarded = 1, Interstitial = 2 };
  Card card() const { return card_; }
  int SecondsLeft() const;
  bool BannerShown() const { return banners_ > 0 && card_ == Card::None; }
  bool enabled() const { return enabled_; }

  struct Shown {
    std::function<void()>* reward = nullptr;
    std::function<void()>* closed = nullptr;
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

}  // namespace dome::web
