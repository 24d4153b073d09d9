#include <string>

#include "game/stable/horse_stable.h"
#include "game/stable/shown.h"

// Choosing each side of the breeding pen and switching the stallion side between own males and
// hired studs. A chosen side cannot be browsed, and the start shows only once both are chosen.
namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void HorseStable::SelectHorseMale() {
  _maleSelectedForBreeding = true;
  Hide(selectMaleButton);
  Show(maleSelectedPrompt);
  Show(cancelSelectionMaleButton);
  Hide(maleNextPrevSelectParent);
  Hide(femaleHireStudButton);
  Hide(cancelStudHireButton);
  if (_selectingStud) {
    Show(studBreedingCostBox);
    if (const auto stud = StudInView()) {
      SetText(studBreedPriceText, std::to_string(stud->price));
      SetText(studBreedPriceText2, std::to_string(stud->price));
    }
    Analytics("Male Stud Selected Breeding");
  } else {
    Hide(studBreedingCostBox);
    SetText(studBreedPriceText, kFreeText);
    Analytics("Male Selected Breeding");
  }
  ShowStartWhenPaired();
}

void HorseStable::CancelSelectionMale() {
  _maleSelectedForBreeding = false;
  Show(selectMaleButton);
  Hide(maleSelectedPrompt);
  Hide(cancelSelectionMaleButton);
  Show(maleNextPrevSelectParent);
  Hide(startBreedingButton);
  LoadStallionInView();
  SetShown(femaleHireStudButton, !_selectingStud);
  SetShown(cancelStudHireButton, _selectingStud);
}

void HorseStable::SelectHorseFemale() {
  _femaleSelectedForBreeding = true;
  Hide(selectFemaleButton);
  Show(femaleSelectedPrompt);
  Show(cancelSelectionFemaleButton);
  Hide(femaleNextPrevSelectParent);
  ShowStartWhenPaired();
  Analytics("Female Selected Breeding");
}

void HorseStable::CancelSelectionFemale() {
  _femaleSelectedForBreeding = false;
  Show(selectFemaleButton);
  Hide(femaleSelectedPrompt);
  Hide(cancelSelectionFemaleButton);
  Show(femaleNextPrevSelectParent);
  Hide(startBreedingButton);
  LoadMareInView();
}

// Browsing starts again at stud 0, so the previous button has nothing to go back to.
void HorseStable::HireStudForBreeding() {
  _selectingStud = true;
  _currentStudBreedingInView = 0;
  LoadStallionInView();
  Show(cancelStudHireButton);
  Hide(femaleHireStudButton);
  Show(selectMaleButton);
  SetShown(nextMaleButton, _studsForBreedingCount > 1);
  Hide(prevMaleButton);
  Show(studBreedingCostBox);
  ShowStudPriceInView();
  Analytics("Hiring Stud Breeding");
}

void HorseStable::CancelStudHiring() {
  _selectingStud = false;
  _currentMaleBreedingInView = 0;
  LoadStallionInView();
  Hide(cancelStudHireButton);
  Show(femaleHireStudButton);
  Hide(prevMaleButton);
  SetShown(nextMaleButton, _maleHorsesForBreedingCount > 1);
  Show(selectMaleButton);
  Hide(studBreedingCostBox);
}

void HorseStable::ShowStartWhenPaired() {
  SetShown(startBreedingButton, _maleSelectedForBreeding && _femaleSelectedForBreeding);
}

void HorseStable::ShowStudPriceInView() {
  if (const auto stud = StudInView()) SetText(studBreedPriceText2, std::to_string(stud->price));
}

}  // namespace furlong::stable
