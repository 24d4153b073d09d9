/*
 * Sets the two choice flags and the stud mode that the rest of the breeding pen reads. Choosing a
 * side stores no horse: it hides the controls that could change the list or the index, so
 * StartBreeding can take whatever is still in view. Cancelling a choice clears its flag, hides the
 * start and loads the side again. Hiring a stud, or cancelling the hire, switches the stallion
 * list and goes back to its first entry.
 */
#include <string>

#include "game/stable/horse_stable.h"

// Choosing each side of the breeding pen and switching the stallion side between own males and
// hired studs. A chosen side cannot be browsed, and the start shows only once both are chosen.
namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

}  // namespace

void HorseStable::SelectHorseMale() {
  _maleSelectedForBreeding = true;
  SetShown(selectMaleButton, false);
  SetShown(maleSelectedPrompt, true);
  SetShown(cancelSelectionMaleButton, true);
  SetShown(maleNextPrevSelectParent, false);
  // Both mode buttons go too, since switching between own males and studs would swap the horse
  // under a standing choice.
  SetShown(femaleHireStudButton, false);
  SetShown(cancelStudHireButton, false);
  if (_selectingStud) {
    SetShown(studBreedingCostBox, true);
    if (const auto stud = StudInView()) {
      SetText(studBreedPriceText, std::to_string(stud->price));
      SetText(studBreedPriceText2, std::to_string(stud->price));
    }
    Analytics("Male Stud Selected Breeding");
  } else {
    SetShown(studBreedingCostBox, false);
    SetText(studBreedPriceText, kFreeText);
    Analytics("Male Selected Breeding");
  }
  ShowStartWhenPaired();
}

void HorseStable::CancelSelectionMale() {
  _maleSelectedForBreeding = false;
  SetShown(selectMaleButton, true);
  SetShown(maleSelectedPrompt, false);
  SetShown(cancelSelectionMaleButton, false);
  SetShown(maleNextPrevSelectParent, true);
  SetShown(startBreedingButton, false);
  // Loading comes after the browse controls are shown, because it hides them again when the side
  // has no horse.
  LoadStallionInView();
  SetShown(femaleHireStudButton, !_selectingStud);
  SetShown(cancelStudHireButton, _selectingStud);
}

void HorseStable::SelectHorseFemale() {
  _femaleSelectedForBreeding = true;
  SetShown(selectFemaleButton, false);
  SetShown(femaleSelectedPrompt, true);
  SetShown(cancelSelectionFemaleButton, true);
  SetShown(femaleNextPrevSelectParent, false);
  ShowStartWhenPaired();
  Analytics("Female Selected Breeding");
}

void HorseStable::CancelSelectionFemale() {
  _femaleSelectedForBreeding = false;
  SetShown(selectFemaleButton, true);
  SetShown(femaleSelectedPrompt, false);
  SetShown(cancelSelectionFemaleButton, false);
  SetShown(femaleNextPrevSelectParent, true);
  SetShown(startBreedingButton, false);
  LoadMareInView();
}

// Browsing starts again at stud 0, so the previous button has nothing to go back to.
void HorseStable::HireStudForBreeding() {
  // The mode is set before loading, as the stallion list, index and count are all picked by it.
  _selectingStud = true;
  _currentStudBreedingInView = 0;
  LoadStallionInView();
  SetShown(cancelStudHireButton, true);
  SetShown(femaleHireStudButton, false);
  SetShown(selectMaleButton, true);
  SetShown(nextMaleButton, _studsForBreedingCount > 1);
  SetShown(prevMaleButton, false);
  SetShown(studBreedingCostBox, true);
  ShowStudPriceInView();
  Analytics("Hiring Stud Breeding");
}

void HorseStable::CancelStudHiring() {
  _selectingStud = false;
  _currentMaleBreedingInView = 0;
  LoadStallionInView();
  SetShown(cancelStudHireButton, false);
  SetShown(femaleHireStudButton, true);
  SetShown(prevMaleButton, false);
  SetShown(nextMaleButton, _maleHorsesForBreedingCount > 1);
  SetShown(selectMaleButton, true);
  SetShown(studBreedingCostBox, false);
}

void HorseStable::ShowStartWhenPaired() {
  // Each side sets its own flag before calling this, so the two can be chosen in either order.
  SetShown(startBreedingButton, _maleSelectedForBreeding && _femaleSelectedForBreeding);
}

void HorseStable::ShowStudPriceInView() {
  // Only this label follows browsing; studBreedPriceText is written when the stallion is chosen.
  // With no stud in view the old text stays.
  if (const auto stud = StudInView()) SetText(studBreedPriceText2, std::to_string(stud->price));
}

}  // namespace furlong::stable
