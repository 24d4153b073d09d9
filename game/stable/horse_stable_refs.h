#pragma once

#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/roster/horse_material_changes.h"
#include "game/stable/timeline_controller.h"

// The scene references of the stable's controller, one group per view, all set by the scene.
namespace furlong::stable {

using engine::Button;
using engine::GameObject;
using engine::Label;
using engine::Ref;
using engine::Slider;
using HorseModel = roster::HorseMaterialChanges;

// What every view shares: the top bar, the other views' cameras and parents, the tutorial and
// refusal panels.
struct SharedRefs {
  Ref<GameObject> foalCamera;
  Ref<GameObject> breedingCamera;
  Ref<GameObject> horseMarketCamera;
  Ref<GameObject> horseUpgradeCamera;
  Ref<GameObject> breedHorseUIParent;
  Ref<GameObject> foalUIParent;
  Ref<Button> backButton;
  Ref<Label> coinsText;
  Ref<Button> addCashTesting;
  Ref<GameObject> firstSlotUnlock;
  Ref<GameObject> firstHorsePurchase;
  Ref<GameObject> firstUpgradeTut;
  Ref<GameObject> secondRaceTut;
  Ref<GameObject> breedingTut;
  Ref<GameObject> unlockStableSlot2Tut;
  Ref<GameObject> matureFoalTut;
  Ref<GameObject> thirdRaceTut;
  Ref<GameObject> lowCashPanel;
  Ref<GameObject> noFreeStableSlotsPanel;
};

// The stable view: one model and one camera per slot, the slot prices, the card and the
// unlock panels.
struct StableViewRefs {
  Ref<GameObject> env;
  std::vector<Ref<HorseModel>> stableHorses;
  std::vector<Ref<GameObject>> stableHorseCameras;
  // Coins to unlock slot i; 0 is free.
  std::vector<int32_t> stableSlotPrices;
  Ref<GameObject> stableUIParent;
  Ref<Button> breedHorseButton;
  Ref<Button> horseMarketButton;
  Ref<Button> foalPenButton;
  Ref<Button> startRaceButton;
  Ref<Button> stableNextHorseButton;
  Ref<Button> stablePrevHorseButton;
  Ref<Button> selectStableHorseButton;
  Ref<Slider> speedStableStat;
  Ref<Slider> accelerationStableStat;
  Ref<Slider> staminaStableStat;
  Ref<Slider> sprintStableStat;
  Ref<Slider> jumpStableStat;
  Ref<Label> stableHorseName;
  Ref<Label> stableHorseLevelText;
  Ref<Label> stableHorseGenderText;
  Ref<Label> stableHorseClassText;
  Ref<GameObject> stableHorseDescription;
  Ref<GameObject> isFoalingBox;
  Ref<GameObject> stableEmptyBox;
  Ref<GameObject> unlockSlotUI;
  Ref<GameObject> unlockPrevSlotUI;
  Ref<Button> unlockSlotButton;
  Ref<Label> slotPriceText;
};

// The upgrade view: the horse outdoors, its card, the five upgrades and the sale.
struct UpgradeViewRefs {
  Ref<HorseModel> outDoorsUpgradeHorse;
  Ref<GameObject> upgradeUIParent;
  Ref<Slider> speedUpgradeStat;
  Ref<Slider> accelerationUpgradeStat;
  Ref<Slider> staminaUpgradeStat;
  Ref<Slider> sprintUpgradeStat;
  Ref<Slider> jumpUpgradeStat;
  Ref<Label> upgradeHorseNameText;
  Ref<Label> upgradeHorseGenderText;
  Ref<Label> upgradeHorseClassText;
  Ref<Label> upgradeHorseLevelText;
  Ref<Button> upgradeSpeedButton;
  Ref<Button> upgradeAccelerationButton;
  Ref<Button> upgradeStaminaButton;
  Ref<Button> upgradeSprintButton;
  Ref<Button> upgradeJumpButton;
  Ref<Label> upgradeSpeedPriceText;
  Ref<Label> upgradeAccelerationPriceText;
  Ref<Label> upgradeStaminaPriceText;
  Ref<Label> upgradeSprintText;
  Ref<Label> upgradeJumpText;
  Ref<GameObject> upgradeConfirmPanel;
  Ref<Button> confirmUpgradeButton;
  Ref<Label> upgradeHorseConfirmText;
  Ref<Label> upgradeHorseConfirmPriceText;
  Ref<Button> sellHorseButton;
  Ref<GameObject> saleConfirmPanel;
  Ref<Button> confirmSaleButton;
  Ref<Label> upgradeHorseSellPriceText;
  Ref<Label> upgradeHorseSellConfirmText;
  Ref<Label> upgradeHorseSaleConfirmPriceText;
  Ref<Button> UpgradeGoToRaceButton;
  Ref<GameObject> maxLevelReachedPanel;
  Ref<GameObject> statMaxedOutPanel;
};

// The market view, the new-horse cut-scene and what the view shows when the market is empty.
struct MarketViewRefs {
  Ref<HorseModel> marketHorse;
  Ref<GameObject> purchaseHorseUIParent;
  Ref<Button> purchaseNextButton;
  Ref<Button> purchasePrevButton;
  Ref<Button> purchaseHorseButton;
  Ref<Slider> speedMarketStat;
  Ref<Slider> accelerationMarketStat;
  Ref<Slider> staminaMarketStat;
  Ref<Slider> sprintMarketStat;
  Ref<Slider> jumpMarketStat;
  Ref<Label> marketHorseNameText;
  Ref<Label> marketHorseGenderText;
  Ref<Label> marketHorseLevelText;
  Ref<Label> marketHorseClassText;
  Ref<Label> horsePriceText;
  Ref<TimelineController> newHorseTimeline;
  Ref<HorseModel> timelineMaleHorse;
  // The card and price of the horse in view, and the notice shown instead once every market
  // horse has been bought.
  Ref<GameObject> marketHorseDescription;
  Ref<GameObject> marketSoldOutBox;
};

// The breeding view: a stallion (own or a hired stud) and a mare side by side, each side with
// its card, its browse-and-choose controls and what it shows when it has no horse; the stud
// fee and the breeding cut-scene with its three models.
struct BreedingViewRefs {
  Ref<HorseModel> maleHorseBreeding;
  Ref<HorseModel> femaleHorseBreeding;
  Ref<GameObject> maleDescriptionParent;
  Ref<GameObject> femaleDescriptionParent;
  Ref<GameObject> maleNextPrevSelectParent;
  Ref<GameObject> femaleNextPrevSelectParent;
  Ref<GameObject> maleUnavailableOptionsParent;
  Ref<GameObject> femaleUnavailableOptionsParent;
  Ref<Button> maleGoToMarketButton;
  Ref<Button> femaleGoToMarketButton;
  Ref<GameObject> maleSelectedPrompt;
  Ref<GameObject> femaleSelectedPrompt;
  Ref<GameObject> studBreedingCostBox;
  Ref<Button> selectMaleButton;
  Ref<Button> selectFemaleButton;
  Ref<Button> cancelSelectionMaleButton;
  Ref<Button> cancelSelectionFemaleButton;
  Ref<Button> nextMaleButton;
  Ref<Button> prevMaleButton;
  Ref<Button> nextFemaleButton;
  Ref<Button> prevFemaleButton;
  Ref<Button> femaleHireStudButton;
  Ref<Button> cancelStudHireButton;
  Ref<Button> startBreedingButton;
  Ref<Slider> maleSpeedStat;
  Ref<Slider> maleAccelerationStat;
  Ref<Slider> maleStaminaStat;
  Ref<Slider> maleSprintStat;
  Ref<Slider> maleJumpStat;
  Ref<Slider> femaleSpeedStat;
  Ref<Slider> femaleAccelerationStat;
  Ref<Slider> femaleStaminaStat;
  Ref<Slider> femaleSprintStat;
  Ref<Slider> femaleJumpStat;
  Ref<Label> maleHorseName;
  Ref<Label> maleHoseClass;
  Ref<Label> maleHorseLevelText;
  Ref<Label> femaleHorseName;
  Ref<Label> femaleHorseClass;
  Ref<Label> femaleHorseLevelText;
  // The fee of the chosen stallion, "Free" for an own one; the fee of the stud in view.
  Ref<Label> studBreedPriceText;
  Ref<Label> studBreedPriceText2;
  Ref<TimelineController> horseBreedTimeline;
  Ref<HorseModel> timelineFemaleHorse;
  Ref<HorseModel> timelineFoal;
};

// The foal view: the foal in view beside its mother, its card, maturing and selling.
struct FoalViewRefs {
  Ref<HorseModel> foal;
  Ref<HorseModel> foalMother;
  Ref<GameObject> foalDescriptionBox;
  Ref<GameObject> noFoalsAvailable;
  Ref<GameObject> sellFoalBoxPanel;
  Ref<GameObject> sellFoalConfirmPanel;
  Ref<Button> foalNextButton;
  Ref<Button> foalPrevButton;
  Ref<Button> matureFoalButton;
  Ref<Button> sellFoalButton;
  Ref<Button> sellFoalConfirmButton;
  Ref<Slider> foalSpeedStat;
  Ref<Slider> foalAccelerationStat;
  Ref<Slider> foalStaminaStat;
  Ref<Slider> foalSprintStat;
  Ref<Slider> foalJumpStat;
  Ref<Label> foalNameText;
  Ref<Label> foalGenderText;
  Ref<Label> foalLevelText;
  Ref<Label> foalClassText;
  Ref<Label> foalMaturePriceText;
  Ref<Label> foalSellPrice;
  Ref<Label> foalSellConfirmPrice;
};

}  // namespace furlong::stable
