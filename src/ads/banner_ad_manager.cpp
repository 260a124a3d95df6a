#include "ads/banner_ad_manager.h"

namespace dome {

BannerAdManager::BannerAdManager(Services& services) : adUnitId(services.settings.bannerUnitId), svc(services) {}

void BannerAdManager::Start() {
  // Nothing waits for the service to be ready.
  svc.ads.Initialize([] {});
  RequestBanner();
}

void BannerAdManager::RequestBanner() {
  svc.log.Write("RequestBanner");
  bannerView = svc.ads.CreateBottomBanner(adUnitId);
  bannerView->Load();
}

}  // namespace dome
