#pragma once

#include <string>

#include "engine/object.h"

namespace furlong::services {

// Asks an IP-geolocation service for the device's country once per start and keeps in
// "IsRussia" whether it is Russia. Nothing in the game reads the key.
class GetRegion : public engine::Component {
 public:
  // The part of the geolocation reply that is read.
  struct IpApiData {
    std::string country_name;
  };

  static constexpr double kStartDelaySeconds = 2;

  // Runs the country check again; with either address empty the check is off and says so.
  void GetCountry();
  // The country check: echo service for the address, then base + address + "/json/". Failed
  // requests, an echo that is not a bare IP address and an unreadable reply leave the key.
  engine::Routine SetCountry();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace furlong::services
