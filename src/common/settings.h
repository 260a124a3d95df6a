// Settings of the deployment. The defaults are the values the game ships with;
// a settings file may override them.
#pragma once

#include <string>

namespace dome {

// The advertising a build shows. No advertising network is built in, so
// without one there is none: no banner, no interstitial, and a hint's reward
// is granted without a video. The stand-in draws our own cards, for testing
// and screenshots only.
enum class AdsMode { None, StandIn };

struct Settings {
  std::string bannerUnitId = "dome-escape-banner";
  std::string interstitialUnitId = "dome-escape-interstitial";
  std::string rewardedUnitId = "dome-escape-rewarded";
  // Scheme and host of the privacy-policy pages; empty when the deployment
  // has none, and the menu then offers no privacy policy.
  std::string privacySite;
  AdsMode ads = AdsMode::None;
  // When a desktop window stops game time and sound: only when minimised or
  // hidden (false), or also whenever it loses the keyboard focus (true).
  bool pauseWhenUnfocused = false;
  // A short picture where a meaningful sound plays (a locked door, a wrong
  // answer, a machine switching on), for players without sound.
  bool soundCues = true;
  // Holding two fingers (or the H key) outlines the tappable places.
  bool hotspots = true;
};

}  // namespace dome
