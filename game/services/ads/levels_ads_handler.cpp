/*
 * Awake takes the object out of its parent, and Update then polls the promo controller until it
 * can put the object back, once.
 */
#include "game/services/ads/levels_ads_handler.h"

#include "engine/world.h"
#include "game/services/ads/ads_removed.h"

namespace furlong::services {

void LevelsAdsHandler::Awake() {
  if (AdsRemoved(world().prefs())) {
    world().Destroy(gameObject());
    return;
  }
  m_ScrollRect = gameObject().parent();
  m_ScrollViewAdd = gameObject().GetComponent<CrossPromoController>();
  if (m_ScrollViewAdd && m_ScrollViewAdd->PromoWindow)
    m_ScrollViewAdd->PromoWindow->SetActive(false);
  // Must be read before the detach, which ends the item's place among its siblings.
  c = gameObject().SiblingIndex();
  gameObject().SetParent(nullptr);
}

void LevelsAdsHandler::Update() {
  if (_placed || !m_ScrollViewAdd || !m_ScrollViewAdd->showing()) return;
  // Set before the list is tested, so a list that is gone is not tried again.
  _placed = true;
  if (!m_ScrollRect) return;
  gameObject().SetParent(m_ScrollRect.get());
  gameObject().SetSiblingIndex(c);
  gameObject().localScale = {1, 1, 1};
  SetEnabled(false);
}

}  // namespace furlong::services
