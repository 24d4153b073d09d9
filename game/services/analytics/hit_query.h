#pragma once

#include <string>
#include <string_view>

namespace furlong::services {

// What every screen-view hit of one sender carries.
struct HitValues {
  std::string propertyId;
  std::string packageId;
  std::string appName;
  std::string appVersion;
  std::string resolution;
  std::string clientId;
};

// The query of one screen-view hit named screen, keys in the order the collection endpoint
// expects. Every value is URL-escaped, so no setting can add a key of its own.
std::string HitQuery(const HitValues& values, std::string_view screen);

// Percent-encodes every byte except letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace furlong::services
