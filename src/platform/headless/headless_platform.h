// The headless platform: no window, no audio, a virtual clock. Every event the
// game produces can be traced as "t=SECONDS EVENT" lines.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/sound.h"

namespace dome::headless {

// Where trace lines go; `now` gives the game time that prefixes them.
class Trace {
 public:
  Trace(std::ostream& out, std::function<double()> now) : out_(&out), now_(std::move(now)) {}
  bool enabled = false;
  void Event(const std::string& text);
  // Every event, also when tracing is off (tests read it).
  std::vector<std::string> events;
  bool keepEvents = false;

 private:
  std::ostream* out_;
  std::function<double()> now_;
};

class Pictures : public dome::Pictures {
 public:
  // With a catalogue, only its paths exist; without one every well-formed path
  // does.
  const std::set<std::string>* catalogue = nullptr;
  bool Has(std::string_view path) const override;
};

class Sounds : public SoundBank {
 public:
  explicit Sounds(Trace& trace) : trace_(trace) {}
  std::unique_ptr<SoundSource> Open(const SoundSetup& setup) override;

 private:
  Trace& trace_;
};

class Input : public dome::Input {
 public:
  bool released = false;
  float x = 0, y = 0;
  int width = 720, height = 1280;
  std::string clicked;

  bool PointerReleased() const override { return released; }
  float PointerX() const override { return x; }
  float PointerY() const override { return y; }
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  std::string ClickedButton() const override { return clicked; }
};

class Log : public DebugLog {
 public:
  explicit Log(Trace& trace) : trace_(trace) {}
  void Write(std::string_view line) override;
  std::vector<std::string> lines;

 private:
  Trace& trace_;
};

class Browser : public dome::Browser {
 public:
  explicit Browser(Trace& trace) : trace_(trace) {}
  void Open(std::string_view url) override;
  std::vector<std::string> opened;

 private:
  Trace& trace_;
};

// The simulated advertising service: an advertisement is shown and closed
// within the frame that shows it, so no game time passes while it is up.
class Ads : public AdService {
 public:
  explicit Ads(Trace& trace) : trace_(trace) {}
  bool ready = true;   // "ad ready" / "ad none"
  bool reward = true;  // "ad reward" / "ad noreward"

  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<RewardedAd> CreateRewarded(std::string_view unitId) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
  std::unique_ptr<BannerAd> CreateBottomBanner(std::string_view unitId) override;
  bool Covering() const override { return false; }

  Trace& trace() { return trace_; }

 private:
  Trace& trace_;
};

}  // namespace dome::headless
