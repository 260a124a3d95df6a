#include "platform/web/web_ads.h"

#include <cmath>

namespace dome::web {
namespace {

class Rewarded : public RewardedAd {
 public:
  explicit Rewarded(WebAds& ads) : ads_(ads) {}
  // An open card holds a pointer to this unit's callback, so the unit must withdraw it before it
  // goes.
  ~Rewarded() override { ads_.Forget(this); }
  void Load() override { loaded_ = true; }
  bool IsLoaded() const override { return loaded_ && (!ads_.scripted || ads_.scriptedReady); }
  void Show() override {
    if (!IsLoaded()) return;
    // With ads switched off the reward is given at once and without a card; a scripted run gives
    // it only when scriptedReward is set.
    if (ads_.scripted || !ads_.enabled()) {
      if ((!ads_.scripted || ads_.scriptedReward) && onEarnedReward) onEarnedReward();
      return;
    }
    ads_.Open(WebAds::Card::Rewarded, {&onEarnedReward, nullptr, this});
  }

 private:
  WebAds& ads_;
  bool loaded_ = false;
};

class Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(WebAds& ads) : ads_(ads) {}
  ~Interstitial() override { ads_.Forget(this); }
  void Load() override { loaded_ = true; }
  // Unlike the rewarded ad, this one is never ready while ads are off, so Show then returns
  // without calling onClosed.
  bool IsLoaded() const override {
    if (ads_.scripted) return loaded_ && ads_.scriptedReady;
    return loaded_ && ads_.enabled();
  }
  void Show() override {
    if (!IsLoaded()) return;
    if (!ads_.scripted) ads_.Open(WebAds::Card::Interstitial, {nullptr, &onClosed, this});
    else if (onClosed) onClosed();
  }

 private:
  WebAds& ads_;
  bool loaded_ = false;
};

class Banner : public BannerAd {
 public:
  explicit Banner(WebAds& ads) : ads_(ads) {}
  ~Banner() override {
    // Only a banner that was counted up is counted down, which keeps the shared count balanced.
    if (up_) ads_.BannerUp(-1);
  }
  void Load() override {
    if (up_ || !ads_.enabled() || ads_.scripted) return;
    up_ = true;
    ads_.BannerUp(1);
  }

 private:
  WebAds& ads_;
  bool up_ = false;
};

}  // namespace

void WebAds::Initialize(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

std::unique_ptr<RewardedAd> WebAds::CreateRewarded(std::string_view) { return std::make_unique<Rewarded>(*this); }

std::unique_ptr<InterstitialAd> WebAds::CreateInterstitial(std::string_view) {
  return std::make_unique<Interstitial>(*this);
}

std::unique_ptr<BannerAd> WebAds::CreateBottomBanner(std::string_view) { return std::make_unique<Banner>(*this); }

// Rounded up, so 0.2 s left still shows 1, and 0 appears only once the reward is earned.
int WebAds::SecondsLeft() const { return static_cast<int>(std::ceil(remaining_)); }

void WebAds::Open(Card card, Shown shown) {
  // A request made while a card is up is dropped, and its callbacks are not called.
  if (card_ != Card::None) return;
  card_ = card;
  shown_ = shown;
  remaining_ = card == Card::Rewarded ? kRewardCountdown : 0;
}

// The card itself stays up; closing it then finds null pointers and calls nobody.
void WebAds::Forget(const void* owner) {
  if (card_ != Card::None && shown_.owner == owner) shown_ = {};
}

void WebAds::Tick(float seconds) {
  if (card_ == Card::Rewarded && remaining_ > 0) remaining_ = remaining_ > seconds ? remaining_ - seconds : 0;
}

void WebAds::Release(float x, float y) {
  if (card_ != Card::None && kAdClose.Contains(x, y)) Close();
}

// State is copied and cleared before the callbacks run, so a callback may open the next card,
// which Open would refuse while card_ is set. A rewarded card closed before its countdown reaches
// 0 earns nothing.
void WebAds::Close() {
  Card card = card_;
  Shown shown = shown_;
  bool earned = card == Card::Rewarded && remaining_ <= 0;
  card_ = Card::None;
  shown_ = {};
  // The game hears of it once the card is gone, as it carries on at once.
  if (earned && shown.reward && *shown.reward) (*shown.reward)();
  if (card == Card::Interstitial && shown.closed && *shown.closed) (*shown.closed)();
}

}  // namespace dome::web
