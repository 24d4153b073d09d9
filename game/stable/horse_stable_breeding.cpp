#include <string>

#include "engine/log.h"
#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/roster/horse_dressing.h"
#include "game/stable/horse_stable.h"

// Starting a breeding: the mare becomes nursing, the roster creates the foal and the foal pen
// opens on it. A stud costs its fee and plays the breeding cut-scene; an own stallion is free.
namespace furlong::stable {

// The pair is the stallion and the mare in view: a chosen side cannot be browsed.
void HorseStable::StartBreeding() {
  const auto stallion = StallionInView();
  const auto mare = MareInView();
  if (!_horsesDataManager || !stallion || !mare) {
    engine::LogError("HorseStable: breeding needs a stallion and a mare in view");
    return;
  }
  const engine::SaveScope save(world());
  if (_selectingStud) {
    BreedWithStud(*stallion, *mare);
  } else {
    BreedWithOwnStallion(*stallion, *mare);
  }
}

void HorseStable::BreedWithOwnStallion(const roster::HorseData& stallion, roster::HorseData& mare) {
  if (BreedPair(stallion, mare)) Analytics("Breeding Success");
}

// The fee needs more coins than it costs: a balance equal to it is refused. The refusal shows
// the low-cash panel, as every other refused purchase of the stable does.
void HorseStable::BreedWithStud(const roster::HorseData& stud, roster::HorseData& mare) {
  engine::Prefs& prefs = world().prefs();
  if (stud.price >= progress::Balance(prefs)) {
    Analytics("breeding Fail low cash");
    SetShown(lowCashPanel, true);
    return;
  }
  if (!BreedPair(stud, mare)) return;
  AddCoins(-stud.price);
  SetShown(startBreedingButton, false);
  PlayBreedingCutscene(stud, mare);
  Analytics("Breeding Success");
  if (!progress::IsSet(prefs, progress::kFirstBreeding))
    progress::SetFlag(prefs, progress::kFirstBreeding);
}

// The new foal is the newest owned horse, so it is the last of the sorted foal list. A roster
// that takes no new horse leaves the mare as she was.
bool HorseStable::BreedPair(const roster::HorseData& stallion, roster::HorseData& mare) {
  if (!_horsesDataManager->BreedHorses(stallion, mare)) return false;
  mare.isNursing = true;
  _horsesDataManager->UpdatedHorseData(mare);
  _horsesDataManager->SortHorses();
  _currentFoalInView = static_cast<int32_t>(_horsesDataManager->foals.size()) - 1;
  GoToFoal();
  return true;
}

void HorseStable::PlayBreedingCutscene(const roster::HorseData& stud,
                                       const roster::HorseData& mare) {
  if (const auto* colours = Colours()) {
    if (timelineMaleHorse) roster::DressHorseBody(*timelineMaleHorse, stud, *colours);
    if (timelineFemaleHorse) roster::DressHorseBody(*timelineFemaleHorse, mare, *colours);
    const auto& horses = _horsesDataManager->horses;
    if (timelineFoal && !horses.empty())
      roster::DressHorseBody(*timelineFoal, *horses.back(), *colours);
  }
  if (horseBreedTimeline) horseBreedTimeline->Play();
  SetShown(loading, true);
}

}  // namespace furlong::stable
