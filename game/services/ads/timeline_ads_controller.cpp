/*
 * Ties the in-house smart banner to its panel, with one shared condition for showing and hiding.
 */
#include "game/services/ads/timeline_ads_controller.h"

#include "engine/world.h"
#include "game/services/ads/adds.h"
#include "game/services/ads/ads_removed.h"
#include "game/services/promo/ih_ads_manager.h"

namespace furlong::services {
namespace {

// Needs both ads not removed and banner kind None, so the panel adds no smart banner where another
// kind is set.
bool SmartBannerStandsIn(engine::World& world) {
  return !AdsRemoved(world.prefs()) && CurrentBannerType() == Adds::BannerType::None;
}

}  // namespace

void TimelineAdsController::OnEnable() {
  if (SmartBannerStandsIn(world())) ShowInHouse(&IH_AdsManager::SmartBanner);
}

void TimelineAdsController::OnDisable() {
  if (SmartBannerStandsIn(world())) HideInHouse(&IH_AdsManager::SmartBanner);
}

}  // namespace furlong::services
