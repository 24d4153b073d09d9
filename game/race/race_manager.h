#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/path.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/derby/derby_tier.h"
#include "game/race/racer.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_material_changes.h"
#include "game/roster/horses_data_manager.h"
#include "game/screen/screen_controller.h"
#include "game/stable/timeline_controller.h"

namespace furlong::race {

// The controller of "Gameplay": sets the race up from the derby's choice, runs the start-up
// meter, starts the eight racers, keeps the display up to date every physics step, passes the
// player's controls on, and pauses. When the player's horse crosses the line it fills the
// leaderboard, saves the best place, shows the stars and pays the reward on Next.
class RaceManager : public ScreenController {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Objects = std::vector<Ref<engine::GameObject>>;

  // Set-up and the race.
  std::vector<derby::DerbyTier> tiers;
  std::vector<Ref<engine::Path>> racePaths;
  Ref<Racer> racerPlayer;
  std::vector<Ref<Racer>> racerAI;
  Ref<roster::HorseMaterialChanges> playerMaterialChanger, playerLeaderBoardMaterialChanger;
  std::vector<Ref<roster::HorseMaterialChanges>> aiHorseMaterial;
  Ref<engine::Animator> playerAnimator;
  float maxStartingSpeed = 0;
  float minStartingSpeed = 0;
  float startupMeterSpeed = 0;
  std::vector<Ref<stable::TimelineController>> raceCourseTimelines;
  Objects raceCourses;
  Ref<engine::GameObject> startRaceTut;
  Ref<engine::Label> playerSpeedText, playerPositionText, remainingDistanceText;
  Ref<engine::Slider> staminaSlider, staminaSlider2, startupSlider;
  Ref<engine::GameObject> pauseButton;
  Ref<engine::Button> startRaceButton, slowDownButton;
  Ref<engine::GameObject> pausePanel, raceControls;
  // The read-outs, the stamina bar and the pause button: they stop showing at the player's
  // crossing, when the finish banner takes their place.
  Ref<engine::GameObject> raceDisplay;
  Ref<engine::GameObject> finishBanner;
  Ref<engine::Label> finishBannerText;
  // The finish line, with the finish cameras on it. A course serves races of several lengths,
  // so the scene keeps it hidden until set-up has moved it to this race's length along the
  // course's path.
  Ref<engine::GameObject> finishLine;

  // Results.
  Objects finishCams;
  Ref<engine::GameObject> playerCams;
  Ref<engine::GameObject> leaderBoardUI;
  std::vector<Ref<engine::Label>> horseNames;
  Objects positionHighlight;
  Objects stars;
  Ref<engine::Label> leaderboardPositionText;
  Ref<engine::Button> nextLeaderboardButton;
  Ref<engine::GameObject> horseImage;
  Ref<engine::GameObject> rewardsUI, rewardsOptionParent, rewardClaimedParent;
  Ref<engine::Button> claimSimpleButton, claimDoubleButton;
  Ref<engine::Label> rewardText, rewardx2Text, calimedRewardText;
  Ref<engine::GameObject> raceCompleteTut, backToRaceSelectTut;

  // Filled at set-up and at the finish.
  roster::HorseData playerHorsedata;
  std::vector<roster::HorseData> racerAIHorseData;
  std::vector<roster::HorseData> leaderBoardData;

  // Controls.
  void PlayerStartingSpeedSet();
  void StartingSpeedSetState(bool state) { _startingSpeedSet = state; }
  void SprintState(bool state);
  void MoveLeft(bool state);
  void MoveRight(bool state);
  void LookBack(bool state);
  void SlowDown(bool state);
  void Pause();
  void Resume();
  void SetTimeScale(double scale);
  void FirstRaceTutComplete();
  // The length of the race being run, in metres.
  float raceDistance() const { return _currentRaceDistance; }

  // The finish and the results.
  void AddPosition() { ++_positions; }
  int GetPosition() const { return _positions; }
  void CalculateLeaderboardPosition();
  void SetRaceStatus(int position);
  void RaceFinished();
  void OpenRewardsPanel();
  void ClaimSimpleReward();
  void DoubleReward();
  void Next();

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Initialize() override;

 private:
  // Set-up.
  bool FindRaceChoice();
  void LoadAIHorseData();
  void LoadPlayerHorseData();
  void ShowCourse();
  void AssignPaths();
  void PlaceFinishLine();
  // The fly-over is over once the race is under way.
  void StopIntroduction();
  // Leaves for the derby at once when the chosen horse, tier or race cannot be found.
  void AbandonSetUp(const std::string& problem);
  // The race of the tier table; none when either index is outside it.
  const derby::Race* FindRace(int32_t tier, int32_t race) const;

  // The meter and the display.
  void IncreaseStartupSpeed(float dt);
  void DecreaseStartupSpeed(float dt);
  void RefreshDisplay();
  int GetPlayerPosition() const;
  float GetRemainingDistance() const;

  // The results.
  void FillOpponentRows();
  void ShowPlayerResult(int position);
  void ShowFinishBanner(int position);
  engine::Routine RevealLeaderboard();
  void ShowClaimedReward();
  engine::Routine LeaveForDerby();

  static void ChangeMusic(int track);

  Ref<roster::HorsesDataManager> _horsesDataManager;
  int32_t _playerHorseIndex = 0;
  int32_t _currentRace = 0;
  int32_t _currentTier = 0;
  float _currentRaceDistance = 0;
  float _currentSpeed = 0;
  float _playerStartupSpeed = 0;
  bool _startingSpeedSet = false;
  bool _startingSpeedUp = false;

  int _positions = 0;
  int _playerPosition = 0;
  int32_t _currentReward = 0;
  bool _leaving = false;
  bool _playerCrossed = false;
  bool _starsEarned = false;
};

}  // namespace furlong::race
