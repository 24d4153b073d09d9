#pragma once

#include <string>
#include <vector>

#include "engine/sdk/ad_network_settings.h"

namespace furlong::services {

// The settings of the ad services beside AddIds. AddIds::Load sets them from the same
// services.json files.
class ServiceSettings {
 public:
  // How the simulated ad network fills, delays and fails.
  static inline thread_local engine::sdk::AdNetworkSettings adNetwork;
  // Scheme and host of the store's app pages, such as "https://play.google.com".
  static inline thread_local std::string storeHost;
  // Where every in-house unit downloads its cross-promotion descriptor.
  static inline thread_local std::string crossPromoDescriptorUrl;
  // The network's public test unit ids, which the ads test panel switches to.
  static inline thread_local std::string networkTestInterstitialId;
  static inline thread_local std::string networkTestRewardedId;
  // Package ids that count as installed: the desktop has no package manager to ask.
  static inline thread_local std::vector<std::string> installedPackages;
};

}  // namespace furlong::services
