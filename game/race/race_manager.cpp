/*
 * Runs the race scene from set-up to the player's controls. Initialize checks the saved horse,
 * tier and race, loads the horses into the racers, then lays out the course, the paths and the
 * finish line; if the check fails it returns to the derby instead. FixedUpdate swings the start-up
 * meter until PlayerStartingSpeedSet takes its value and sets the racers off, and refreshes the
 * read-outs at each step. The saved race index picks the scenery, path, introduction and music
 * together, so those lists must run in the same order.
 */
#include "game/race/race_manager.h"

#include <array>
#include <span>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/frontend/bgm_controller.h"
#include "game/progress/pref_keys.h"
#include "game/race/race_content.h"
#include "game/race/race_standings.h"
#include "game/roster/horse_dressing.h"
#include "game/scene_names.h"
#include "game/sound/sound_effects.h"

namespace furlong::race {
namespace {

constexpr double kStartUpSeconds = 0.5;
// The first race stands still at the meter once it reaches this, until the start is pressed.
constexpr float kFirstRaceFreezeSpeed = 20;
// The speed read-out shows the cart's speed times this.
constexpr float kSpeedReadoutScale = 260;
constexpr double kPausedTimeScale = 0.01;

}  // namespace

void RaceManager::Start() {
  // The meter begins at its low end. As _startingSpeedUp is false at first, the first meter step
  // finds nothing to take away and turns the meter upwards.
  _playerStartupSpeed = minStartingSpeed;
  BeginStartUp(kStartUpSeconds);
}

void RaceManager::Initialize() {
  engine::Prefs& prefs = world().prefs();
  // Until the first-play flag is set this is the player's first race: pausing and slowing down are
  // hidden and the start tutorial is shown.
  if (!progress::IsSet(prefs, progress::kFirstPlay)) {
    SetShown(pauseButton, false);
    SetShown(slowDownButton, false);
    SetShown(startRaceTut, true);
  }
  _horsesDataManager = roster::HorsesDataManager::Instance();
  _playerHorseIndex = progress::Read(prefs, progress::kSelectedHorseForRace);
  // Everything below relies on this check. The player racer, the roster manager, the stable index,
  // the tier's race and its path are used from here on without further tests.
  if (!FindRaceChoice()) return;
  // Must come before LoadAIHorseData, which reads the race horses from the roster manager.
  _horsesDataManager->GenerateRaceHorses();
  LoadAIHorseData();
  LoadPlayerHorseData();

  // Read after the horse's stats have been handed to the racer, so the sliders are set from the
  // racer as it will run.
  const float stamina = racerPlayer->GetStamina();
  for (const auto* slider : {&staminaSlider, &staminaSlider2})
    if (*slider) engine::InitializeSlider(**slider, 0, racerPlayer->maxStamina, stamina);
  if (startupSlider)
    engine::InitializeSlider(*startupSlider, minStartingSpeed, maxStartingSpeed, minStartingSpeed);
  _playerStartupSpeed = minStartingSpeed;

  _currentRace = progress::Read(prefs, progress::kCurrentRace);
  _currentTier = progress::Read(prefs, progress::kCurrenTier);
  // Cannot be null: FindRaceChoice has looked up the same tier and race from the same preferences.
  _currentRaceDistance = FindRace(_currentTier, _currentRace)->trackLength;
  ShowCourse();
  // Race tracks start at clip 1, so race 0 plays clip 1 and race 2 plays clip 3.
  ChangeMusic(_currentRace + 1);
  AssignPaths();
  PlaceFinishLine();
  // One blank row per opponent and one for the player: seven opponents give eight rows.
  leaderBoardData.assign(racerAI.size() + 1, roster::HorseData{});
}

// The saved choice may point past what exists: a horse sold or lost since the derby stored it,
// or a tier or race that the content no longer has.
bool RaceManager::FindRaceChoice() {
  const engine::Prefs& prefs = world().prefs();
  const int32_t tier = progress::Read(prefs, progress::kCurrenTier);
  const int32_t race = progress::Read(prefs, progress::kCurrentRace);
  if (!racerPlayer) {
    AbandonSetUp("the scene has no player racer");
    return false;
  }
  if (!_horsesDataManager) {
    AbandonSetUp("the scene has no roster manager");
    return false;
  }
  const auto stableHorses = static_cast<int32_t>(_horsesDataManager->horsesInStable.size());
  // Tested while still signed, since LoadPlayerHorseData casts the index to size_t and uses it
  // unchecked. An empty stable fails for any index.
  if (_playerHorseIndex < 0 || _playerHorseIndex >= stableHorses) {
    AbandonSetUp("selectedHorseForRace " + std::to_string(_playerHorseIndex) +
                 " is not in the stable of " + std::to_string(stableHorses) + " horses");
    return false;
  }
  // FindRace goes first because it rejects a negative race, which makes the cast in the last test
  // sound. The race needs a path as well as its entry in the tier table.
  if (!FindRace(tier, race) || race >= static_cast<int32_t>(racePaths.size()) ||
      !racePaths[static_cast<size_t>(race)]) {
    AbandonSetUp("there is no race " + std::to_string(race) + " in tier " + std::to_string(tier));
    return false;
  }
  return true;
}

void RaceManager::AbandonSetUp(const std::string& problem) {
  engine::LogError("The race cannot start: " + problem + "; back to the derby");
  world().LoadScene(scene::kDerby);
}

void RaceManager::LoadAIHorseData() {
  const roster::HorseList& horses = _horsesDataManager->raceHorses;
  racerAIHorseData.clear();
  // Stops at the shorter of the two lists. A missing racer still gets its horse recorded, so entry
  // i of racerAIHorseData belongs to racerAI[i] throughout.
  for (size_t i = 0; i < racerAI.size() && i < horses.size(); ++i) {
    const roster::HorseData& horse = *horses[i];
    if (racerAI[i]) racerAI[i]->SetHorseStats(horse);
    racerAIHorseData.push_back(horse);
    if (i < aiHorseMaterial.size() && aiHorseMaterial[i])
      roster::DressHorseBody(*aiHorseMaterial[i], horse, _horsesDataManager->horseColours);
  }
}

void RaceManager::LoadPlayerHorseData() {
  playerHorsedata = *_horsesDataManager->horsesInStable[static_cast<size_t>(_playerHorseIndex)];
  racerPlayer->SetHorseStats(playerHorsedata);
  for (const auto* changer : {&playerMaterialChanger, &playerLeaderBoardMaterialChanger})
    if (*changer)
      roster::DressHorseBody(**changer, playerHorsedata, _horsesDataManager->horseColours);
}

// Scenery, introduction and music follow the race index alone; length and reward come from
// the tier's race.
void RaceManager::ShowCourse() {
  // Hides the whole list first, so whichever course the scene was saved with, just the chosen one
  // is left showing.
  for (const auto& course : raceCourses) SetShown(course, false);
  const auto index = static_cast<size_t>(_currentRace);
  if (index < raceCourses.size()) SetShown(raceCourses[index], true);
  if (index < raceCourseTimelines.size() && raceCourseTimelines[index])
    raceCourseTimelines[index]->Play();
}

void RaceManager::AssignPaths() {
  engine::Path& path = *racePaths[static_cast<size_t>(_currentRace)];
  for (const auto& racer : racerAI)
    if (racer) racer->SetPath(path);
  racerPlayer->SetPath(path);
}

void RaceManager::PlaceFinishLine() {
  engine::GameObject* line = finishLine.get();
  if (!line) return;
  const engine::Path& path = *racePaths[static_cast<size_t>(_currentRace)];
  // Race lengths are in metres and paths in path units: at 50 metres to a unit, a 1200 metre race
  // ends 24 units along.
  float distance = _currentRaceDistance / engine::kMetresPerPathUnit;
  if (distance > path.PathLength()) {
    engine::LogError("The track of race " + std::to_string(_currentRace) +
                     " is shorter than the race; the finish stands at its end");
    distance = path.PathLength();
  }
  line->localPosition = path.EvaluatePosition(distance);
  line->localRotation = path.EvaluateOrientation(distance);
  line->SetActive(true);
}

void RaceManager::FixedUpdate() {
  const auto dt = static_cast<float>(engine::Clock::kFixedDeltaTime);
  // Once the start speed is set the meter stands still, but the read-outs below go on being
  // refreshed.
  if (!_startingSpeedSet) {
    if (_startingSpeedUp)
      IncreaseStartupSpeed(dt);
    else
      DecreaseStartupSpeed(dt);
    if (startupSlider) startupSlider->SetValue(_playerStartupSpeed);
  }
  RefreshDisplay();
}

// In the first race the scene freezes here until the start is pressed; the rest of this step
// still runs, so the start speed is at least the freeze speed.
void RaceManager::IncreaseStartupSpeed(float dt) {
  // Tested before the increase, so the step that finds the meter at 20 stops the clock and then
  // still adds its own share.
  if (!progress::IsSet(world().prefs(), progress::kFirstPlay) &&
      _playerStartupSpeed >= kFirstRaceFreezeSpeed)
    SetTimeScale(0);
  // The limit is tested before adding, so the meter can pass it by less than one step: with a
  // maximum of 30 and steps of 0.2, 29.9 becomes 30.1, and the next step only turns the meter
  // round.
  if (_playerStartupSpeed < maxStartingSpeed)
    _playerStartupSpeed += startupMeterSpeed * dt;
  else
    _startingSpeedUp = false;
}

void RaceManager::DecreaseStartupSpeed(float dt) {
  // The mirror of the rise: it may dip under the minimum by less than one step, then spends a step
  // turning.
  if (_playerStartupSpeed > minStartingSpeed)
    _playerStartupSpeed -= startupMeterSpeed * dt;
  else
    _startingSpeedUp = true;
}

void RaceManager::RefreshDisplay() {
  const Racer* player = racerPlayer.get();
  if (!player) return;
  for (const auto* slider : {&staminaSlider, &staminaSlider2})
    if (*slider) (*slider)->SetValue(player->GetStamina());
  _currentSpeed = player->racerDollyCart ? player->racerDollyCart->speed : 0;
  // The cast drops the fraction: a cart speed of 0.25 shows as 65.
  SetText(playerSpeedText, std::to_string(static_cast<int>(_currentSpeed * kSpeedReadoutScale)));
  SetText(playerPositionText, PlaceText(GetPlayerPosition()));
  SetText(remainingDistanceText, std::to_string(static_cast<int>(GetRemainingDistance())) + "m");
}

int RaceManager::GetPlayerPosition() const {
  // Holds the opponents' cart positions on the stack. Racers without a cart are skipped, so count,
  // and not the array's size, says how many entries are real; otherwise the zeros left over would
  // pass for horses at the start.
  std::array<float, kOpponentCount> positions{};
  size_t count = 0;
  for (const auto& racer : racerAI)
    if (count < positions.size() && racer && racer->racerDollyCart)
      positions[count++] = racer->racerDollyCart->position;
  const Racer* player = racerPlayer.get();
  const float own = player && player->racerDollyCart ? player->racerDollyCart->position : 0;
  return OpponentsAhead(own, std::span<const float>(positions.data(), count));
}

// Not clamped: it goes negative past the line.
float RaceManager::GetRemainingDistance() const {
  const Racer* player = racerPlayer.get();
  const float position = player && player->racerDollyCart ? player->racerDollyCart->position : 0;
  return _currentRaceDistance - engine::kMetresPerPathUnit * position;
}

// Ends the meter and starts the race. The time scale goes back to 1 first, as the first race may
// be frozen at 0, and the player is given the start speed before StartRace is called.
void RaceManager::PlayerStartingSpeedSet() {
  SetTimeScale(1);
  _startingSpeedSet = true;
  if (!racerPlayer) return;
  racerPlayer->SetStartingSpeed(_playerStartupSpeed);
  if (playerAnimator) playerAnimator->SetBool("running", true);
  SetShown(raceControls, true);
  SetShown(startupSlider, false);
  SetShown(startRaceButton, false);
  racerPlayer->StartRace();
  // The opponents start in the same call as the player, so nobody gains a step.
  for (const auto& racer : racerAI)
    if (racer) racer->StartRace();
  StopIntroduction();
  sound::SoundEffects::PlayEffect(sound::SoundEffect::RaceStartBell);
}

void RaceManager::StopIntroduction() {
  const auto index = static_cast<size_t>(_currentRace);
  if (index >= raceCourseTimelines.size() || !raceCourseTimelines[index]) return;
  if (auto* director = raceCourseTimelines[index]->playableDirector.get()) director->Stop();
}

void RaceManager::SprintState(bool state) {
  if (racerPlayer) racerPlayer->SprintState(state);
  // Plays on the press and not on the release, though both come through here.
  if (state) sound::SoundEffects::PlayEffect(sound::SoundEffect::Sprint);
  SetShown(staminaSlider2, state);
}

void RaceManager::MoveLeft(bool state) {
  if (racerPlayer) racerPlayer->MoveLeft(state);
}

void RaceManager::MoveRight(bool state) {
  if (racerPlayer) racerPlayer->MoveRight(state);
}

void RaceManager::LookBack(bool state) {
  if (racerPlayer) racerPlayer->LookBack(state);
}

void RaceManager::SlowDown(bool state) {
  if (racerPlayer) racerPlayer->SlowDown(state);
}

// The race goes on at a hundredth of its pace behind the panel.
void RaceManager::Pause() {
  Ads();
  SetTimeScale(kPausedTimeScale);
  SetShown(pausePanel, true);
}

void RaceManager::Resume() {
  SetTimeScale(1);
  SetShown(pausePanel, false);
}

void RaceManager::SetTimeScale(double scale) {
  // The first-race freeze uses 0, the pause 0.01 and normal running 1. The scale belongs to the
  // world's clock, so it reaches beyond the racers.
  world().clock().timeScale = scale;
}

void RaceManager::FirstRaceTutComplete() {
  engine::Prefs& prefs = world().prefs();
  if (!progress::IsSet(prefs, progress::kFirstPlay)) progress::SetFlag(prefs, progress::kFirstPlay);
}

const derby::Race* RaceManager::FindRace(int32_t tier, int32_t race) const {
  // Negative indices are turned away before the casts. The result points into tiers, so it must
  // not be kept across a change to that list.
  if (tier < 0 || static_cast<size_t>(tier) >= tiers.size() || race < 0) return nullptr;
  const auto& races = tiers[static_cast<size_t>(tier)].races;
  return static_cast<size_t>(race) < races.size() ? &races[static_cast<size_t>(race)] : nullptr;
}

// Any failure, a missing player or a missing track included, is the one error line.
void RaceManager::ChangeMusic(int track) {
  frontend::BGMController* player = frontend::BGMController::Instance();
  // The track is checked against the clips here, before ChangeTrack is asked for it.
  if (!player || track < 0 || static_cast<size_t>(track) >= player->clips.size() ||
      !player->audioSource) {
    engine::LogError("BGM not found");
    return;
  }
  player->ChangeTrack(track);
}

}  // namespace furlong::race
