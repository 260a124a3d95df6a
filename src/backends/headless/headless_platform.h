// The headless platform: no window, no audio, a virtual clock. Every event the
// game produces can be traced as "t=SECONDS EVENT" lines.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/trace.h"
#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/sound.h"

namespace dome::headless {

class Pictures : public dome::Pictures {
 public:
  // With a catalogue, only its paths exist; without one every well-formed path
  // does.
  const std::set<std::string>* catalogue = nullptr;
  bool Has(std::string_view path) const override;
};

class Sounds : public SoundBank {
 public:
  explicit Sounds(host::Trace& trace) : trace_(trace) {}
  std::unique_ptr<SoundSource> Open(const SoundSetup& setup) override;
  // Kept for the run only; traced as "mute on" and "mute off".
  bool Muted() const override { return muted_; }
  void SetMuted(bool muted) override;

 private:
  host::Trace& trace_;
  bool muted_ = false;
};

class Log : public DebugLog {
 public:
  explicit Log(host::Trace& trace) : trace_(trace) {}
  void Write(std::string_view line) override;
  // Every line, kept only when asked (tests read them): a long run writes
  // one a tap.
  std::vector<std::string> lines;
  bool keepLines = false;

 private:
  host::Trace& trace_;
};

class Browser : public dome::Browser {
 public:
  explicit Browser(host::Trace& trace) : trace_(trace) {}
  void Open(std::string_view url) override;
  std::vector<std::string> opened;

 private:
  host::Trace& trace_;
};

// The simulated advertising service: an advertisement is shown and closed
// within the frame that shows it, so no game time passes while it is up.
class Ads : public AdService {
 public:
  explicit Ads(host::Trace& trace) : trace_(trace) {}
  bool ready = true;   // "ad ready" / "ad none"
  bool reward = true;  // "ad reward" / "ad noreward"

  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<RewardedAd> CreateRewarded(std::string_view unitId) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
  std::unique_ptr<BannerAd> CreateBottomBanner(std::string_view unitId) override;
  bool Covering() const override { return false; }

  host::Trace& trace() { return trace_; }

 private:
  host::Trace& trace_;
};

}  // namespace dome::headless
