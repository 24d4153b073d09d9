#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/roster/horse_dressing.h"
#include "game/stable/horse_stable.h"
#include "game/stable/shown.h"
#include "game/stable/slot_index.h"

namespace furlong::stable {

void HorseStable::GoToStableHorses() {
  LeaveCurrentView(true);
  ActivateStableHorsesUIAndCams();
  LoadHorsesInStable();
  if (backButton) AssignButtonFunctionality(*backButton, [this] { StableBack(); });
  CheckHorseFoalingStatusAndEmptySlot();
  CheckSlotAvailable(0);
}

void HorseStable::ActivateStableHorsesUIAndCams() {
  Show(stableUIParent);
  Show(SlotEntry(stableHorseCameras, _currentStableSlotInView));
  Show(breedHorseButton);
  Show(horseMarketButton);
  Show(foalPenButton);
  Show(stableNextHorseButton);
  if (_currentStableSlotInView == 0) {
    Hide(stablePrevHorseButton);
  } else {
    Show(stablePrevHorseButton);
    if (_currentStableSlotInView == maxStableSlots - 1) Hide(stableNextHorseButton);
  }
  ResetHorseCardSliders(StableCard());
}

// Horse i stands in slot i. A nursing mare is dressed but not shown: she is with her foal.
void HorseStable::LoadHorsesInStable() {
  for (const auto& model : stableHorses) Hide(model);
  _horsesInStableCount = StableHorseCount();
  if (_horsesInStableCount > maxStableSlots)
    engine::LogError("HorseStable: " + std::to_string(_horsesInStableCount) +
                     " horses in the stable list but only " + std::to_string(maxStableSlots) +
                     " slots; the horses beyond the last slot are not shown");
  for (int32_t i = 0; i < _horsesInStableCount && i < maxStableSlots; ++i) {
    const auto horse = StableHorseAt(i);
    roster::HorseMaterialChanges* model = stableHorses[static_cast<size_t>(i)].get();
    if (!model) continue;
    model->gameObject().SetActive(true);
    if (const auto* colours = Colours()) roster::DressHorse(*model, *horse, *colours);
    if (horse->isNursing) model->gameObject().SetActive(false);
  }
  if (_horsesInStableCount > 0) LoadStableHorseData(_currentStableSlotInView);
  CheckSlotAvailable(0);
}

// The occupied-slot counter and the list can disagree when a horse file was lost behind the
// game's back; the card is filled only from a horse that is really in the list.
void HorseStable::LoadStableHorseData(int32_t index) {
  if (index >= progress::Read(world().prefs(), progress::kStableSlotsConsumed)) return;
  if (const auto horse = StableHorseAt(index)) FillHorseCard(StableCard(), *horse);
}

void HorseStable::CheckHorseFoalingStatusAndEmptySlot() {
  const auto horse = StableHorseAt(_currentStableSlotInView);
  if (horse && horse->isNursing) {
    Hide(selectStableHorseButton);
    Show(isFoalingBox);
    Hide(stableEmptyBox);
  } else if (horse) {
    Show(selectStableHorseButton);
    Hide(isFoalingBox);
    Show(stableHorseDescription);
    Hide(stableEmptyBox);
  } else {
    Hide(selectStableHorseButton);
    Hide(isFoalingBox);
    Hide(stableHorseDescription);
    Show(stableEmptyBox);
  }
}

void HorseStable::StableHorseNext() {
  const int32_t lastSlot = maxStableSlots - 1;
  if (_currentStableSlotInView < lastSlot) {
    ++_currentStableSlotInView;
    Show(stablePrevHorseButton);
  }
  if (_currentStableSlotInView == lastSlot) Hide(stableNextHorseButton);
  ShowSlotInView();
}

void HorseStable::StableHorsePrev() {
  if (_currentStableSlotInView > 0) {
    --_currentStableSlotInView;
    Show(stableNextHorseButton);
  }
  if (_currentStableSlotInView == 0) Hide(stablePrevHorseButton);
  ShowSlotInView();
}

// On an empty slot the card keeps the previous horse's values behind the empty-slot box.
void HorseStable::ShowSlotInView() {
  for (const auto& camera : stableHorseCameras) Hide(camera);
  Show(SlotEntry(stableHorseCameras, _currentStableSlotInView));
  if (_currentStableSlotInView < StableHorseCount()) LoadStableHorseData(_currentStableSlotInView);
  CheckHorseFoalingStatusAndEmptySlot();
  CheckSlotAvailable(_currentStableSlotInView);
}

void HorseStable::SelectHorse() {
  Show(loading);
  GoToUpgradeHorses();
}

HorseCardWidgets HorseStable::StableCard() const {
  return {speedStableStat,       accelerationStableStat, staminaStableStat,
          sprintStableStat,      jumpStableStat,         stableHorseName,
          stableHorseGenderText, stableHorseClassText,   stableHorseLevelText};
}

}  // namespace furlong::stable
