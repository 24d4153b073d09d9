/*
 * Runs the breeding pen, where the player pairs a stallion or a hired stud with a mare. Entry
 * clears the previous view, resets the choices, caches the list sizes and then loads both sides
 * through LoadBreedingHorse. A side remembers just an index and a chosen flag; the horse itself is
 * looked up in the roster manager's lists when it is needed. _selectingStud decides which list,
 * index and count the stallion helpers use, so it has to be set before they are called. The start
 * button appears once both sides are chosen.
 */
#include <string>

#include "game/roster/horse_dressing.h"
#include "game/stable/horse_stable.h"
#include "game/stable/list_index.h"
#include "game/stable/shown.h"

// The breeding pen: each side is empty, browsing or chosen; the stallion side also switches
// between the player's own males and the studs for hire.
namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

// A label the scene did not supply is skipped, so callers need no check of their own.
void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// The order matters: LeaveCurrentView hides controls that the next step shows again and re-sorts
// the roster before it is read, and the activation step clears stud mode before LoadBreedingHorses
// counts the stallions.
void HorseStable::GoToBreedingHorses() {
  LeaveCurrentView(true);
  ActivateBreedingHorsesUIAndCams();
  LoadBreedingHorses();
  if (backButton) AssignButtonFunctionality(*backButton, [this] { BreedingHorsesBack(); });
  Analytics("In Horse Breeding");
}

// Every visit starts afresh on the player's own stallions: a stud hired and choices made on an
// earlier visit are not kept, so neither side can count as chosen while it has no horse.
void HorseStable::ActivateBreedingHorsesUIAndCams() {
  Show(breedHorseUIParent);
  Show(breedingCamera);
  _currentMaleBreedingInView = 0;
  _currentFemaleBreedingInView = 0;
  _currentStudBreedingInView = 0;
  _selectingStud = false;
  _maleSelectedForBreeding = false;
  _femaleSelectedForBreeding = false;
  // DeactivateAllUI does not touch the cost box, so one left open by an earlier stud visit has to
  // be closed here.
  Hide(studBreedingCostBox);
  if (const auto males = Stallions(); !males.empty()) {
    // With one male there is nothing to page to, so the next button needs at least two. The
    // previous button stays hidden from LeaveCurrentView, as browsing starts at 0.
    SetShown(nextMaleButton, males.size() > 1);
    Show(selectMaleButton);
    Show(maleNextPrevSelectParent);
  }
  if (const auto mares = Mares(); !mares.empty()) {
    SetShown(nextFemaleButton, mares.size() > 1);
    Show(selectFemaleButton);
    Show(femaleNextPrevSelectParent);
  }
  Show(femaleHireStudButton);
  // Zeroed before the horses load, so a side that turns out to have no horse does not keep the
  // figures of an earlier one.
  ResetHorseCardSliders(MaleBreedingCard());
  ResetHorseCardSliders(FemaleBreedingCard());
}

// Takes the counts that paging relies on until the next visit. They must be set before the two
// loads, because a count of 0 makes LoadBreedingHorse show the side as unavailable.
void HorseStable::LoadBreedingHorses() {
  Hide(maleHorseBreeding);
  Hide(femaleHorseBreeding);
  _maleHorsesForBreedingCount = static_cast<int32_t>(Stallions().size());
  _femaleHorsesForBreedingCount = static_cast<int32_t>(Mares().size());
  _studsForBreedingCount =
      _horsesDataManager ? static_cast<int32_t>(_horsesDataManager->studHorses.size()) : 0;
  _currentMaleBreedingInView = 0;
  _currentFemaleBreedingInView = 0;
  LoadStallionInView();
  LoadMareInView();
}

// Shows one side, either with a horse or with its unavailable options. Both a zero count and an
// index without an entry lead to the second state, in which model, description and browse controls
// are all hidden.
void HorseStable::LoadBreedingHorse(int32_t horsesCount, int32_t currentHorseIndex,
                                    const Ref<HorseModel>& model, const roster::HorseList& horses,
                                    bool isMale) {
  const auto& description = isMale ? maleDescriptionParent : femaleDescriptionParent;
  const auto& browse = isMale ? maleNextPrevSelectParent : femaleNextPrevSelectParent;
  const auto& unavailable = isMale ? maleUnavailableOptionsParent : femaleUnavailableOptionsParent;
  const auto horse = horsesCount > 0 ? EntryInView(horses, currentHorseIndex) : nullptr;
  if (!horse) {
    Hide(model);
    Hide(description);
    Hide(browse);
    Show(unavailable);
    return;
  }
  Show(model);
  // Without a roster manager there are no colours, and the model is then shown as it is.
  if (const auto* colours = Colours(); colours && model)
    roster::DressHorse(*model, *horse, *colours);
  Show(description);
  Show(browse);
  Hide(unavailable);
  // The panels above follow the isMale argument, but the card follows the horse's own record, so
  // the list passed in must hold horses of that side's sex.
  if (horse->isMale) {
    LoadBreedingHorsesMaleData(*horse);
  } else {
    LoadBreedingHorseFemaleData(*horse);
  }
}

void HorseStable::LoadBreedingHorsesMaleData(const roster::HorseData& horse) {
  FillHorseCard(MaleBreedingCard(), horse);
}

void HorseStable::LoadBreedingHorseFemaleData(const roster::HorseData& horse) {
  FillHorseCard(FemaleBreedingCard(), horse);
}

// An index that no longer fits its list falls back to the last horse, and the side keeps that
// horse in view, so that choosing takes the horse that is shown.
void HorseStable::LoadStallionInView() {
  const auto stallions = Stallions();
  int32_t& index = StallionIndex();
  // The index is a reference to the field of the current mode, so the corrected value is stored
  // and StallionInView later finds the same horse.
  index = KeptInList(index, stallions.size());
  LoadBreedingHorse(StallionCount(), index, maleHorseBreeding, stallions, true);
}

