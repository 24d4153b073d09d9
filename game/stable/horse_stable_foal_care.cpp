#include <algorithm>

#include "engine/log.h"
#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/stable/horse_stable.h"
#include "game/stable/list_index.h"

// Raising a foal into an adult or selling it; either ends its mother's nursing.
namespace furlong::stable {

// The new adult takes a stall, so it needs a free one and the foal's price; cash equal to the
// price is enough. The upgrade view opens on the new adult with the new-horse cut-scene.
void HorseStable::MatureFoal() {
  const engine::SaveScope save(world());
  if (!CheckStableSlots()) {
    SetShown(noFreeStableSlotsPanel, true);
    engine::Log("no free slots");
    Analytics("Foal Mature Fail No Slots");
    return;
  }
  engine::Prefs& prefs = world().prefs();
  const int32_t cash = progress::Balance(prefs);
  const auto horse = EntryInView(Foals(), _currentFoalInView);
  if (!horse) return;
  if (horse->price > cash) {
    SetShown(lowCashPanel, true);
    Analytics("Foal Mature Fail Low Cash");
    return;
  }
  horse->isAdult = true;
  EndNursingOfMother(*horse);
  _horsesDataManager->UpdatedHorseData(*horse);
  AddCoins(-horse->price);
  SetShown(foal, false);
  SetShown(foalMother, false);
  WelcomeNewHorse(*horse);
  KeepLastFoalInView();
  progress::SetFlag(prefs, progress::kFirstFoalMature);
  Analytics("Foal Mature Success");
}

void HorseStable::SellFoal() {
  SetShown(sellFoalConfirmPanel, true);
  Analytics("Foal Sell Attempt");
}

// A foal holds no stall, so its sale leaves the occupied-slot counter alone.
void HorseStable::ConfirmSellFoal() {
  const auto horse = EntryInView(Foals(), _currentFoalInView);
  if (!horse) return;
  const engine::SaveScope save(world());
  AddCoins(horse->price / 2);
  horse->isOwned = false;
  EndNursingOfMother(*horse);
  _horsesDataManager->UpdatedHorseData(*horse);
  _horsesDataManager->RemoveHorse(*horse);
  SetShown(foal, false);
  SetShown(foalMother, false);
  _horsesDataManager->SortHorses();
  KeepLastFoalInView();
  SetShown(sellFoalConfirmPanel, false);
  GoToFoal();
  Analytics("Foal Sold Success");
  Ads();
}

void HorseStable::EndNursingOfMother(const roster::HorseData& foalInView) {
  for (const auto& mare : _horsesDataManager->foalingMothers) {
    if (mare->horseID != foalInView.parentFemaleID) continue;
    mare->isNursing = false;
    _horsesDataManager->UpdatedHorseData(*mare);
  }
}

void HorseStable::KeepLastFoalInView() {
  _currentFoalInView = std::max(static_cast<int32_t>(Foals().size()) - 1, 0);
}

}  // namespace furlong::stable
