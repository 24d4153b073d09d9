#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/derby/derby_content.h"
#include "game/derby/derby_tier.h"
#include "game/derby/derby_tutorial.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_material_changes.h"
#include "game/roster/horses_data_manager.h"
#include "game/screen/pager.h"
#include "game/screen/screen_controller.h"

namespace furlong::derby {

// The "Derby" screen: the ladder with its stars and locks, the choice of an unlocked race and
// then of a stable horse, and the start of the race scene with that choice saved.
class DerbySelection : public ScreenController {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Objects = std::vector<Ref<engine::GameObject>>;

  Ref<engine::GameObject> env;
  std::vector<DerbyTier> tiers;
  Ref<roster::HorseMaterialChanges> horseMaterial;
  Ref<engine::GameObject> firstPlayTut, goToStableTut, secondRaceTut, thirdRaceTut;
  // The words of the three race pointers, and what the pointers say.
  Ref<engine::Label> firstPlayTutText, secondRaceTutText, thirdRaceTutText;
  DerbyPointerTexts pointerTexts;

  Ref<engine::Label> cashText;
  Ref<engine::Label> tierHeadingText, horseClassText, currentTierStarsText, totalStarsText,
      tierLockStarsText;
  std::vector<Ref<engine::Label>> raceLockStarsText;
  // Per race of the shown tier: its label, distance and first-place reward.
  std::vector<Ref<engine::Label>> raceNameText, raceDistanceText, raceRewardText;
  Ref<engine::Label> selectionHorseNameText, selectionHorseClassText, selectionHorseGenderText,
      selectionHorseLevelText;

  Ref<engine::Button> playButton, nextTierButton, prevTierButton, nextHorseButton, prevHorseButton,
      backButton, stableButton, noHorsesOwnedButton;
  std::vector<Ref<engine::Button>> raceButtons;
  Ref<engine::Slider> maxSpeedSlider, accelerationSlider, staminaSlider, sprintSlider, jumpSlider;

  Ref<engine::GameObject> raceSelectionUI, horseSelectionUI;
  Ref<engine::GameObject> tierLock;
  Objects raceLock, racePositions, raceButtonHighlight;
  Objects race1Stars, race2Stars, race3Stars;
  Ref<engine::GameObject> NoHorseOwnedPanel;

  // How long the loading overlay stays after a panel change, in real seconds.
  double panelChangeLoadingSeconds = 0.3;

 protected:
  void Start() override;
  void Initialize() override;

 private:
  void ShowTutorialPointer();
  // Shows the race pointer only over its own tier, saying whether its race is open.
  void ShowRacePointer(size_t tierIndex);

  // The race panel.
  void GoToRaceSelection();
  void WireRacePanelButtons();
  void ShowTierData(size_t tierIndex);
  void ShowRace(const Race& race, size_t raceIndex);
  void ActivateRaceStars(const Race& race, size_t raceIndex);
  void HideAllRaceStars();
  void SelectRace(size_t raceIndex);
  void NextTier();
  void PrevTier();
  void TurnTier(void (Pager::*turn)() const);
  Pager TierPager();

  // The horse panel.
  void GoToHorseSelection();
  void ShowHorseData(size_t horseIndex);
  void ShowHorseSkills(const roster::HorseData& horse);
  void NextHorse();
  void PrevHorse();
  void HorseSelectionBack();
  Pager HorsePager();
  size_t StableHorseCount() const;

  // Exits.
  void GoToPrevScene();
  void GoToHorseStable();
  void StartRace();
  void LeaveFor(std::string sceneName, double seconds);

  // Shows the loading overlay for panelChangeLoadingSeconds, unless the scene is being left.
  void ShowPanelChangeLoading();
  std::string RaceChoiceText() const;

  Ref<roster::HorsesDataManager> _horsesDataManager;
  DerbyPointer _pointer = DerbyPointer::None;
  int32_t _currentTier = 0;
  int32_t _currentRace = 0;
  int32_t _totalStars = 0;
  int32_t _currentSelectedHorse = 0;
  engine::RoutineId _panelLoadingRoutine = 0;
};

}  // namespace furlong::derby
