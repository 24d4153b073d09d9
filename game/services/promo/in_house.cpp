/*
 * Gives each in-house kind the fixed text that promo_utils.cpp builds file names from, so changing
 * a text loses track of files stored under the old one.
 */
#include "game/services/promo/in_house.h"

namespace furlong::services {

std::string_view InHouseName(InHouse kind) {
  switch (kind) {
    case InHouse::TopBanner:
      return "TopBanner";
    case InHouse::SmartBanner:
      return "SmartBanner";
    case InHouse::Icon:
      return "Icon";
    case InHouse::Big:
      return "Big";
    case InHouse::Native:
      return "Native";
    case InHouse::InhouseAd:
      return "InhouseAd";
    case InHouse::AppOpen:
      return "AppOpen";
  }
  return "Unknown";
}

}  // namespace furlong::services
