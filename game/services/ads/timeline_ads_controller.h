#pragma once

#include "engine/object.h"

namespace furlong::services {

// On a cut-scene panel: when the build shows no banner of its own, the smart banner shows
// while the panel does.
class TimelineAdsController : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace furlong::services