void HorseStable::LoadMareInView() {
  const auto mares = Mares();
  _currentFemaleBreedingInView = KeptInList(_currentFemaleBreedingInView, mares.size());
  LoadBreedingHorse(_femaleHorsesForBreedingCount, _currentFemaleBreedingInView,
                    femaleHorseBreeding, mares, false);
}

// Stops at the last horse instead of wrapping. With 3 horses and index 1, a press moves to 2,
// shows the previous button and, as 2 >= 3 - 1, hides the next one. With an empty list the index
// stays put and nothing is loaded.
void HorseStable::BreedingHorseMaleNext() {
  int32_t& index = StallionIndex();
  const int32_t count = StallionCount();
  if (index < count - 1) {
    ++index;
    Show(prevMaleButton);
  }
  if (index >= count - 1) Hide(nextMaleButton);
  if (count > 0) LoadStallionInView();
  // The price belongs to the stud in view, so it has to be refreshed after the index has moved.
  if (_selectingStud) ShowStudPriceInView();
}

// Mirrors BreedingHorseMaleNext towards index 0: stepping back from 1 to 0 shows the next button
// again and hides the previous one.
void HorseStable::BreedingHorseMalePrev() {
  int32_t& index = StallionIndex();
  if (index > 0) {
    --index;
    Show(nextMaleButton);
  }
  if (index == 0) Hide(prevMaleButton);
  if (StallionCount() > 0) LoadStallionInView();
  if (_selectingStud) ShowStudPriceInView();
}

void HorseStable::BreedingHorseFemaleNext() {
  const int32_t count = _femaleHorsesForBreedingCount;
  if (_currentFemaleBreedingInView < count - 1) {
    ++_currentFemaleBreedingInView;
    Show(prevFemaleButton);
  }
  if (_currentFemaleBreedingInView >= count - 1) Hide(nextFemaleButton);
  if (count > 0) LoadMareInView();
}

void HorseStable::BreedingHorseFemalePrev() {
  if (_currentFemaleBreedingInView > 0) {
    --_currentFemaleBreedingInView;
    Show(nextFemaleButton);
  }
  if (_currentFemaleBreedingInView == 0) Hide(prevFemaleButton);
  if (_femaleHorsesForBreedingCount > 0) LoadMareInView();
}

// Stores no horse, only the flag: the stallion is whatever the index points at. Hiding the browse,
// hire and cancel-hire controls therefore keeps the choice from changing while it stands.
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

// Returns to browsing in the same mode and at the same index. The button for entering or leaving
// stud mode comes back according to that mode, and the start button goes because the pair is
// broken.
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

// As on the male side, the mare is known only by her index, so her browse controls are hidden
// while she is chosen.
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
  // Set first, since LoadStallionInView picks its list, index and count by this flag.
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

// The flag is cleared before the load so that the player's own first male replaces the stud. The
// next button is then judged by the count of own males, not of studs.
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

// Called after either side is chosen, so the order in which the player picks them does not matter.
void HorseStable::ShowStartWhenPaired() {
  SetShown(startBreedingButton, _maleSelectedForBreeding && _femaleSelectedForBreeding);
}

void HorseStable::ShowStudPriceInView() {
  if (const auto stud = StudInView()) SetText(studBreedPriceText2, std::to_string(stud->price));
}

void HorseStable::BreedingHorsesBack() {
  GoToStableHorses();
}

// Returns a copy of the list for the current mode, empty without a roster manager. Changing the
// copy does not change the roster's list.
roster::HorseList HorseStable::Stallions() const {
  if (!_horsesDataManager) return {};
  return _selectingStud ? _horsesDataManager->studHorses : _horsesDataManager->maleHorseCanBreed;
}

roster::HorseList HorseStable::Mares() const {
  return _horsesDataManager ? _horsesDataManager->femaleHorseCanBreed : roster::HorseList{};
}

// Reads the stud list whatever the mode is; StallionInView is the one that follows the mode.
std::shared_ptr<roster::HorseData> HorseStable::StudInView() {
  if (!_horsesDataManager) return nullptr;
  return EntryInView(_horsesDataManager->studHorses, _currentStudBreedingInView);
}

std::shared_ptr<roster::HorseData> HorseStable::StallionInView() {
  return EntryInView(Stallions(), StallionIndex());
}

std::shared_ptr<roster::HorseData> HorseStable::MareInView() {
  return EntryInView(Mares(), _currentFemaleBreedingInView);
}

// Returned by reference so that paging and clamping write to the right field. Own males and studs
// have separate indices, and moving through one leaves the other alone.
int32_t& HorseStable::StallionIndex() {
  return _selectingStud ? _currentStudBreedingInView : _currentMaleBreedingInView;
}

int32_t HorseStable::StallionCount() const {
  return _selectingStud ? _studsForBreedingCount : _maleHorsesForBreedingCount;
}

// The values are positional and must follow the field order of HorseCardWidgets. The nullptr fills
// the gender place, which this card does not use.
HorseCardWidgets HorseStable::MaleBreedingCard() const {
  return {maleSpeedStat,  maleAccelerationStat, maleStaminaStat,
          maleSprintStat, maleJumpStat,         maleHorseName,
          nullptr,        maleHoseClass,        maleHorseLevelText};
}

HorseCardWidgets HorseStable::FemaleBreedingCard() const {
  return {femaleSpeedStat,  femaleAccelerationStat, femaleStaminaStat,
          femaleSprintStat, femaleJumpStat,         femaleHorseName,
          nullptr,          femaleHorseClass,       femaleHorseLevelText};
}

}  // namespace furlong::stable
