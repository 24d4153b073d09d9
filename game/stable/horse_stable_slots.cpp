/*
 * Decides whether a stable slot is open, on offer or waiting, and sells the one on offer.
 * CheckSlotAvailable compares a slot index with the unlocked count and binds the unlock button to
 * UnlockSlot, which compares price and balance, raises the stored count and charges the coins.
 * CheckStableSlots sets the same count against the consumed one. The methods share _slotsUnlocked,
 * a copy of the stored count that each of them reads afresh before using it.
 */
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/stable/horse_stable.h"

namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

// A price of 0 is a valid free slot, so a missing price comes back as nullopt. With three prices,
// index 2 gives the last one and index 3 gives none.
std::optional<int32_t> PriceOf(const std::vector<int32_t>& prices, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= prices.size()) {
    engine::LogError("HorseStable: stable slot " + std::to_string(index) + " has no price");
    return std::nullopt;
  }
  return prices[static_cast<size_t>(index)];
}

}  // namespace

// Slots unlock in order: those below the unlocked count are open, the one at it is offered,
// and the ones above it wait for an earlier slot.
void HorseStable::CheckSlotAvailable(int32_t index) {
  _slotsUnlocked = progress::Read(world().prefs(), progress::kStableSlotsUnlocked);
  // With 2 slots unlocked, slots 0 and 1 end here, slot 2 is offered and slot 3 waits.
  // stableEmptyBox is left as it was, so an open slot without a horse can keep showing it.
  if (index < _slotsUnlocked) {
    SetShown(unlockSlotUI, false);
    SetShown(unlockPrevSlotUI, false);
    return;
  }
  if (index > _slotsUnlocked) {
    SetShown(unlockSlotUI, false);
    SetShown(unlockPrevSlotUI, true);
    SetShown(stableEmptyBox, false);
    return;
  }
  const auto price = PriceOf(stableSlotPrices, index);
  if (!price) {
    SetShown(unlockSlotUI, false);
    SetShown(unlockPrevSlotUI, false);
    return;
  }
  SetShown(unlockSlotUI, true);
  SetShown(unlockPrevSlotUI, false);
  SetText(slotPriceText, *price == 0 ? kFreeText : std::to_string(*price));
  Bind(unlockSlotButton, [this, index] { UnlockSlot(index); });
  SetShown(stableEmptyBox, false);
}

bool HorseStable::CheckStableSlots() {
  const engine::Prefs& prefs = world().prefs();
  _slotsUnlocked = progress::Read(prefs, progress::kStableSlotsUnlocked);
  // 3 unlocked and 2 consumed leave 1 free slot; equal counts leave none.
  const int32_t available = _slotsUnlocked - progress::Read(prefs, progress::kStableSlotsConsumed);
  engine::Log("slots avialable " + std::to_string(available));
  return available > 0;
}

// The tutorial flags are written first, whether or not the unlock succeeds. A refusal shows the
// low-cash panel, as every other refused purchase in the stable does.
void HorseStable::UnlockSlot(int32_t index) {
  const engine::SaveScope save(world());
  engine::Prefs& prefs = world().prefs();
  if (!progress::IsSet(prefs, progress::kFirstSlotUnlock)) {
    progress::SetFlag(prefs, progress::kFirstSlotUnlock);
  } else if (!progress::IsSet(prefs, progress::kUnlockStableSlot2)) {
    progress::SetFlag(prefs, progress::kUnlockStableSlot2);
  }
  progress::SetFlag(prefs, progress::kFirstSlotUnlock);

  const int32_t cash = progress::Balance(prefs);
  _slotsUnlocked = progress::Read(prefs, progress::kStableSlotsUnlocked);
  const auto price = PriceOf(stableSlotPrices, index);
  if (!price) return;
  // A balance equal to the price is enough.
  if (*price > cash) {
    Analytics("Stable slots " + std::to_string(_slotsUnlocked) + "unlock failed");
    SetShown(lowCashPanel, true);
    return;
  }
  progress::Write(prefs, progress::kStableSlotsUnlocked, _slotsUnlocked + 1);
  SetShown(unlockSlotUI, false);
  SetShown(unlockPrevSlotUI, false);
  AddCoins(-*price);
  UpdateCoins();
  Analytics("Stable slots " + std::to_string(_slotsUnlocked) + " unlock success");
  Ads();
}

}  // namespace furlong::stable
