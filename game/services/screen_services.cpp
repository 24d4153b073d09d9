/*
 * Forwards each request to a static AdsManager call, so a screen controller needs no ads manager
 * of its own.
 */
#include "game/services/screen_services.h"

#include "game/services/ads/ads_manager.h"

namespace furlong::services {

void ScreenServices::Ads() {
  AdsManager::Interstitial_Ad();
}

void ScreenServices::AdsRewarded() {
  AdsManager::Rewarded_Ad();
}

void ScreenServices::Analytics(std::string_view msg) {
  AdsManager::Analytics(msg);
}

}  // namespace furlong::services
