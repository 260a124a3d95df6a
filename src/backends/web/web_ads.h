// The page draws the advertising stand-in's cards from the state given with
// each frame.
#pragma once

#include "host/ad_stand_in.h"

namespace dome::web {

using WebAds = host::AdStandIn;
using host::kAdClose;
using host::kRewardCountdown;

}  // namespace dome::web
