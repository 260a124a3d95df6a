// What a screen controller is given: the platform services and the settings.
#pragma once

#include "common/settings.h"
#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screens.h"
#include "platform/sound.h"
#include "common/stage.h"

namespace dome {

// Only the few screens that save include the store's own header: a change to
// it rebuilds them, not every screen.
class Store;

struct Services {
  Stage& stage;
  SoundBank& sounds;
  const Input& input;
  Store& store;
  DebugLog& log;
  Browser& browser;
  AdService& ads;
  ScreenLoader& screens;
  const Settings& settings;
};

}  // namespace dome
