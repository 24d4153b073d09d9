#pragma once

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/services/promo/cross_promo_controller.h"

namespace furlong::services {

// Names the in-house units by the role the facade and the mediation manager give them.
class IH_AdsManager : public engine::Component {
 public:
  using Unit = engine::Ref<CrossPromoController> IH_AdsManager::*;

  static IH_AdsManager* Instance() { return _instance.Get(); }

  // App-open and full-screen promotion.
  engine::Ref<CrossPromoController> Big;
  engine::Ref<CrossPromoController> Native;
  engine::Ref<CrossPromoController> TopBanner;
  engine::Ref<CrossPromoController> SmartBanner;
  // Stands in for network ads that are not ready.
  engine::Ref<CrossPromoController> InHouseAd;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline thread_local engine::FirstInstance<IH_AdsManager> _instance;
};

// The registered unit of that role; null when the registry or the unit is missing.
CrossPromoController* InHouseUnit(IH_AdsManager::Unit unit);
void ShowInHouse(IH_AdsManager::Unit unit);
void HideInHouse(IH_AdsManager::Unit unit);
// True when the unit of that role is showing its window.
bool InHouseShowing(IH_AdsManager::Unit unit);

}  // namespace furlong::services
