/*
 * Keeps the state of one advertisement card at a time. An ad object asks the shared AdStandIn to
 * open a card, passing pointers to its own handlers; Tick runs the countdown, and a release on the
 * close button reaches Close, which clears the card and then notifies. In scripted mode, or for a
 * rewarded ad with ads disabled, Show notifies at once and no card opens.
 */
#include "host/ad_stand_in.h"

#include <cmath>

namespace dome::host {
namespace {

class Rewarded : public RewardedAd {
 public:
  explicit Rewarded(AdStandIn& ads) : ads_(ads) {}
  // An open card points at this object's handler, so it must let go before the handler is
  // destroyed.
  ~Rewarded() override { ads_.Forget(this); }
  void Load() override { loaded_ = true; }
  bool IsLoaded() const override {
    if (ads_.scripted) return loaded_ && ads_.scriptedReady;
    // Unlike the interstitial, this stays ready with ads disabled, since Show then grants the
    // reward without a card.
    return loaded_;
  }
  void Show() override {
    if (!IsLoaded()) return;
    if (ads_.scripted || !ads_.enabled()) {
      bool reward = !ads_.scripted || ads_.scriptedReward;
      if (ads_.onRewardedClosed) ads_.onRewardedClosed(reward);
      if (reward && onEarnedReward) onEarnedReward();
      return;
    }
    ads_.Open(AdStandIn::Card::Rewarded, {&onEarnedReward, nullptr, this});
  }

 private:
  AdStandIn& ads_;
  bool loaded_ = false;
};

class Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(AdStandIn& ads) : ads_(ads) {}
  ~Interstitial() override { ads_.Forget(this); }
  void Load() override { loaded_ = true; }
  bool IsLoaded() const override {
    if (ads_.scripted) return loaded_ && ads_.scriptedReady;
    return loaded_ && ads_.enabled();
  }
  void Show() override {
    if (!IsLoaded()) return;
    if (ads_.scripted) {
      if (onClosed) onClosed();
      return;
    }
    ads_.Open(AdStandIn::Card::Interstitial, {nullptr, &onClosed, this});
  }

 private:
  AdStandIn& ads_;
  bool loaded_ = false;
};

class Banner : public BannerAd {
 public:
  explicit Banner(AdStandIn& ads) : ads_(ads) {}
  ~Banner() override {
    // Only a banner that was counted is taken off, so the count in AdStandIn stays balanced.
    if (up_) ads_.BannerUp(-1);
  }
  void Load() override {
    if (up_ || !ads_.enabled() || ads_.scripted) return;
    up_ = true;
    ads_.BannerUp(1);
  }

 private:
  AdStandIn& ads_;
  bool up_ = false;
};

}  // namespace

AdStandIn::~AdStandIn() = default;

void AdStandIn::Initialize(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

std::unique_ptr<RewardedAd> AdStandIn::CreateRewarded(std::string_view) { return std::make_unique<Rewarded>(*this); }

std::unique_ptr<InterstitialAd> AdStandIn::CreateInterstitial(std::string_view) {
  return std::make_unique<Interstitial>(*this);
}

std::unique_ptr<BannerAd> AdStandIn::CreateBottomBanner(std::string_view) { return std::make_unique<Banner>(*this); }

// Rounded up: 4.2 seconds left shows as 5, and 0 appears only when no time is left.
int AdStandIn::SecondsLeft() const { return static_cast<int>(std::ceil(remaining_)); }

void AdStandIn::Open(Card card, Shown shown) {
  // One card at a time: a second request is dropped and its handlers are not called.
  if (card_ != Card::None) return;
  card_ = card;
  shown_ = shown;
  remaining_ = card == Card::Rewarded ? kRewardCountdown : 0;
}

void AdStandIn::Forget(const void* owner) {
  // The screen that showed the card is gone: nobody is left to notify.
  if (card_ != Card::None && shown_.owner == owner) shown_ = {};
}

void AdStandIn::Tick(float seconds) {
  if (card_ == Card::Rewarded && remaining_ > 0) remaining_ = remaining_ > seconds ? remaining_ - seconds : 0;
}

void AdStandIn::Release(float x, float y) {
  if (card_ != Card::None && kAdClose.Contains(x, y)) Close();
}

void AdStandIn::Close() {
  // Copied first because the state is reset before any handler runs; a handler may then open
  // another card, which Open would refuse while card_ is set.
  Card card = card_;
  Shown shown = shown_;
  bool earned = card == Card::Rewarded && remaining_ <= 0;
  card_ = Card::None;
  shown_ = {};
  // The notifications come after the card is gone, as the game expects to
  // carry on once it hears them.
  if (card == Card::Rewarded) {
    if (onRewardedClosed) onRewardedClosed(earned);
    if (earned && shown.reward && *shown.reward) (*shown.reward)();
  } else if (shown.closed && *shown.closed) {
    (*shown.closed)();
  }
}

}  // namespace dome::host
