#pragma once

namespace engine::sdk {

// How the simulated ad network behaves. Times are real seconds: an ad pauses nothing by itself.
struct AdNetworkSettings {
  // From starting the initialisation to the initialised event.
  double initSeconds = 0.5;
  // Chance, 0 to 1, that a load request fills; the rest fail with "No fill".
  double fillRate = 1;
  // From a load request, or a banner's creation, to its loaded or load-failed event.
  double loadSeconds = 1;
  // Chance, 0 to 1, that showing a ready full-screen ad fails to display.
  double displayFailureRate = 0;
  // How long a full-screen ad counts down before it can be closed.
  double closeAfterSeconds = 5;

  friend bool operator==(const AdNetworkSettings&, const AdNetworkSettings&) = default;
};

}  // namespace engine::sdk
