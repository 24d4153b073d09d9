/*
 * Drives the Derby screen's two panels, first a race and then a horse, and leaves for another
 * scene through LeaveFor. Content sits in tiers, whose locks and stars RefreshStatus updates
 * before ShowTierData draws them. The choice lives in _currentTier, _currentRace and
 * _currentSelectedHorse, zero-based indices that StartRace saves to the prefs. The play and back
 * buttons serve both panels, so moving between panels binds them again. The loading overlay is
 * shared by panel changes and scene exits, and once a scene switch has begun the panel code leaves
 * it alone.
 */
#include "game/derby/derby_selection.h"
#include "game/scene_names.h"

#include <initializer_list>
#include <utility>

#include "engine/world.h"
#include "game/derby/derby_stars.h"
#include "game/derby/horse_card_text.h"
#include "game/progress/pref_key.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/roster/horse_dressing.h"

namespace furlong::derby {
namespace {

using engine::GameObject;
using engine::Ref;

constexpr double kBackSeconds = 2;
constexpr double kStableSeconds = 0.5;
constexpr double kStartRaceSeconds = 2;

// Each race pointer with its words and its open text.
struct RacePointer {
  DerbyPointer pointer;
  Ref<GameObject> DerbySelection::*object;
  Ref<engine::Label> DerbySelection::*label;
  std::string DerbyPointerTexts::*openText;
};

// Pointers to members let ShowRacePointer handle the three race pointers with one loop. GoToStable
// has no row because its object is shown by ShowTutorialPointer alone.
constexpr RacePointer kRacePointers[] = {
    {DerbyPointer::FirstPlay, &DerbySelection::firstPlayTut, &DerbySelection::firstPlayTutText,
     &DerbyPointerTexts::firstPlay},
    {DerbyPointer::SecondRace, &DerbySelection::secondRaceTut, &DerbySelection::secondRaceTutText,
     &DerbyPointerTexts::secondRace},
    {DerbyPointer::ThirdRace, &DerbySelection::thirdRaceTut, &DerbySelection::thirdRaceTutText,
     &DerbyPointerTexts::thirdRace},
};

// Gives a null Ref past the end, so a widget list shorter than the tier's races is not read out of
// bounds.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void DerbySelection::Start() {
  // Sets _pointer before BeginStartUp, since ShowRacePointer reads it and it is None until then.
  ShowTutorialPointer();
  SetText(cashText, progress::BalanceText(world().prefs()));
  SetShown(env, true);
  BeginStartUp();
  Analytics("In Derby Select");
}

void DerbySelection::ShowTutorialPointer() {
  _pointer = ChooseDerbyPointer(world().prefs());
  SetShown(firstPlayTut, _pointer == DerbyPointer::FirstPlay);
  SetShown(goToStableTut, _pointer == DerbyPointer::GoToStable);
  SetShown(secondRaceTut, _pointer == DerbyPointer::SecondRace);
  SetShown(thirdRaceTut, _pointer == DerbyPointer::ThirdRace);
}

// On another tier the pointer would point at a card it does not mean, and before the locks are
// worked out it cannot know whether its race is open.
void DerbySelection::ShowRacePointer(size_t tierIndex) {
  const auto pointed = PointedRaceOf(_pointer);
  // A pointer that means no race keeps the visibility ShowTutorialPointer gave it.
  if (!pointed) return;
  for (const RacePointer& entry : kRacePointers) {
    if (entry.pointer != _pointer) continue;
    SetShown(this->*entry.object, pointed->tier == tierIndex);
    SetText(this->*entry.label, RacePointerText(tiers, *pointed, pointerTexts.*entry.openText,
                                                pointerTexts.lockedRace));
  }
}

void DerbySelection::Initialize() {
  // Must come first: StableHorseCount below reports 0 while this Ref is null.
  _horsesDataManager = roster::HorsesDataManager::Instance();
  Bind(noHorsesOwnedButton, [this] { GoToHorseStable(); });
  for (const auto& slider :
       {maxSpeedSlider, accelerationSlider, staminaSlider, sprintSlider, jumpSlider})
    if (slider) engine::InitializeSlider(*slider, 0, roster::kSkillMax, 0);
  GoToRaceSelection();
  SetShown(nextHorseButton, false);
  SetShown(prevHorseButton, false);
  if (StableHorseCount() > 1) SetShown(nextHorseButton, true);
}

// --- the race panel ---

void DerbySelection::GoToRaceSelection() {
  ShowPanelChangeLoading();
  SetShown(playButton, false);
  SetShown(horseSelectionUI, false);
  SetShown(raceSelectionUI, true);
  WireRacePanelButtons();
  Bind(stableButton, [this] { GoToHorseStable(); });
  // The index is captured by value, so each button keeps its own race number after the loop ends.
  for (size_t i = 0; i < raceButtons.size(); ++i)
    Bind(raceButtons[i], [this, i] { SelectRace(i); });
  // Has to run before ShowTierData, which reads the unlocked flags and the gained stars from
  // tiers.
  RefreshStatus(world().prefs(), tiers, [this](int32_t runningTotal) {
    _totalStars = runningTotal;
    SetText(totalStarsText, std::to_string(runningTotal));
  });
  // The screen opens on tier 0, which has no tier before it.
  SetShown(prevTierButton, false);
  ShowTierData(static_cast<size_t>(_currentTier));
}

// Gives the shared play and back buttons their race panel meaning. GoToHorseSelection binds the
// same two to StartRace and HorseSelectionBack, so HorseSelectionBack calls this again on the way
// back.
void DerbySelection::WireRacePanelButtons() {
  Bind(nextTierButton, [this] { NextTier(); });
  Bind(prevTierButton, [this] { PrevTier(); });
  Bind(playButton, [this] { GoToHorseSelection(); });
  Bind(backButton, [this] { GoToPrevScene(); });
}

void DerbySelection::ShowTierData(size_t tierIndex) {
  // An index past the end, or an empty ladder, leaves the panel as it is.
  if (tierIndex >= tiers.size()) return;
  const DerbyTier& tier = tiers[tierIndex];
  SetText(tierHeadingText, tier.tierName);
  SetText(horseClassText, tier.horseClassName);
  SetShown(tierLock, !tier.unlocked);
  if (!tier.unlocked) SetText(tierLockStarsText, std::to_string(tier.starsReqForUnlock));
  // A tier with fewer races than the screen has buttons leaves the spare ones hidden.
  for (size_t i = 0; i < raceButtons.size(); ++i) {
    SetShown(raceButtons[i], i < tier.races.size());
    if (i < tier.races.size()) ShowRace(tier.races[i], i);
  }
  SetText(currentTierStarsText,
          std::to_string(TierStars(tier)) + "/" + std::to_string(kTierStarsShownOutOf));
  ShowRacePointer(tierIndex);
}

void DerbySelection::ShowRace(const Race& race, size_t raceIndex) {
  SetText(At(raceNameText, raceIndex), race.race);
  SetText(At(raceDistanceText, raceIndex), race.distance);
  SetText(At(raceRewardText, raceIndex), std::to_string(race.raceRewards));
  if (const auto button = At(raceButtons, raceIndex)) button->interactable = race.unlocked;
  SetShown(At(raceLock, raceIndex), !race.unlocked);
  SetShown(At(racePositions, raceIndex), race.unlocked);
  // A locked race shows the stars it needs and does not touch its star group; TurnTier clears
  // stars lit by the previous tier through HideAllRaceStars.
  if (race.unlocked)
    ActivateRaceStars(race, raceIndex);
  else
    SetText(At(raceLockStarsText, raceIndex), std::to_string(race.starsReqForUnlock));
}

// Every race's group is set whole, so no star of an earlier showing can stay lit.
void DerbySelection::ActivateRaceStars(const Race& race, size_t raceIndex) {
  const Objects* groups[] = {&race1Stars, &race2Stars, &race3Stars};
  // There are star groups for three races, so index 3 and above light nothing.
  if (raceIndex >= std::size(groups)) return;
  const Objects& stars = *groups[raceIndex];
  // With starsGained at 2, stars 0 and 1 are shown and star 2 is hidden.
  for (size_t i = 0; i < stars.size(); ++i)
    SetShown(stars[i], static_cast<int32_t>(i) < race.starsGained);
}

void DerbySelection::HideAllRaceStars() {
  for (const Objects* group : {&race1Stars, &race2Stars, &race3Stars})
    for (const auto& star : *group) SetShown(star, false);
}

// Does not test the lock itself: ShowRace makes the button of a locked race non-interactable. This
// is the one place that shows the play button, so horse selection opens only after a race has been
// picked.
void DerbySelection::SelectRace(size_t raceIndex) {
  for (const auto& highlight : raceButtonHighlight) SetShown(highlight, false);
  SetShown(At(raceButtonHighlight, raceIndex), true);
  SetShown(playButton, true);
  _currentRace = static_cast<int32_t>(raceIndex);
}

void DerbySelection::NextTier() {
  TurnTier(&Pager::Next);
}

void DerbySelection::PrevTier() {
  TurnTier(&Pager::Previous);
}

// Another tier drops the race chosen on this one.
void DerbySelection::TurnTier(void (Pager::*turn)() const) {
  // _currentRace keeps its old number here, but play stays hidden until SelectRace sets a new one.
  HideAllRaceStars();
  SetShown(playButton, false);
  for (const auto& highlight : raceButtonHighlight) SetShown(highlight, false);
  (TierPager().*turn)();
  // Comes after the turn, because it reads the _currentTier that the pager works on.
  ShowTierData(static_cast<size_t>(_currentTier));
}

// Built anew for each turn, so the count matches the present size of tiers.
Pager DerbySelection::TierPager() {
  return {_currentTier, static_cast<int32_t>(tiers.size()), prevTierButton, nextTierButton};
}

// --- the horse panel ---

void DerbySelection::GoToHorseSelection() {
  // Foals and pasture horses count as owned but never race: with only those the stable list
  // is empty, and that is no horse to show either.
  const bool hasRacer = _horsesDataManager &&
                        _horsesDataManager->ownedHorses.ownedHorsesCount > 0 &&
                        StableHorseCount() > 0;
  // Returns before any button is bound again, so the race panel stays in working order behind the
  // notice.
  if (!hasRacer) {
    SetShown(NoHorseOwnedPanel, true);
    return;
  }
  ShowPanelChangeLoading();
  // Starts again at the first horse on each entry, in step with the hidden previous button and
  // ShowHorseData(0) below.
  _currentSelectedHorse = 0;
  SetShown(raceSelectionUI, false);
  SetShown(horseSelectionUI, true);
  Bind(playButton, [this] { StartRace(); });
  Bind(backButton, [this] { HorseSelectionBack(); });
  Bind(nextHorseButton, [this] { NextHorse(); });
  Bind(prevHorseButton, [this] { PrevHorse(); });
  SetShown(prevHorseButton, false);
  SetShown(nextHorseButton, StableHorseCount() > 1);
  ShowHorseData(0);
  Analytics(RaceChoiceText() + " Selected");
}

void DerbySelection::ShowHorseData(size_t horseIndex) {
  if (!_horsesDataManager || horseIndex >= StableHorseCount()) return;
  const auto& horse = _horsesDataManager->horsesInStable[horseIndex];
  if (!horse) return;
  SetText(selectionHorseNameText, horse->horseName);
  // A class without a text leaves the label with its former words.
  if (auto classText = ClassText(horse->horseClass))
    SetText(selectionHorseClassText, std::move(*classText));
  SetText(selectionHorseLevelText, roster::LevelText(horse->level));
  SetText(selectionHorseGenderText, roster::GenderText(horse->isMale));
  ShowHorseSkills(*horse);
  if (horseMaterial) roster::DressHorse(*horseMaterial, *horse, _horsesDataManager->horseColours);
}

void DerbySelection::ShowHorseSkills(const roster::HorseData& horse) {
  // Pairs each slider with its skill by reference, without copying the Ref. Initialize has already
  // set the sliders to run from 0 to roster::kSkillMax.
  const std::pair<const Ref<engine::Slider>&, float> skills[] = {
      {maxSpeedSlider, horse.maxSpeed},  {accelerationSlider, horse.acceleration},
      {staminaSlider, horse.maxStamina}, {sprintSlider, horse.sprintForce},
      {jumpSlider, horse.jumpForce},
  };
  for (const auto& [slider, value] : skills)
    if (slider) slider->SetValue(value);
}

void DerbySelection::NextHorse() {
  HorsePager().Next();
  ShowHorseData(static_cast<size_t>(_currentSelectedHorse));
}

void DerbySelection::PrevHorse() {
  HorsePager().Previous();
  ShowHorseData(static_cast<size_t>(_currentSelectedHorse));
}

// Leaves _currentRace, the highlight and the play button's visibility alone, so the race chosen
// earlier remains chosen.
void DerbySelection::HorseSelectionBack() {
  WireRacePanelButtons();
  SetShown(horseSelectionUI, false);
  SetShown(raceSelectionUI, true);
  ShowPanelChangeLoading();
}

Pager DerbySelection::HorsePager() {
  return {_currentSelectedHorse, static_cast<int32_t>(StableHorseCount()), prevHorseButton,
          nextHorseButton};
}

size_t DerbySelection::StableHorseCount() const {
  // A missing manager counts as an empty stable, which also sends GoToHorseSelection to the
  // no-horse panel.
  return _horsesDataManager ? _horsesDataManager->horsesInStable.size() : 0;
}

// --- exits ---

void DerbySelection::GoToPrevScene() {
  LeaveFor(scene::kModeSelection, kBackSeconds);
}

void DerbySelection::GoToHorseStable() {
  LeaveFor(scene::kHorseStable, kStableSeconds);
}

void DerbySelection::StartRace() {
  engine::Prefs& prefs = world().prefs();
  // The three indices are stored before LeaveFor starts the switch, so the prefs hold the whole
  // choice by the time the next scene loads.
  progress::Write(prefs, progress::kSelectedHorseForRace, _currentSelectedHorse);
  progress::Write(prefs, progress::kCurrenTier, _currentTier);
  progress::Write(prefs, progress::kCurrentRace, _currentRace);
  LeaveFor(scene::kGameplay, kStartRaceSeconds);
}

void DerbySelection::LeaveFor(std::string sceneName, double seconds) {
  // The overlay blocks the buttons while the switch waits, but one exit is all there can be.
  if (switchingScene()) return;
  Analytics(RaceChoiceText() + " Started");
  // Shows the loading overlay before the interstitial is asked for.
  LoadSceneDelay(std::move(sceneName), seconds);
  Ads();
}

void DerbySelection::ShowPanelChangeLoading() {
  // While a scene switch is under way the overlay belongs to it, and a panel timer must not take
  // it down.
  if (switchingScene() || !loading) return;
  // Without this, an older timer would hide the overlay too early. With 0.3 seconds and a second
  // panel change 0.2 seconds after the first, it would vanish at 0.3 instead of 0.5.
  StopRoutine(_panelLoadingRoutine);
  ShowLoadingFor(panelChangeLoadingSeconds, true);
  // The lambda captures nothing and takes its values as parameters, because a coroutine keeps its
  // parameters in its own frame while captures would die with the temporary lambda.
  _panelLoadingRoutine = StartRoutine([](DerbySelection& self, double seconds) -> engine::Routine {
    co_await engine::WaitRealSeconds(seconds);
    // Tests again after the wait, since a scene switch may have begun meanwhile and needs the
    // overlay to stay up.
    if (!self.switchingScene() && self.loading) self.loading->SetActive(false);
  }(*this, panelChangeLoadingSeconds));
}

// Uses the zero-based indices as they are: the third race of the first tier gives "Derby T0 R2".
std::string DerbySelection::RaceChoiceText() const {
  return "Derby T" + std::to_string(_currentTier) + " R" + std::to_string(_currentRace);
}

}  // namespace furlong::derby
