#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace furlong::services {

// The service settings: ad unit ids, the mediation key, what the web-analytics hits and the
// reminders name the app by, and the addresses of the web services. They come from
// services.json, never from the code, and are never written to the log. Each thread's world
// loads its own.
class AddIds {
 public:
  static inline thread_local std::string AppLovinInterstitialId;
  static inline thread_local std::string AppLovinRVId;
  static inline thread_local std::string ApplovinSdkKey;
  static inline thread_local std::string propertyID;
  static inline thread_local std::string AppName;
  static inline thread_local std::string Package;
  static inline thread_local int32_t Bundle = 0;
  // Scheme and host of the web-analytics collection endpoint; hits go to its "/collect".
  static inline thread_local std::string WebAnalyticsHost;
  // What the cross-promotion's own hit sender reports as.
  static inline thread_local std::string CrossPromoPropertyID;
  static inline thread_local std::string CrossPromoPackage;
  static inline thread_local std::string CrossPromoAppName;
  static inline thread_local int32_t CrossPromoBundle = 0;
  // Answers with the device's public IP address as plain text.
  static inline thread_local std::string IpEchoUrl;
  // The geolocation reply for an address comes from this base + the address + "/json/".
  static inline thread_local std::string GeolocationUrl;

  // Sets every setting here and in ServiceSettings from contentFolder/services.json, then from
  // dataFolder/services.json entry by entry when that file exists ("adNetwork" entries one by
  // one too). Entries missing from both are empty (numbers 0, the network's defaults).
  // A malformed file throws std::runtime_error naming the file and the entry, and leaves
  // every setting empty.
  static void Load(const std::filesystem::path& contentFolder,
                   const std::filesystem::path& dataFolder);
};

}  // namespace furlong::services
