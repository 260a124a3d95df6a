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
#include "platform/store.h"

namespace dome {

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
