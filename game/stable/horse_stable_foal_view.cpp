#include <string>

#include "game/roster/horse_dressing.h"
#include "game/stable/horse_stable.h"
#include "game/stable/list_index.h"
#include "game/stable/shown.h"

// The foal pen: the foals one at a time, each beside its mother.
namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// The foal in view is kept between visits; a foal that left the list since falls back to the
// last one still there.
void HorseStable::GoToFoal() {
  LeaveCurrentView(true);
  _currentFoalInView = KeptInList(_currentFoalInView, Foals().size());
  ActivateFoalUIAndCams();
  LoadFoal();
  if (backButton) AssignButtonFunctionality(*backButton, [this] { FoalBack(); });
  Analytics("In Foal view");
}

void HorseStable::ActivateFoalUIAndCams() {
  Show(foalUIParent);
  const auto count = static_cast<int32_t>(Foals().size());
  if (count == 0) {
    Hide(sellFoalBoxPanel);
    Hide(foalDescriptionBox);
    Hide(matureFoalButton);
    Hide(foalNextButton);
    Hide(foalPrevButton);
    Show(noFoalsAvailable);
  } else {
    Show(sellFoalBoxPanel);
    Show(foalDescriptionBox);
    Show(matureFoalButton);
    Hide(noFoalsAvailable);
    Show(foalNextButton);
    if (_currentFoalInView <= 0) {
      Hide(foalPrevButton);
    } else {
      Show(foalPrevButton);
      if (_currentFoalInView == count - 1) Hide(foalNextButton);
    }
    if (count == 1) {
      Hide(foalNextButton);
      Hide(foalPrevButton);
    }
  }
  Show(foalCamera);
  ResetHorseCardSliders(FoalCard());
}

void HorseStable::LoadFoal() {
  _foalsCount = static_cast<int32_t>(Foals().size());
  if (_foalsCount == 0) {
    Hide(foal);
    Hide(foalMother);
    return;
  }
  Show(foal);
  Show(foalMother);
  LoadFoalData(_currentFoalInView);
}

void HorseStable::LoadFoalData(int32_t index) {
  const auto horse = EntryInView(Foals(), index);
  if (!horse) return;
  FillHorseCard(FoalCard(), *horse);
  SetText(foalMaturePriceText, horse->price == 0 ? kFreeText : std::to_string(horse->price));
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
  for (const auto& mare : _horsesDataManager->foalingMothers) {
    if (mare->horseID != foalInView.parentFemaleID) continue;
    found = true;
    if (colours && foalMother) roster::DressHorseBody(*foalMother, *mare, *colours);
  }
  SetShown(foalMother, found);
}

void HorseStable::FoalNext() {
  const int32_t lastIndex = _foalsCount - 1;
  if (_currentFoalInView < lastIndex) {
    ++_currentFoalInView;
    Show(foalPrevButton);
    if (_currentFoalInView < lastIndex) {
      LoadFoalData(_currentFoalInView);
      return;
    }
  }
  Hide(foalNextButton);
  LoadFoalData(_currentFoalInView);
}

void HorseStable::FoalPrev() {
  if (_currentFoalInView > 0) {
    --_currentFoalInView;
    Show(foalNextButton);
  }
  if (_currentFoalInView == 0) Hide(foalPrevButton);
  LoadFoalData(_currentFoalInView);
}

void HorseStable::FoalBack() {
  GoToStableHorses();
}

roster::HorseList HorseStable::Foals() const {
  return _horsesDataManager ? _horsesDataManager->foals : roster::HorseList{};
}

HorseCardWidgets HorseStable::FoalCard() const {
  return {foalSpeedStat, foalAccelerationStat, foalStaminaStat, foalSprintStat, foalJumpStat,
          foalNameText,  foalGenderText,       foalClassText,   foalLevelText};
}

}  // namespace furlong::stable
