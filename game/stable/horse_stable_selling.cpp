#include <algorithm>

#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/stable/horse_stable.h"

namespace furlong::stable {

void HorseStable::SellHorse() {
  SetShown(saleConfirmPanel, true);
  Analytics("Sell Horse Clicked");
}

// The stable view comes back on the same slot, which now shows the next horse of the list or
// stands empty. The counter never goes below 0, even when it already disagreed with the list.
void HorseStable::ConfirmSellHorse() {
  const auto horse = UpgradeHorse();
  if (!horse || !_horsesDataManager) return;
  const engine::SaveScope save(world());
  AddCoins(_currentHorseSellingPrice);
  _horsesDataManager->RemoveHorse(*horse);
  engine::Prefs& prefs = world().prefs();
  const int32_t consumed = progress::Read(prefs, progress::kStableSlotsConsumed);
  progress::Write(prefs, progress::kStableSlotsConsumed, std::max(consumed - 1, 0));
  SetShown(saleConfirmPanel, false);
  SetShown(loading, true);
  GoToStableHorses();
  Analytics("Horse Sold");
}

void HorseStable::UpgradeBack() {
  SetShown(loading, true);
  GoToStableHorses();
  Ads();
}

}  // namespace furlong::stable
