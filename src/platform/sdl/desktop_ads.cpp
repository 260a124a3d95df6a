/*
 * Stands in for an ad service: ads load at once and, when shown, either answer straight away or
 * put up a card held in DesktopAds. One card is up at a time. Tick runs its countdown, and a
 * release on the close box leads to Close, which takes the card down before notifying. The card
 * holds pointers to callbacks inside the ad object, so a dying ad withdraws them through Forget.
 */
#include "platform/sdl/desktop_ads.h"

namespace dome::sdl {
namespace {

class Rewarded : public RewardedAd {
 public:
  explicit Rewarded(DesktopAds& ads) : ads_(ads) {}
  ~Rewarded() override { ads_.Forget(this); }
  void Load() override { loaded_ = true; }
  // Unlike an interstitial, this stays loaded with ads switched off, so Show can still grant the
  // reward.
  bool IsLoaded() const override {
    if (ads_.scripted) return loaded_ && ads_.scriptedReady;
    return loaded_;
  }
  void Show() override {
    if (!IsLoaded()) return;
    // No card on this path: with ads off the reward is granted outright, while a script decides
    // through scriptedReward.
    if (ads_.scripted || !ads_.enabled()) {
      bool reward = !ads_.scripted || ads_.scriptedReward;
      if (ads_.onRewardedClosed) ads_.onRewardedClosed(reward);
      if (reward && onEarnedReward) onEarnedReward();
      return;
    }
    ads_.Open(DesktopAds::Card::Rewarded, {&onEarnedReward, nullptr, this});
  }

 private:
  DesktopAds& ads_;
  bool loaded_ = false;
};

class Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(DesktopAds& ads) : ads_(ads) {}
  ~Interstitial() override { ads_.Forget(this); }
  void Load() override { loaded_ = true; }
  bool IsLoaded() const override {
    if (ads_.scripted) return loaded_ && ads_.scriptedReady;
    // With ads off and no script this is false, so Show returns without calling onClosed.
    return loaded_ && ads_.enabled();
  }
  void Show() override {
    if (!IsLoaded()) return;
    if (ads_.scripted) {
      if (onClosed) onClosed();
      return;
    }
    ads_.Open(DesktopAds::Card::Interstitial, {nullptr, &onClosed, this});
  }

 private:
  DesktopAds& ads_;
  bool loaded_ = false;
};

class Banner : public BannerAd {
 public:
  explicit Banner(DesktopAds& ads) : ads_(ads) {}
  ~Banner() override {
    if (up_) ads_.BannerUp(-1);
  }
  void Load() override {
    if (up_ || !ads_.enabled() || ads_.scripted) return;
    // Repeated loads count once, and the destructor takes back only a banner that was counted.
    up_ = true;
    ads_.BannerUp(1);
  }

 private:
  DesktopAds& ads_;
  bool up_ = false;
};

}  // namespace

DesktopAds::~DesktopAds() = default;

void DesktopAds::Initialize(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

std::unique_ptr<RewardedAd> DesktopAds::CreateRewarded(std::string_view) { return std::make_unique<Rewarded>(*this); }

std::unique_ptr<InterstitialAd> DesktopAds::CreateInterstitial(std::string_view) {
  return std::make_unique<Interstitial>(*this);
}

std::unique_ptr<BannerAd> DesktopAds::CreateBottomBanner(std::string_view) { return std::make_unique<Banner>(*this); }

void DesktopAds::Open(Card card, Shown shown) {
  if (card_ != Card::None) return;
  card_ = card;
  shown_ = shown;
  remaining_ = card == Card::Rewarded ? kRewardCountdown : 0;
}

// Only the owner's callbacks are dropped; the card itself stays up until closed.
void DesktopAds::Forget(const void* owner) {
  // The screen that showed the card is gone: nobody is left to notify.
  if (card_ != Card::None && shown_.owner == owner) shown_ = {};
}

void DesktopAds::Tick(float seconds) {
  // Stops at zero: 0.05 s left and a 0.1 s frame give 0, which Close takes as earned.
  if (card_ == Card::Rewarded && remaining_ > 0) remaining_ = remaining_ > seconds ? remaining_ - seconds : 0;
}

void DesktopAds::Release(float x, float y) {
  if (card_ != Card::None && kAdClose.Contains(x, y)) Close();
}

void DesktopAds::Close() {
  Card card = card_;
  // Copied before the reset, since Open refuses a new card while card_ is set and a callback may
  // ask for one.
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

}  // namespace dome::sdl
