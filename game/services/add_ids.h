#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace furlong::services {

// The service settings: ad unit ids, the mediation key, what the web-analytics hits and the
// reminders name the app by, and the addresses of the web services. They come from
// services.json, never from the code, and are never written to the log.
class AddIds {
 public:
  static inline std::string AppLovinInterstitialId;
  static inline std::string AppLovinRVId;
  static inline std::string ApplovinSdkKey;
  static inline std::string propertyID;
  static inline std::string AppName;
  static inline std::string Package;
  static inline int32_t Bundle = 0;
  // Scheme and host of the web-analytics collection endpoint; hits go to its "/collect".
  static inline std::string WebAnalyticsHost;
  // What the cross-promotion's own hit sender reports as.
  static inline std::string CrossPromoPropertyID;
  static inline std::string CrossPromoPackage;
  static inline std::string CrossPromoAppName;
  static inline int32_t CrossPromoBundle = 0;
  // Answers with the device's public IP address as plain text.
  static inline std::string IpEchoUrl;
  // The geolocation reply for an address comes from this base + the address + "/json/".
  static inline std::string GeolocationUrl;

  // Sets every setting here and in ServiceSettings from contentFolder/services.json, then from
  // dataFolder/services.json entry by entry when that file exists ("adNetwork" entries one by
  // one too). Entries missing from both are empty (numbers 0, the network's defaults).
  // A malformed file throws std::runtime_error naming the file and the entry, and leaves
  // every setting empty.
  static void Load(const std::filesystem::path& contentFolder,
                   const std::filesystem::path& dataFolder);
};

}  // namespace furlong::services
