// Settings of the deployment. The defaults are the values the game ships with;
// a settings file may override them.
#pragma once

#include <string>

namespace dome {

struct Settings {
  std::string bannerUnitId = "dome-escape-banner";
  std::string interstitialUnitId = "dome-escape-interstitial";
  std::string rewardedUnitId = "dome-escape-rewarded";
  // Scheme and host of the privacy-policy pages.
  std::string privacySite = "https://dome-escape.example.org";
  bool ads = true;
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
