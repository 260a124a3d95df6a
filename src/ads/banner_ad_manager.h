// The banner component: at screen start it starts the advertising service and
// requests a banner at the bottom of the screen.
#pragma once

#include <memory>
#include <string>

#include "common/services.h"

namespace dome {

class BannerAdManager {
 public:
  explicit BannerAdManager(Services& services);
  void Start();
  void RequestBanner();

  std::string adUnitId;
  std::unique_ptr<BannerAd> bannerView;

 private:
  Services& svc;
};

}  // namespace dome
