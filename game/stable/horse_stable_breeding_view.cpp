#include "game/roster/horse_dressing.h"
#include "game/stable/horse_stable.h"
#include "game/stable/list_index.h"
#include "game/stable/shown.h"

// The breeding pen: entering it, and the horse each side shows and browses. A side without a
// horse shows why instead; the stallion side shows own males or, in stud mode, studs for hire.
namespace furlong::stable {
namespace {

int32_t CountOf(const roster::HorsesDataManager* manager, roster::HorseList roster::Roster::*list) {
  return manager ? static_cast<int32_t>((manager->*list).size()) : 0;
}

}  // namespace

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
  Hide(studBreedingCostBox);
  const roster::HorsesDataManager* manager = _horsesDataManager.get();
  if (const int32_t males = CountOf(manager, &roster::Roster::maleHorseCanBreed); males > 0) {
    SetShown(nextMaleButton, males > 1);
    Show(selectMaleButton);
    Show(maleNextPrevSelectParent);
  }
  if (const int32_t mares = CountOf(manager, &roster::Roster::femaleHorseCanBreed); mares > 0) {
    SetShown(nextFemaleButton, mares > 1);
    Show(selectFemaleButton);
    Show(femaleNextPrevSelectParent);
  }
  Show(femaleHireStudButton);
  ResetHorseCardSliders(MaleBreedingCard());
  ResetHorseCardSliders(FemaleBreedingCard());
}

void HorseStable::LoadBreedingHorses() {
  Hide(maleHorseBreeding);
  Hide(femaleHorseBreeding);
  const roster::HorsesDataManager* manager = _horsesDataManager.get();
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
  const auto horse = horsesCount > 0 ? EntryInView(horses, currentHorseIndex) : nullptr;
  if (!horse) {
    Hide(model);
    Hide(description);
    Hide(browse);
    Show(unavailable);
    return;
  }
  Show(model);
  if (const auto* colours = Colours(); colours && model)
    roster::DressHorse(*model, *horse, *colours);
  Show(description);
  Show(browse);
  Hide(unavailable);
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
  int32_t& index = StallionIndex();
  const int32_t count = StallionCount();
  if (index < count - 1) {
    ++index;
    Show(prevMaleButton);
  }
  if (index >= count - 1) Hide(nextMaleButton);
  if (count > 0) LoadStallionInView();
  if (_selectingStud) ShowStudPriceInView();
}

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
  return _selectingStud ? _currentStudBreedingInView : _currentMaleBreedingInView;
}

int32_t HorseStable::StallionCount() const {
  return _selectingStud ? _studsForBreedingCount : _maleHorsesForBreedingCount;
}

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
