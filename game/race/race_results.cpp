#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/race/race_manager.h"
#include "game/race/race_standings.h"
#include "game/scene_names.h"

namespace furlong::race {
namespace {

constexpr double kFinishCameraSeconds = 3;
constexpr double kLeaveSeconds = 2;
// Opponents' carts after the player's finish.
constexpr float kCrawlSpeedMultiplier = 100;
constexpr int kMenuTrack = 0;

}  // namespace

void RaceManager::CalculateLeaderboardPosition() {
  FillOpponentRows();
  const Racer* player = racerPlayer.get();
  if (!player || player->GetRacerPosition() == 0) return;
  if (leaderBoardUI && leaderBoardUI->activeSelf()) return;
  for (const auto& highlight : positionHighlight) Show(highlight, false);
  // An opponent crossing before the leaderboard shows starts its reveal over.
  if (_revealRoutine != 0) StopRoutine(_revealRoutine);
  _revealRoutine = StartRoutine(RevealLeaderboard());
  ShowPlayerResult(player->GetRacerPosition());
}

void RaceManager::FillOpponentRows() {
  for (size_t i = 0; i < racerAI.size() && i < racerAIHorseData.size(); ++i) {
    const int position = racerAI[i] ? racerAI[i]->GetRacerPosition() : 0;
    if (position == 0) continue;
    engine::Log("racer position : " + std::to_string(position));
    const auto row = static_cast<size_t>(position - 1);
    if (row < leaderBoardData.size()) leaderBoardData[row] = racerAIHorseData[i];
    if (row < horseNames.size()) Say(horseNames[row], racerAIHorseData[i].horseName);
  }
}

void RaceManager::ShowPlayerResult(int position) {
  const auto row = static_cast<size_t>(position - 1);
  if (row < leaderBoardData.size()) leaderBoardData[row] = playerHorsedata;
  if (row < horseNames.size()) Say(horseNames[row], playerHorsedata.horseName);
  if (row < positionHighlight.size()) Show(positionHighlight[row], true);
  SetRaceStatus(position);
  engine::Log("player position" + std::to_string(position));
  _playerPosition = position;
  Say(leaderboardPositionText, PlaceWithSuffix(position));
  if (nextLeaderboardButton)
    AssignButtonFunctionality(*nextLeaderboardButton, [this] { OpenRewardsPanel(); });
  RaceFinished();
}

engine::Routine RaceManager::RevealLeaderboard() {
  Show(raceControls, false);
  Show(playerCams, false);
  for (const auto& camera : finishCams) Show(camera, false);
  if (static_cast<size_t>(_currentRace) < finishCams.size())
    Show(finishCams[static_cast<size_t>(_currentRace)], true);
  co_await engine::WaitRealSeconds(kFinishCameraSeconds);
  Show(leaderBoardUI, true);
  Show(raceCompleteTut, !progress::IsSet(world().prefs(), progress::kFirstPlay));
}

// The stars always show the best place ever reached on this race.
void RaceManager::SetRaceStatus(int position) {
  engine::Prefs& prefs = world().prefs();
  const int32_t tier = progress::Read(prefs, progress::kCurrenTier);
  const int32_t race = progress::Read(prefs, progress::kCurrentRace);
  engine::Log("current Tier" + std::to_string(tier));
  engine::Log("current Race" + std::to_string(race));
  const derby::Race* current = FindRace(tier, race);
  if (!current) {
    engine::LogError("No race " + std::to_string(race) + " in tier " + std::to_string(tier) +
                     " to save the place under");
    return;
  }
  const progress::ComposedKey key =
      progress::RaceStatusKey(tiers[static_cast<size_t>(tier)].tierName, current->race);
  if (progress::Read(prefs, key) > position) {
    progress::Write(prefs, key, position);
    engine::Log(std::to_string(progress::Read(prefs, key)));
  }
  const int32_t best = prefs.GetInt(key.name, 0);
  for (const auto& star : stars) Show(star, false);
  engine::Log(std::to_string(best));
  for (int32_t i = best; i <= static_cast<int32_t>(stars.size()); ++i) {
    engine::Log("i = " + std::to_string(i));
    if (i >= 1) Show(stars[static_cast<size_t>(i - 1)], true);
  }
}

void RaceManager::RaceFinished() {
  const derby::Race* race =
      FindRace(progress::Read(world().prefs(), progress::kCurrenTier), _currentRace);
  const int32_t base = race ? race->raceRewards : 0;
  _currentReward = RewardForPlace(base, _playerPosition);
  Say(rewardText, std::to_string(_currentReward));
  Say(rewardx2Text, std::to_string(2 * _currentReward));
  for (const auto& racer : racerAI)
    if (racer) racer->speedMultiplier = kCrawlSpeedMultiplier;
  if (claimSimpleButton)
    AssignButtonFunctionality(*claimSimpleButton, [this] { ClaimSimpleReward(); });
}

void RaceManager::OpenRewardsPanel() {
  Show(horseImage, false);
  Show(rewardsUI, true);
  Show(rewardsOptionParent, true);
  if (nextLeaderboardButton) nextLeaderboardButton->gameObject().SetActive(false);
  Show(raceCompleteTut, false);
}

// The plain claim pays half the reward shown. The claimed amount sits in rewardClaimedParent,
// so both claims show it.
void RaceManager::ClaimSimpleReward() {
  _currentReward = _currentReward / 2;
  Show(rewardClaimedParent, true);
  if (claimDoubleButton) claimDoubleButton->gameObject().SetActive(false);
  Show(rewardsOptionParent, false);
  Say(calimedRewardText, std::to_string(_currentReward));
  ShowClaimedReward();
}

// The doubled amount stands whether or not an advertisement could be shown.
void RaceManager::DoubleReward() {
  _currentReward = 2 * _currentReward;
  Say(rewardText, std::to_string(_currentReward));
  Show(rewardClaimedParent, true);
  if (claimDoubleButton) claimDoubleButton->gameObject().SetActive(false);
  Show(rewardsOptionParent, false);
  Say(calimedRewardText, std::to_string(_currentReward));
  ShowClaimedReward();
  AdsRewarded();
}

void RaceManager::ShowClaimedReward() {
  if (nextLeaderboardButton) {
    AssignButtonFunctionality(*nextLeaderboardButton, [this] { Next(); });
    nextLeaderboardButton->gameObject().SetActive(true);
  }
  Show(backToRaceSelectTut, !progress::IsSet(world().prefs(), progress::kFirstPlay));
}

// Pays once: a second press while the scene is already switching would pay twice and move the
// tutorial on by two steps.
void RaceManager::Next() {
  if (_leaving) return;
  _leaving = true;
  engine::Prefs& prefs = world().prefs();
  progress::Credit(prefs, _currentReward);
  if (!progress::IsSet(prefs, progress::kFirstPlay)) {
    Show(backToRaceSelectTut, false);
    FirstRaceTutComplete();
  } else if (!progress::IsSet(prefs, progress::kSecondRaceComplete)) {
    progress::SetFlag(prefs, progress::kSecondRaceComplete);
  } else if (!progress::IsSet(prefs, progress::kThirdRaceComplete)) {
    progress::SetFlag(prefs, progress::kThirdRaceComplete);
  }
  StartRoutine(LeaveForDerby());
  ChangeMusic(kMenuTrack);
}

engine::Routine RaceManager::LeaveForDerby() {
  Show(loading, true);
  co_await engine::WaitSeconds(kLeaveSeconds);
  SetTimeScale(1);
  world().LoadScene(scene::kDerby);
  Ads();
}

}  // namespace furlong::race
