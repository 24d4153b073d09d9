/*
 * Sets up the stable scene and holds what its views share: button bindings, the clearing of the
 * previous view, the coin label and guarded access to the roster. Initialize fetches the roster
 * manager and binds the buttons before it opens the stable view; the handlers then move the player
 * between views. A view entry calls LeaveCurrentView first and shows its own camera and controls
 * afterwards. Coins and tutorial flags live in the preference store, and the coin label is written
 * from there.
 */
#include "game/stable/horse_stable.h"

#include <array>

#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/scene_names.h"
#include "game/stable/stable_ads_gate.h"

namespace furlong::stable {
namespace {

// Pairs the stored flag that marks a step as done with the panel that guides the player through
// it.
struct TutorialPanel {
  progress::PrefKey flag;
  Ref<GameObject> SharedRefs::*panel;
};

// The steps the stable guides before the first race, and those after it, in chain order.
constexpr std::array<TutorialPanel, 2> kFirstGroup{{
    {progress::kFirstSlotUnlock, &SharedRefs::firstSlotUnlock},
    {progress::kFirstHorsePurchase, &SharedRefs::firstHorsePurchase},
}};
// The order decides what is shown. With the first two flags set and kFirstBreeding unset,
// breedingTut appears, even if a later flag is already set.
constexpr std::array<TutorialPanel, 6> kSecondGroup{{
    {progress::kHorseUpGraded, &SharedRefs::firstUpgradeTut},
    {progress::kSecondRaceComplete, &SharedRefs::secondRaceTut},
    {progress::kFirstBreeding, &SharedRefs::breedingTut},
    {progress::kUnlockStableSlot2, &SharedRefs::unlockStableSlot2Tut},
    {progress::kFirstFoalMature, &SharedRefs::matureFoalTut},
    {progress::kThirdRaceComplete, &SharedRefs::thirdRaceTut},
}};

// Shows the panel of the group's first step that is not done, and no other.
template <size_t N>
void ShowFirstOpenPanel(SharedRefs& refs, const engine::Prefs& prefs,
                        const std::array<TutorialPanel, N>& group) {
  // When every flag is set the loop runs out and no panel is shown. Panels already visible are not
  // hidden here.
  for (const TutorialPanel& step : group) {
    if (progress::IsSet(prefs, step.flag)) continue;
    SetShown(refs.*step.panel, true);
    return;
  }
}

}  // namespace

void HorseStable::Start() {
  BeginStartUp(kStartUpSeconds);
  Analytics("In Stable");
}

// The roster manager is fetched before the stable view opens, because the views read their horses
// through it. If it is missing the error is logged and set-up goes on; StableHorseCount then
// reports 0.
void HorseStable::Initialize() {
  ShowTutorialPanels();
  SetShown(env, true);
  _horsesDataManager = roster::HorsesDataManager::Instance();
  if (!_horsesDataManager) engine::LogError("HorseStable: the scene holds no HorsesDataManager");
  // The number of slots comes from the horse models placed in the scene, not from the roster.
  maxStableSlots = static_cast<int32_t>(stableHorses.size());
  AssignAllButtonsFunctionality();
  DeactivateAllCameras();
  GoToStableHorses();
  UpdateCoins();
}

// The groups are judged separately: the second waits for kFirstPlay, not for the first group to be
// finished, so a panel from each can be visible together.
void HorseStable::ShowTutorialPanels() {
  const engine::Prefs& prefs = world().prefs();
  ShowFirstOpenPanel(*this, prefs, kFirstGroup);
  if (progress::IsSet(prefs, progress::kFirstPlay)) ShowFirstOpenPanel(*this, prefs, kSecondGroup);
}

// Binds the buttons whose handler stays the same in every view. The back button is not among them,
// because its action depends on the view and is assigned on entry.
void HorseStable::AssignAllButtonsFunctionality() {
  // The handler is copied into the closure, but the stable is held as a plain this, so it must
  // still exist when a button is pressed.
  const auto bind = [this](const Ref<Button>& button, void (HorseStable::*handler)()) {
    Bind(button, [this, handler] { (this->*handler)(); });
  };
  bind(horseMarketButton, &HorseStable::GoToHorseMarket);
  bind(maleGoToMarketButton, &HorseStable::GoToHorseMarket);
  bind(femaleGoToMarketButton, &HorseStable::GoToHorseMarket);
  bind(breedHorseButton, &HorseStable::GoToBreedingHorses);
  bind(foalPenButton, &HorseStable::GoToFoal);
  bind(stableNextHorseButton, &HorseStable::StableHorseNext);
  bind(stablePrevHorseButton, &HorseStable::StableHorsePrev);
  bind(selectStableHorseButton, &HorseStable::SelectHorse);
  bind(startRaceButton, &HorseStable::GoToRace);
  bind(UpgradeGoToRaceButton, &HorseStable::GoToRace);
  bind(upgradeSpeedButton, &HorseStable::UpgradeSpeed);
  bind(upgradeAccelerationButton, &HorseStable::UpgradeAcceleration);
  bind(upgradeStaminaButton, &HorseStable::UpgradeStamina);
  bind(upgradeSprintButton, &HorseStable::UpgradeSprint);
  bind(upgradeJumpButton, &HorseStable::UpgradeJump);
  bind(sellHorseButton, &HorseStable::SellHorse);
  bind(confirmSaleButton, &HorseStable::ConfirmSellHorse);
  bind(purchaseNextButton, &HorseStable::MarketHorseNext);
  bind(purchasePrevButton, &HorseStable::MarketHorsePrev);
  bind(purchaseHorseButton, &HorseStable::PurchaseHorse);
  bind(nextMaleButton, &HorseStable::BreedingHorseMaleNext);
  bind(prevMaleButton, &HorseStable::BreedingHorseMalePrev);
  bind(nextFemaleButton, &HorseStable::BreedingHorseFemaleNext);
  bind(prevFemaleButton, &HorseStable::BreedingHorseFemalePrev);
  bind(selectMaleButton, &HorseStable::SelectHorseMale);
  bind(selectFemaleButton, &HorseStable::SelectHorseFemale);
  bind(cancelSelectionMaleButton, &HorseStable::CancelSelectionMale);
  bind(cancelSelectionFemaleButton, &HorseStable::CancelSelectionFemale);
  bind(femaleHireStudButton, &HorseStable::HireStudForBreeding);
  bind(cancelStudHireButton, &HorseStable::CancelStudHiring);
  bind(startBreedingButton, &HorseStable::StartBreeding);
  bind(foalNextButton, &HorseStable::FoalNext);
  bind(foalPrevButton, &HorseStable::FoalPrev);
  bind(matureFoalButton, &HorseStable::MatureFoal);
  bind(sellFoalButton, &HorseStable::SellFoal);
  bind(sellFoalConfirmButton, &HorseStable::ConfirmSellFoal);
  // AddCoins takes an amount and so does not fit the handler type of bind; the closure supplies
  // it.
  Bind(addCashTesting, [this] { AddCoins(kTestingCoins); });
}

void HorseStable::DeactivateAllCameras() {
  for (const auto& camera : stableHorseCameras) SetShown(camera, false);
  // Loops over pointers to the references, which avoids copying them. A braced list like this
  // needs all its entries to be of one type.
  for (const auto* camera : {&foalCamera, &breedingCamera, &horseMarketCamera, &horseUpgradeCamera})
    SetShown(*camera, false);
}

// Models, tutorial and refusal panels, the upgrade view's confirm panels and the slot-lock
// panels keep their state across view changes.
void HorseStable::DeactivateAllUI() {
  // A control missing from these lists stays as it was when the view changes, so a new one must be
  // added here or set by its view on entry, as the breeding pen does with the stud cost box.
  for (const auto* parent : {&stableUIParent, &upgradeUIParent, &breedHorseUIParent,
                             &purchaseHorseUIParent, &foalUIParent})
    SetShown(*parent, false);
  for (const auto* panel :
       {&maleSelectedPrompt, &femaleSelectedPrompt, &sellFoalConfirmPanel, &sellFoalBoxPanel})
    SetShown(*panel, false);
  for (const auto* button :
       {&breedHorseButton, &horseMarketButton, &foalPenButton, &stableNextHorseButton,
        &stablePrevHorseButton, &purchaseNextButton, &purchasePrevButton, &purchaseHorseButton})
    SetShown(*button, false);
  for (const auto* button : {&nextMaleButton, &prevMaleButton, &nextFemaleButton, &prevFemaleButton,
                             &startBreedingButton, &cancelStudHireButton, &femaleHireStudButton,
                             &cancelSelectionMaleButton, &cancelSelectionFemaleButton})
    SetShown(*button, false);
  for (const auto* button : {&foalNextButton, &foalPrevButton, &matureFoalButton})
    SetShown(*button, false);
}

// Has to run before the new view shows anything, as it would hide that too. Sorting can move
// horses, so read entries by index only after this call.
void HorseStable::LeaveCurrentView(bool sortRoster) {
  DeactivateAllCameras();
  DeactivateAllUI();
  if (sortRoster && _horsesDataManager) _horsesDataManager->SortHorses();
}

void HorseStable::UpdateCoins() {
  SetText(coinsText, progress::BalanceText(world().prefs()));
}

// The store is changed first because UpdateCoins reads the balance back from it.
void HorseStable::AddCoins(int32_t amount) {
  progress::Credit(world().prefs(), amount);
  UpdateCoins();
}

// Changes only the stored flag and leaves the visible panel alone. The next run of
// ShowTutorialPanels passes over this step.
void HorseStable::HorseUpgradeTutComplete() {
  progress::SetFlag(world().prefs(), progress::kHorseUpGraded);
}

void HorseStable::StableBack() {
  LoadSceneDelay(scene::kMainMenu, kExitSeconds);
}

// Leads to the mode selection scene, not straight into a race, with a delay of kExitSeconds, 2
// seconds.
void HorseStable::GoToRace() {
  LoadSceneDelay(scene::kModeSelection, kExitSeconds);
}

void HorseStable::Ads() {
  // The qualified name is needed: a plain Ads() would call this method again without end.
  if (StableAdsAllowed(world().prefs())) ScreenController::Ads();
}

// Valid indices run from 0 to the count less one: with 3 horses, 2 gives the last and 3 gives
// nullptr. The shared pointer keeps the record alive even if the list changes afterwards.
std::shared_ptr<roster::HorseData> HorseStable::StableHorseAt(int32_t index) const {
  if (!_horsesDataManager || index < 0 || index >= StableHorseCount()) return nullptr;
  return _horsesDataManager->horsesInStable[static_cast<size_t>(index)];
}

int32_t HorseStable::StableHorseCount() const {
  return _horsesDataManager ? static_cast<int32_t>(_horsesDataManager->horsesInStable.size()) : 0;
}

// Points into the roster manager, so it is valid only as long as the manager is; callers must
// check for null.
const roster::HorseColours* HorseStable::Colours() const {
  return _horsesDataManager ? &_horsesDataManager->horseColours : nullptr;
}

}  // namespace furlong::stable
