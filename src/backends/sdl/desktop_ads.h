// The desktop shows the advertising stand-in's cards itself (painter.cpp).
#pragma once

#include "host/ad_stand_in.h"

namespace dome::sdl {

using DesktopAds = host::AdStandIn;
using host::kAdClose;
using host::kRewardCountdown;

}  // namespace dome::sdl
