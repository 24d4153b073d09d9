#pragma once

#include "engine/object.h"

namespace furlong::services {

// On a screen with a native-ad slot: the native unit shows while the screen does, with the
// smart banner when the build shows no banner of its own. When the screen closes the banner
// comes back and the native manager watches for units that appear late.
class NativeAdsController : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace furlong::services
