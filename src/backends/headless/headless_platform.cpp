/*
 * Stands in for sound, advertising, browser and log, turning the game's calls into trace events
 * instead of using a device. Sounds and Ads hand out objects that keep a reference to the trace or
 * to Ads, so these must not outlive what they refer to. Nothing here waits: advertisement
 * callbacks run inside the call that causes them, before it returns.
 */
#include "backends/headless/headless_platform.h"

#include "common/picture_path.h"

namespace dome::headless {

// A malformed path is absent even without a catalogue. The set compares std::string keys, so the
// view has to be copied for the lookup.
bool Pictures::Has(std::string_view path) const {
  if (!IsPicturePath(path)) return false;
  return !catalogue || catalogue->count(std::string(path)) != 0;
}

namespace {

// Only Play leaves a trace event; Stop and volume changes are silent. After a one-shot playing_
// stays true, and IsPlaying hides that by asking for loop as well.
class Sound : public SoundSource {
 public:
  Sound(host::Trace& trace, SoundSetup setup) : trace_(trace), setup_(std::move(setup)) {}
  void Play() override {
    playing_ = true;
    trace_.Event("sound " + setup_.field);
  }
  void Stop() override { playing_ = false; }
  // Kept within 0 to 1: 1.5 is stored as 1 and -0.2 as 0.
  void SetVolume(float volume) override { volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
  float Volume() const override { return volume_; }
  // Clips have no length here: a one-shot is over as soon as it started.
  bool IsPlaying() const override { return playing_ && setup_.loop; }

 private:
  host::Trace& trace_;
  SoundSetup setup_;
  bool playing_ = false;
  float volume_ = 1;
};

class Rewarded : public RewardedAd {
 public:
  explicit Rewarded(Ads& ads) : ads_(ads) {}
  void Load() override {
    loaded_ = true;
    ads_.trace().Event("ad load rewarded");
  }
  // ready is read at each call, so a script that turns advertisements off also affects one that
  // was loaded before. Showing does not clear loaded_, so the same object can be shown again.
  bool IsLoaded() const override { return loaded_ && ads_.ready; }
  void Show() override {
    if (!IsLoaded()) return;
    ads_.trace().Event("ad show rewarded");
    // The reward comes between the show and closed events. Without it those two still appear, as
    // when a player closes the advertisement early.
    if (ads_.reward) {
      ads_.trace().Event("ad reward");
      if (onEarnedReward) onEarnedReward();
    }
    ads_.trace().Event("ad closed rewarded");
  }

 private:
  Ads& ads_;
  bool loaded_ = false;
};

class Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(Ads& ads) : ads_(ads) {}
  void Load() override {
    loaded_ = true;
    ads_.trace().Event("ad load interstitial");
  }
  bool IsLoaded() const override { return loaded_ && ads_.ready; }
  void Show() override {
    if (!IsLoaded()) return;
    ads_.trace().Event("ad show interstitial");
    ads_.trace().Event("ad closed interstitial");
    // Called after the closed event, so anything the callback traces comes after it.
    if (onClosed) onClosed();
  }

 private:
  Ads& ads_;
  bool loaded_ = false;
};

class Banner : public BannerAd {
 public:
  explicit Banner(Ads& ads) : ads_(ads) {}
  void Load() override { ads_.trace().Event("ad banner bottom"); }

 private:
  Ads& ads_;
};

}  // namespace

std::unique_ptr<SoundSource> Sounds::Open(const SoundSetup& setup) { return std::make_unique<Sound>(trace_, setup); }

void Sounds::SetMuted(bool muted) {
  // Setting the state it already has leaves no event, so the trace shows changes only.
  if (muted == muted_) return;
  muted_ = muted;
  trace_.Event(muted ? "mute on" : "mute off");
}

void Log::Write(std::string_view line) {
  if (keepLines) lines.emplace_back(line);
  // The flags are tested first to spare building the string when the trace would not use it.
  if (trace_.enabled || trace_.keepEvents) trace_.Event("log " + std::string(line));
}

void Browser::Open(std::string_view url) {
  opened.emplace_back(url);
  trace_.Event("browser " + std::string(url));
}

void Ads::Initialize(std::function<void()> onComplete) {
  trace_.Event("ad init");
  // Completion is reported before Initialize returns, so the caller must be ready for the callback
  // when it makes the call.
  if (onComplete) onComplete();
}

std::unique_ptr<RewardedAd> Ads::CreateRewarded(std::string_view) { return std::make_unique<Rewarded>(*this); }

std::unique_ptr<InterstitialAd> Ads::CreateInterstitial(std::string_view) {
  return std::make_unique<Interstitial>(*this);
}

std::unique_ptr<BannerAd> Ads::CreateBottomBanner(std::string_view) { return std::make_unique<Banner>(*this); }

}  // namespace dome::headless
