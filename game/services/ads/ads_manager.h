#pragma once

#include <string_view>

namespace furlong::services {

// Static forwarding calls into the services for code that holds no instance. Every call
// swallows every failure, a missing service included.
class AdsManager {
 public:
  AdsManager() = delete;

  static void Interstitial_Ad();
  static void Rewarded_Ad();
  static void Analytics(std::string_view text);
  static void Rate_Us();
  static void MoreGames();
  static void Unload_Resources();
};

}  // namespace furlong::services
