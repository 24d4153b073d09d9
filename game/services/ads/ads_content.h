#pragma once

#include <filesystem>
#include <string>

#include "game/services/ads/adds.h"

namespace furlong::services {

// How one in-house unit of the first scene is configured.
struct PromoUnitContent {
  float refreshTime = 5;
  std::string gaString;
};

// The ad objects' configuration for the build: the policy switches of Adds and the five
// registered in-house units.
struct AdsContent {
  Adds::BannerType banner = Adds::BannerType::None;
  Adds::AdsPercentage ads = Adds::AdsPercentage::P100;
  PromoUnitContent big;
  PromoUnitContent native;
  PromoUnitContent topBanner;
  PromoUnitContent smartBanner;
  PromoUnitContent inHouseAd;
};

// ads.json, checked whole: "Banner" one of "TopBanner", "SmartBanner", "None"; "Ads" "P100" or
// "P50"; "units" with each of the five roles, a positive "RefreshTime" and a "GAString" text.
// Throws std::runtime_error naming the file and the entry at the first fault.
AdsContent LoadAdsContent(const std::filesystem::path& contentFolder);

}  // namespace furlong::services
