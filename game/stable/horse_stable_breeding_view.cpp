/*
 * Opens the breeding pen and keeps each side's model, card and browse buttons in step with one
 * index into one list. Entry resets the choices, counts the lists and loads both sides; after
 * that, next and previous move an index through a pager and load that side again. The stallion
 * side has two lists, and _selectingStud decides which list, index and count are in use. The
 * InView methods look the horse up afresh from the same index, which is how StartBreeding gets the
 * pair on display.
 */
#include "game/roster/horse_dressing.h"
#include "game/stable/horse_card_fields.h"
#include "game/stable/horse_stable.h"
#include "game/stable/list_index.h"

// The breeding pen: entering it, and the horse each side shows and browses. A side without a
// horse shows why instead; the stallion side shows own males or, in stud mode, studs for hire.
namespace furlong::stable {
namespace {

// The list is named by a pointer to member, so one helper counts whichever roster list is asked
// for; without a manager the count is 0.
int32_t CountOf(const roster::HorsesDataManager* manager, roster::HorseList roster::Roster::*list) {
  return manager ? static_cast<int32_t>((manager->*list).size()) : 0;
}

}  // namespace

void HorseStable::GoToBreedingHorses() {
  LeaveCurrentView(true);
  // Activating comes first: it returns the pen to own-stallion mode and resets the indices that
  // loading then uses. Loading has the last word on which controls an empty side shows.
  ActivateBreedingHorsesUIAndCams();
  LoadBreedingHorses();
  Bind(backButton, [this] { BreedingHorsesBack(); });
  Analytics("In Horse Breeding");
}

// Every visit starts afresh on the player's own stallions: a stud hired and choices made on an
// earlier visit are not kept, so neither side can count as chosen while it has no horse.
void HorseStable::ActivateBreedingHorsesUIAndCams() {
  SetShown(breedHorseUIParent, true);
  SetShown(breedingCamera, true);
  _currentMaleBreedingInView = 0;
  _currentFemaleBreedingInView = 0;
  _currentStudBreedingInView = 0;
  _selectingStud = false;
  _maleSelectedForBreeding = false;
  _femaleSelectedForBreeding = false;
  SetShown(studBreedingCostBox, false);
  // The lists are counted directly here, because the count fields are refreshed only later, in
  // LoadBreedingHorses.
  const roster::HorsesDataManager* manager = _horsesDataManager.get();
  if (const int32_t males = CountOf(manager, &roster::Roster::maleHorseCanBreed); males > 0) {
    SetShown(nextMaleButton, males > 1);
    SetShown(selectMaleButton, true);
    SetShown(maleNextPrevSelectParent, true);
  }
  if (const int32_t mares = CountOf(manager, &roster::Roster::femaleHorseCanBreed); mares > 0) {
    SetShown(nextFemaleButton, mares > 1);
    SetShown(selectFemaleButton, true);
    SetShown(femaleNextPrevSelectParent, true);
  }
  SetShown(femaleHireStudButton, true);
  ResetHorseCardSliders(WidgetsOf(*this, kStallionCard));
  ResetHorseCardSliders(WidgetsOf(*this, kMareCard));
}

void HorseStable::LoadBreedingHorses() {
  SetShown(maleHorseBreeding, false);
  SetShown(femaleHorseBreeding, false);
  const roster::HorsesDataManager* manager = _horsesDataManager.get();
  // The pagers and the hire buttons work from these stored counts, not from the live lists.
  _maleHorsesForBreedingCount = CountOf(manager, &roster::Roster::maleHorseCanBreed);
  _femaleHorsesForBreedingCount = CountOf(manager, &roster::Roster::femaleHorseCanBreed);
  _studsForBreedingCount = CountOf(manager, &roster::Roster::studHorses);
  _currentMaleBreedingInView = 0;
  _currentFemaleBreedingInView = 0;
  LoadStallionInView();
  LoadMareInView();
}

void HorseStable::LoadBreedingHorse(int32_t horsesCount, int32_t currentHorseIndex,
                                    const Ref<HorseModel>& model, const roster::HorseList& horses,
                                    bool isMale) {
  const auto& description = isMale ? maleDescriptionParent : femaleDescriptionParent;
  const auto& browse = isMale ? maleNextPrevSelectParent : femaleNextPrevSelectParent;
  const auto& unavailable = isMale ? maleUnavailableOptionsParent : femaleUnavailableOptionsParent;
  // A side is treated as empty when its count is 0 or when the index finds no entry; both end in
  // the unavailable panel.
  const auto horse = horsesCount > 0 ? EntryInView(horses, currentHorseIndex) : nullptr;
  if (!horse) {
    SetShown(model, false);
    SetShown(description, false);
    SetShown(browse, false);
    SetShown(unavailable, true);
    return;
  }
  SetShown(model, true);
  if (const auto* colours = Colours(); colours && model)
    roster::DressHorse(*model, *horse, *colours);
  SetShown(description, true);
  SetShown(browse, true);
  SetShown(unavailable, false);
  // The parameter chose the side's widgets above, but the card follows the horse's own sex, so
  // each list must hold only horses of its side's sex.
  if (horse->isMale) {
    LoadBreedingHorsesMaleData(*horse);
  } else {
    LoadBreedingHorseFemaleData(*horse);
  }
}

void HorseStable::LoadBreedingHorsesMaleData(const roster::HorseData& horse) {
  FillHorseCard(WidgetsOf(*this, kStallionCard), horse);
}

void HorseStable::LoadBreedingHorseFemaleData(const roster::HorseData& horse) {
  FillHorseCard(WidgetsOf(*this, kMareCard), horse);
}

// An index that no longer fits its list falls back to the last horse, and the side keeps that
// horse in view, so that choosing takes the horse that is shown.
void HorseStable::LoadStallionInView() {
  const auto stallions = Stallions();
  // This is a reference, so the corrected index is written back to the field of the current mode.
  // With three studs, a stud index of 4 becomes 2 and the index of the own males is untouched.
  int32_t& index = StallionIndex();
  index = KeptInList(index, stallions.size());
  LoadBreedingHorse(StallionCount(), index, maleHorseBreeding, stallions, true);
}

void HorseStable::LoadMareInView() {
  const auto mares = Mares();
  _currentFemaleBreedingInView = KeptInList(_currentFemaleBreedingInView, mares.size());
  LoadBreedingHorse(_femaleHorsesForBreedingCount, _currentFemaleBreedingInView,
                    femaleHorseBreeding, mares, false);
}

void HorseStable::BreedingHorseMaleNext() {
  StallionPager().Next();
  if (StallionCount() > 0) LoadStallionInView();
  // The fee is refreshed after the index has moved, so the label gives the price of the stud now
  // in view.
  if (_selectingStud) ShowStudPriceInView();
}

void HorseStable::BreedingHorseMalePrev() {
  StallionPager().Previous();
  if (StallionCount() > 0) LoadStallionInView();
  if (_selectingStud) ShowStudPriceInView();
}

void HorseStable::BreedingHorseFemaleNext() {
  MarePager().Next();
  if (_femaleHorsesForBreedingCount > 0) LoadMareInView();
}

void HorseStable::BreedingHorseFemalePrev() {
  MarePager().Previous();
  if (_femaleHorsesForBreedingCount > 0) LoadMareInView();
}

void HorseStable::BreedingHorsesBack() {
  GoToStableHorses();
}

roster::HorseList HorseStable::Stallions() const {
  if (!_horsesDataManager) return {};
  return _selectingStud ? _horsesDataManager->studHorses : _horsesDataManager->maleHorseCanBreed;
}

roster::HorseList HorseStable::Mares() const {
  return _horsesDataManager ? _horsesDataManager->femaleHorseCanBreed : roster::HorseList{};
}

std::shared_ptr<roster::HorseData> HorseStable::StudInView() {
  // This reads the studs whatever the mode is; StallionInView is the lookup that follows the mode.
  if (!_horsesDataManager) return nullptr;
  return EntryInView(_horsesDataManager->studHorses, _currentStudBreedingInView);
}

std::shared_ptr<roster::HorseData> HorseStable::StallionInView() {
  return EntryInView(Stallions(), StallionIndex());
}

std::shared_ptr<roster::HorseData> HorseStable::MareInView() {
  return EntryInView(Mares(), _currentFemaleBreedingInView);
}

int32_t& HorseStable::StallionIndex() {
  // Stallions, StallionCount and this method must branch on the same flag, or an index into one
  // list would be paged against the length of the other.
  return _selectingStud ? _currentStudBreedingInView : _currentMaleBreedingInView;
}

int32_t HorseStable::StallionCount() const {
  return _selectingStud ? _studsForBreedingCount : _maleHorsesForBreedingCount;
}

Pager HorseStable::StallionPager() {
  // Built for each press, so it takes the index and count of the mode in force at that moment.
  return {StallionIndex(), StallionCount(), prevMaleButton, nextMaleButton};
}

Pager HorseStable::MarePager() {
  return {_currentFemaleBreedingInView, _femaleHorsesForBreedingCount, prevFemaleButton,
          nextFemaleButton};
}

}  // namespace furlong::stable
