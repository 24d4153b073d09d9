/*
 * Runs the stable view, where the player pages through the slots and picks a horse.
 * GoToStableHorses builds the view once, and each page turn then goes through ShowSlotInView,
 * which moves the camera and refreshes the card and the boxes. Both depend on
 * _currentStableSlotInView, which SelectHorse leaves unchanged so that the upgrade view opens on
 * the same horse.
 */
#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/roster/horse_dressing.h"
#include "game/stable/horse_card_fields.h"
#include "game/stable/horse_stable.h"
#include "game/stable/slot_index.h"

namespace furlong::stable {

void HorseStable::GoToStableHorses() {
  LeaveCurrentView(true);
  ActivateStableHorsesUIAndCams();
  LoadHorsesInStable();
  Bind(backButton, [this] { StableBack(); });
  // This call shows stableEmptyBox for any slot without a horse, and CheckSlotAvailable may hide
  // it again for a slot that is not unlocked. Swapping the two would leave the empty box over a
  // locked slot.
  CheckHorseFoalingStatusAndEmptySlot();
  CheckSlotAvailable(0);
}

void HorseStable::ActivateStableHorsesUIAndCams() {
  SetShown(stableUIParent, true);
  SetShown(SlotEntry(stableHorseCameras, _currentStableSlotInView), true);
  SetShown(breedHorseButton, true);
  SetShown(horseMarketButton, true);
  SetShown(foalPenButton, true);
  SetShown(stableNextHorseButton, true);
  // The ends of the row lose one arrow each: with 6 slots, slot 0 has no previous button and slot
  // 5 has no next button.
  if (_currentStableSlotInView == 0) {
    SetShown(stablePrevHorseButton, false);
  } else {
    SetShown(stablePrevHorseButton, true);
    if (_currentStableSlotInView == maxStableSlots - 1) SetShown(stableNextHorseButton, false);
  }
  ResetHorseCardSliders(WidgetsOf(*this, kStableCard));
}

// Horse i stands in slot i. A nursing mare is dressed but not shown: she is with her foal.
void HorseStable::LoadHorsesInStable() {
  // All models are hidden first, since the loop below touches only occupied slots; the model of a
  // horse that has been sold would otherwise stay in view.
  for (const auto& model : stableHorses) SetShown(model, false);
  _horsesInStableCount = StableHorseCount();
  if (_horsesInStableCount > maxStableSlots)
    engine::LogError("HorseStable: " + std::to_string(_horsesInStableCount) +
                     " horses in the stable list but only " + std::to_string(maxStableSlots) +
                     " slots; the horses beyond the last slot are not shown");
  // The second bound keeps surplus horses from indexing past the slots; stableHorses needs an
  // entry for each slot the loop reaches.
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
  // With 2 slots consumed, only indexes 0 and 1 go on to the list.
  if (index >= progress::Read(world().prefs(), progress::kStableSlotsConsumed)) return;
  if (const auto horse = StableHorseAt(index)) FillHorseCard(WidgetsOf(*this, kStableCard), *horse);
}

void HorseStable::CheckHorseFoalingStatusAndEmptySlot() {
  const auto horse = StableHorseAt(_currentStableSlotInView);
  if (horse && horse->isNursing) {
    SetShown(selectStableHorseButton, false);
    SetShown(isFoalingBox, true);
    SetShown(stableEmptyBox, false);
  } else if (horse) {
    SetShown(selectStableHorseButton, true);
    SetShown(isFoalingBox, false);
    SetShown(stableHorseDescription, true);
    SetShown(stableEmptyBox, false);
  } else {
    SetShown(selectStableHorseButton, false);
    SetShown(isFoalingBox, false);
    SetShown(stableHorseDescription, false);
    SetShown(stableEmptyBox, true);
  }
}

void HorseStable::StableHorseNext() {
  StablePager().Next();
  ShowSlotInView();
}

void HorseStable::StableHorsePrev() {
  StablePager().Previous();
  ShowSlotInView();
}

// On an empty slot the card keeps the previous horse's values behind the empty-slot box.
void HorseStable::ShowSlotInView() {
  // Every camera is switched off, so the slot that was left needs no tracking.
  for (const auto& camera : stableHorseCameras) SetShown(camera, false);
  SetShown(SlotEntry(stableHorseCameras, _currentStableSlotInView), true);
  if (_currentStableSlotInView < StableHorseCount()) LoadStableHorseData(_currentStableSlotInView);
  CheckHorseFoalingStatusAndEmptySlot();
  CheckSlotAvailable(_currentStableSlotInView);
}

void HorseStable::SelectHorse() {
  SetShown(loading, true);
  GoToUpgradeHorses();
}

// The pager is built anew for each press around the current slot, the limit and the two arrows, so
// it keeps no state between presses.
Pager HorseStable::StablePager() {
  return {_currentStableSlotInView, maxStableSlots, stablePrevHorseButton, stableNextHorseButton};
}

}  // namespace furlong::stable
