#pragma once

#include <cstdint>
#include <memory>

#include "engine/ref.h"
#include "game/roster/horse_data.h"
#include "game/roster/horses_data_manager.h"
#include "game/screen/pager.h"
#include "game/screen/screen_controller.h"
#include "game/stable/horse_stable_refs.h"
#include "game/stable/upgrade_rules.h"

namespace furlong::stable {

// The stable scene's controller: the stable view with its slots, the upgrade view, the market,
// the breeding pen and the foal pen. It owns no horse records: it indexes the roster manager's
// lists and calls its operations, and keeps coins, slot counters and tutorial flags in the
// preference store.
class HorseStable : public ScreenController,
                    public SharedRefs,
                    public StableViewRefs,
                    public UpgradeViewRefs,
                    public MarketViewRefs,
                    public BreedingViewRefs,
                    public FoalViewRefs {
 public:
  static constexpr double kStartUpSeconds = 0.5;
  static constexpr double kExitSeconds = 2;
  static constexpr int32_t kTestingCoins = 5000;

  int32_t maxStableSlots = 0;

  // Start-up: tutorial panels, the environment, the roster, the buttons, then the stable view.
  void Initialize() override;
  // Ends the upgrade tutorial step; for scene controls.
  void HorseUpgradeTutComplete();
  // Refreshes the slot-lock panels for the slot and binds the unlock button to it.
  void CheckSlotAvailable(int32_t index);
  // Adds a signed amount to the wallet and refreshes the coin label.
  void AddCoins(int32_t amount);
  // An interstitial, only once all seven later tutorial steps are done.
  void Ads();

  void GoToUpgradeHorses();
  void GoToHorseMarket();
  void GoToBreedingHorses();
  void GoToFoal();

 protected:
  void Start() override;

 private:
  // --- shared: buttons, view switching, coins, exits (horse_stable.cpp) ---
  void ShowTutorialPanels();
  void AssignAllButtonsFunctionality();
  void DeactivateAllCameras();
  void DeactivateAllUI();
  // What every view entry does first: hide every camera and every view's controls, and for the
  // views that list owned horses, re-sort the roster.
  void LeaveCurrentView(bool sortRoster);
  void UpdateCoins();
  void StableBack();
  void GoToRace();
  // The horse in that slot of the stable list, or none when the list is shorter.
  std::shared_ptr<roster::HorseData> StableHorseAt(int32_t index) const;
  int32_t StableHorseCount() const;
  const roster::HorseColours* Colours() const;

  // --- the stable view (stable_view.cpp) ---
  void GoToStableHorses();
  void ActivateStableHorsesUIAndCams();
  void LoadHorsesInStable();
  void LoadStableHorseData(int32_t index);
  void CheckHorseFoalingStatusAndEmptySlot();
  void StableHorseNext();
  void StableHorsePrev();
  void ShowSlotInView();
  void SelectHorse();
  Pager StablePager();

  // --- slots (stable_slots.cpp) ---
  bool CheckStableSlots();
  void UnlockSlot(int32_t index);

  // --- the upgrade view and selling (upgrade_view.cpp, selling.cpp) ---
  void ActivateUpgradeHorsesUIAndCams();
  void LoadUpgradeHorse();
  void LoadUpgradeHorseData();
  void LoadUpgradePrices();
  void UpdateHorseSellingPrice();
  bool CheckCanUpgrade(int32_t statValue, int32_t price);
  bool CheckIfMaxLevel() const;
  void UpgradeSpeed() { RequestUpgrade(Skill::Speed); }
  void UpgradeAcceleration() { RequestUpgrade(Skill::Acceleration); }
  void UpgradeStamina() { RequestUpgrade(Skill::Stamina); }
  void UpgradeSprint() { RequestUpgrade(Skill::Sprint); }
  void UpgradeJump() { RequestUpgrade(Skill::Jump); }
  void SaveUpgradedSpeed() { SaveUpgraded(Skill::Speed); }
  void SaveUpgradedAcceleration() { SaveUpgraded(Skill::Acceleration); }
  void SaveUpgradedStamina() { SaveUpgraded(Skill::Stamina); }
  void SaveUpgradedSprint() { SaveUpgraded(Skill::Sprint); }
  void SaveUpgradedJump() { SaveUpgraded(Skill::Jump); }
  void RequestUpgrade(Skill skill);
  void SaveUpgraded(Skill skill);
  using Handler = void (HorseStable::*)();
  static Handler ConfirmHandlerOf(Skill skill);
  int32_t& CostOf(Skill skill);
  engine::Label* CostLabelOf(Skill skill) const;
  std::shared_ptr<roster::HorseData> UpgradeHorse() const;
  void SellHorse();
  void ConfirmSellHorse();
  void UpgradeBack();

  // --- the market (market_view.cpp) ---
  void ActivateHorseMarketUIAndCams();
  void LoadmarketHorses();
  void LoadMarketHorseData(int32_t index);
  void MarketHorseNext();
  void MarketHorsePrev();
  void PurchaseHorse();
  void MarketBack();
  void ShowSoldOutMarket();
  // A horse that joined the stable takes the next slot; the upgrade view opens on it with the
  // new-horse cut-scene playing over it.
  void WelcomeNewHorse(const roster::HorseData& horse);
  void KeepNewHorseInView(int32_t horseID);
  std::shared_ptr<roster::HorseData> MarketHorseAt(int32_t index) const;
  Pager MarketPager();

  // --- the breeding pen (breeding_view.cpp, breeding_choices.cpp, breeding.cpp) ---
  void ActivateBreedingHorsesUIAndCams();
  void LoadBreedingHorses();
  void LoadBreedingHorse(int32_t horsesCount, int32_t currentHorseIndex,
                         const Ref<HorseModel>& model, const roster::HorseList& horses,
                         bool isMale);
  void LoadBreedingHorsesMaleData(const roster::HorseData& horse);
  void LoadBreedingHorseFemaleData(const roster::HorseData& horse);
  // The stallion side for its index in view: a stud in stud mode, an own male otherwise.
  void LoadStallionInView();
  void LoadMareInView();
  void BreedingHorseMaleNext();
  void BreedingHorseMalePrev();
  void BreedingHorseFemaleNext();
  void BreedingHorseFemalePrev();
  void SelectHorseMale();
  void CancelSelectionMale();
  void SelectHorseFemale();
  void CancelSelectionFemale();
  void HireStudForBreeding();
  void CancelStudHiring();
  void ShowStartWhenPaired();
  void ShowStudPriceInView();
  void StartBreeding();
  void BreedWithOwnStallion(const roster::HorseData& stallion, roster::HorseData& mare);
  void BreedWithStud(const roster::HorseData& stud, roster::HorseData& mare);
  bool BreedPair(const roster::HorseData& stallion, roster::HorseData& mare);
  void PlayBreedingCutscene(const roster::HorseData& stud, const roster::HorseData& mare);
  void BreedingHorsesBack();
  roster::HorseList Stallions() const;
  roster::HorseList Mares() const;
  std::shared_ptr<roster::HorseData> StudInView();
  std::shared_ptr<roster::HorseData> StallionInView();
  std::shared_ptr<roster::HorseData> MareInView();
  int32_t& StallionIndex();
  int32_t StallionCount() const;
  Pager StallionPager();
  Pager MarePager();

  // --- the foal pen (foal_view.cpp, foal_care.cpp) ---
  void ActivateFoalUIAndCams();
  void LoadFoal();
  void LoadFoalData(int32_t index);
  void DressFoalMother(const roster::HorseData& foalInView);
  void FoalNext();
  void FoalPrev();
  void MatureFoal();
  void SellFoal();
  void ConfirmSellFoal();
  // Ends the nursing of the foal's mother and saves her.
  void EndNursingOfMother(const roster::HorseData& foalInView);
  // After a foal left the list: the last foal, or 0 when none is left.
  void KeepLastFoalInView();
  void FoalBack();
  roster::HorseList Foals() const;
  Pager FoalPager();

  engine::Ref<roster::HorsesDataManager> _horsesDataManager;
  int32_t _slotsUnlocked = 0;
  int32_t _horsesInStableCount = 0;
  int32_t _currentStableSlotInView = 0;

  int32_t _currentSpeedUpgradeCost = 0;
  int32_t _currentAccelerationUpgradeCost = 0;
  int32_t _currentStaminaUpgradeCost = 0;
  int32_t _currentSprintUpgradeCost = 0;
  int32_t _currentJumpUpgradeCost = 0;
  int32_t _currentHorseSellingPrice = 0;

  int32_t _horsesInMarketCount = 0;
  int32_t _currentMarketHorseInView = 0;

  int32_t _maleHorsesForBreedingCount = 0;
  int32_t _femaleHorsesForBreedingCount = 0;
  int32_t _studsForBreedingCount = 0;
  int32_t _currentMaleBreedingInView = 0;
  int32_t _currentFemaleBreedingInView = 0;
  int32_t _currentStudBreedingInView = 0;
  bool _selectingStud = false;
  bool _maleSelectedForBreeding = false;
  bool _femaleSelectedForBreeding = false;

  int32_t _foalsCount = 0;
  // Kept between visits; set by breeding, maturing and selling.
  int32_t _currentFoalInView = 0;
};

}  // namespace furlong::stable
