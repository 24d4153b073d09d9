#pragma once

#include "engine/object.h"

namespace furlong::services {

// On a panel that the banners must not cover: hides them while the panel is shown and asks
// for the banner again when it is hidden.
class HideBanner : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace furlong::services
