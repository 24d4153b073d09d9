/*
 * Lets callers reach an in-house unit by its role without holding the registry. ShowInHouse,
 * HideInHouse and InHouseShowing all resolve the role through InHouseUnit, and do nothing or
 * answer false when it gives null.
 */
#include "game/services/promo/ih_ads_manager.h"

#include "game/services/service_instance.h"

namespace furlong::services {

void IH_AdsManager::Awake() {
  ClaimServiceInstance(_instance, *this);
}

void IH_AdsManager::Start() {
  RemoveLosingCopy(_instance, *this);
}

CrossPromoController* InHouseUnit(IH_AdsManager::Unit unit) {
  IH_AdsManager* registry = IH_AdsManager::Instance();
  // The role is a pointer to member, so &IH_AdsManager::Big reads that field of the live registry.
  return registry ? (registry->*unit).get() : nullptr;
}

void ShowInHouse(IH_AdsManager::Unit unit) {
  if (auto* controller = InHouseUnit(unit)) controller->ShowAd();
}

void HideInHouse(IH_AdsManager::Unit unit) {
  if (auto* controller = InHouseUnit(unit)) controller->HideInhouseAd();
}

bool InHouseShowing(IH_AdsManager::Unit unit) {
  const auto* controller = InHouseUnit(unit);
  return controller && controller->showing();
}

}  // namespace furlong::services
