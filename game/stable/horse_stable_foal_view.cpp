/*
 * Shows one foal at a time with its card, its prices and its nursing mother. Entering corrects the
 * index, sets the panels and arrows, then loads the foal; next and previous move the index through
 * a pager and load only the foal's data. Breeding, maturing and selling share _currentFoalInView
 * and set it to the last foal.
 */
#include <string>

#include "game/roster/horse_dressing.h"
#include "game/stable/horse_card_fields.h"
#include "game/stable/horse_stable.h"
#include "game/stable/list_index.h"

// The foal pen: the foals one at a time, each beside its mother.
namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

}  // namespace

// The foal in view is kept between visits; a foal that left the list since falls back to the
// last one still there.
void HorseStable::GoToFoal() {
  LeaveCurrentView(true);
  // The index is corrected before the arrows are set, since they depend on it.
  _currentFoalInView = KeptInList(_currentFoalInView, Foals().size());
  ActivateFoalUIAndCams();
  LoadFoal();
  Bind(backButton, [this] { FoalBack(); });
  Analytics("In Foal view");
}

void HorseStable::ActivateFoalUIAndCams() {
  SetShown(foalUIParent, true);
  const auto count = static_cast<int32_t>(Foals().size());
  if (count == 0) {
    SetShown(sellFoalBoxPanel, false);
    SetShown(foalDescriptionBox, false);
    SetShown(matureFoalButton, false);
    SetShown(foalNextButton, false);
    SetShown(foalPrevButton, false);
    SetShown(noFoalsAvailable, true);
  } else {
    SetShown(sellFoalBoxPanel, true);
    SetShown(foalDescriptionBox, true);
    SetShown(matureFoalButton, true);
    SetShown(noFoalsAvailable, false);
    SetShown(foalNextButton, true);
    // With three foals, index 0 shows only the next arrow, 1 shows both and 2 shows only the
    // previous one. A single foal gets neither.
    if (_currentFoalInView <= 0) {
      SetShown(foalPrevButton, false);
    } else {
      SetShown(foalPrevButton, true);
      if (_currentFoalInView == count - 1) SetShown(foalNextButton, false);
    }
    if (count == 1) {
      SetShown(foalNextButton, false);
      SetShown(foalPrevButton, false);
    }
  }
  SetShown(foalCamera, true);
  ResetHorseCardSliders(WidgetsOf(*this, kFoalCard));
}

void HorseStable::LoadFoal() {
  // FoalPager works from this stored count, so it is taken again on each entry.
  _foalsCount = static_cast<int32_t>(Foals().size());
  if (_foalsCount == 0) {
    SetShown(foal, false);
    SetShown(foalMother, false);
    return;
  }
  SetShown(foal, true);
  SetShown(foalMother, true);
  LoadFoalData(_currentFoalInView);
}

void HorseStable::LoadFoalData(int32_t index) {
  const auto horse = EntryInView(Foals(), index);
  if (!horse) return;
  FillHorseCard(WidgetsOf(*this, kFoalCard), *horse);
  SetText(foalMaturePriceText, horse->price == 0 ? kFreeText : std::to_string(horse->price));
  // Selling brings half the maturing price: 80 coins to mature, 40 for the sale. ConfirmSellFoal
  // pays by the same formula, so the two must change together.
  const std::string salePrice = std::to_string(horse->price / 2);
  SetText(foalSellPrice, salePrice);
  SetText(foalSellConfirmPrice, salePrice);
  if (const auto* colours = Colours(); colours && foal)
    roster::DressHorseBody(*foal, *horse, *colours);
  DressFoalMother(*horse);
}

// A foal whose mother no longer nurses it stands alone rather than beside another foal's mother.
void HorseStable::DressFoalMother(const roster::HorseData& foalInView) {
  const auto* colours = Colours();
  bool found = false;
  // The manager is not tested here, because the foal in view came from Foals, which is empty
  // without one.
  for (const auto& mare : _horsesDataManager->foalingMothers) {
    if (mare->horseID != foalInView.parentFemaleID) continue;
    found = true;
    if (colours && foalMother) roster::DressHorseBody(*foalMother, *mare, *colours);
  }
  // This has to run after LoadFoal has shown the mother, so that a missing one is hidden again.
  SetShown(foalMother, found);
}

void HorseStable::FoalNext() {
  FoalPager().Next();
  LoadFoalData(_currentFoalInView);
}

void HorseStable::FoalPrev() {
  FoalPager().Previous();
  LoadFoalData(_currentFoalInView);
}

void HorseStable::FoalBack() {
  GoToStableHorses();
}

roster::HorseList HorseStable::Foals() const {
  return _horsesDataManager ? _horsesDataManager->foals : roster::HorseList{};
}

Pager HorseStable::FoalPager() {
  return {_currentFoalInView, _foalsCount, foalPrevButton, foalNextButton};
}

}  // namespace furlong::stable
