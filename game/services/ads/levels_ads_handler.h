#pragma once

#include <cstddef>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/services/promo/cross_promo_controller.h"

namespace furlong::services {

// An in-house unit that is an item of a list: it leaves the list when it is created and comes
// back to its place once its unit shows something, so the list never shows an empty slot.
// The list is the item's parent; with ads removed the item destroys itself.
class LevelsAdsHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> m_ScrollRect;
  engine::Ref<CrossPromoController> m_ScrollViewAdd;
  size_t c = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _placed = false;
};

}  // namespace furlong::services
