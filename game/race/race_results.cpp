/*
 * Takes the player from the finish line to the derby scene. CalculateLeaderboardPosition fills the
 * board, saves the place and works out the reward, while RevealLeaderboard holds the finish camera
 * before showing the board. The leaderboard button first opens the rewards panel and, after a
 * claim, is bound to Next, which credits the coins and starts the routine that loads the derby.
 * _currentReward ties the steps together: RaceFinished sets it, a claim halves or doubles it, and
 * Next pays whatever it then holds.
 */
#include <string>

#include "engine/log.h"
#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/race/race_manager.h"
#include "game/race/race_standings.h"
#include "game/scene_names.h"
#include "game/sound/sound_effects.h"

namespace furlong::race {
namespace {

constexpr double kFinishCameraSeconds = 3;
constexpr double kLeaveSeconds = 2;
// Opponents' carts after the player's finish.
constexpr float kCrawlSpeedMultiplier = 100;
constexpr int kMenuTrack = 0;
constexpr int kLastStarPlace = 3;

}  // namespace

// Opponents' rows are refilled on every call, but the rest waits until the player has a place,
// since 0 means not yet across the line. Once the board is up the call stops early, which also
// keeps a claimed _currentReward from being worked out afresh.
void RaceManager::CalculateLeaderboardPosition() {
  FillOpponentRows();
  const Racer* player = racerPlayer.get();
  if (!player || player->GetRacerPosition() == 0) return;
  if (leaderBoardUI && leaderBoardUI->activeSelf()) return;
  for (const auto& highlight : positionHighlight) SetShown(highlight, false);
  // An opponent crossing before the leaderboard shows starts a reveal of its own beside the
  // first, which still shows the board on time.
  StartRoutine(RevealLeaderboard());
  ShowPlayerResult(player->GetRacerPosition());
  // Calls may repeat before the board shows. The rows and the reward can be redone without harm,
  // but the banner and its sound belong to the first pass alone.
  if (!_playerCrossed) ShowFinishBanner(player->GetRacerPosition());
  _playerCrossed = true;
}

// Places count from 1 and rows from 0, so place 3 fills row 2. An opponent still at place 0 is
// passed over, as it has no row yet. racerAI and racerAIHorseData are matched by index, so they
// must list the opponents in the same order.
void RaceManager::FillOpponentRows() {
  for (size_t i = 0; i < racerAI.size() && i < racerAIHorseData.size(); ++i) {
    const int position = racerAI[i] ? racerAI[i]->GetRacerPosition() : 0;
    if (position == 0) continue;
    engine::Log("racer position : " + std::to_string(position));
    const auto row = static_cast<size_t>(position - 1);
    if (row < leaderBoardData.size()) leaderBoardData[row] = racerAIHorseData[i];
    if (row < horseNames.size()) SetText(horseNames[row], racerAIHorseData[i].horseName);
  }
}

// Needs a place of at least 1, which the caller has checked.
void RaceManager::ShowPlayerResult(int position) {
  const auto row = static_cast<size_t>(position - 1);
  if (row < leaderBoardData.size()) leaderBoardData[row] = playerHorsedata;
  if (row < horseNames.size()) SetText(horseNames[row], playerHorsedata.horseName);
  if (row < positionHighlight.size()) SetShown(positionHighlight[row], true);
  SetRaceStatus(position);
  engine::Log("player position" + std::to_string(position));
  // Must be set before RaceFinished runs below, because the reward is worked out from it.
  _playerPosition = position;
  SetText(leaderboardPositionText, PlaceWithSuffix(position));
  Bind(nextLeaderboardButton, [this] { OpenRewardsPanel(); });
  RaceFinished();
}

void RaceManager::ShowFinishBanner(int position) {
  SetShown(raceDisplay, false);
  SetText(finishBannerText, FinishBannerText(position));
  SetShown(finishBanner, true);
  sound::SoundEffects::PlayEffect(sound::SoundEffect::Finish);
}

engine::Routine RaceManager::RevealLeaderboard() {
  SetShown(raceControls, false);
  SetShown(playerCams, false);
  // Every finish camera goes off first, so that just the current race's is left on; a race index
  // beyond the list leaves them all off.
  for (const auto& camera : finishCams) SetShown(camera, false);
  if (static_cast<size_t>(_currentRace) < finishCams.size())
    SetShown(finishCams[static_cast<size_t>(_currentRace)], true);
  co_await engine::WaitRealSeconds(kFinishCameraSeconds);
  // A later reveal finds the board shown by the first, and the player perhaps past it.
  if (leaderBoardUI && leaderBoardUI->activeSelf()) co_return;
  SetShown(finishBanner, false);
  SetShown(leaderBoardUI, true);
  if (_starsEarned) sound::SoundEffects::PlayEffect(sound::SoundEffect::StarEarned);
  SetShown(raceCompleteTut, !progress::IsSet(world().prefs(), progress::kFirstPlay));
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
  // A lower number is a better place: a stored 4 gives way to a 2, while a stored 1 stays. An
  // equal place writes nothing and earns no star sound.
  if (progress::Read(prefs, key) > position) {
    progress::Write(prefs, key, position);
    engine::Log(std::to_string(progress::Read(prefs, key)));
    // A better place among the first three is a star more than the race had.
    _starsEarned = position <= kLastStarPlace;
  }
  const int32_t best = prefs.GetInt(key.name, 0);
  for (const auto& star : stars) SetShown(star, false);
  engine::Log(std::to_string(best));
  // Lights the stars from index best - 1 to the end. With three stars, a best of 1 lights all
  // three, 2 lights the last two and 3 the last one; a best of 4 or more lights none.
  for (int32_t i = best; i <= static_cast<int32_t>(stars.size()); ++i) {
    engine::Log("i = " + std::to_string(i));
    if (i >= 1) SetShown(stars[static_cast<size_t>(i - 1)], true);
  }
}

void RaceManager::RaceFinished() {
  const derby::Race* race =
      FindRace(progress::Read(world().prefs(), progress::kCurrenTier), _currentRace);
  const int32_t base = race ? race->raceRewards : 0;
  // Starts from the race's base each time, not from the previous amount, so repeated calls do not
  // compound. A race that is not found has a base of 0 and so pays nothing for any place.
  _currentReward = RewardForPlace(base, _playerPosition);
  SetText(rewardText, std::to_string(_currentReward));
  SetText(rewardx2Text, std::to_string(2 * _currentReward));
  // Racer divides its cart speed by this multiplier, so opponents drop to a hundredth of their
  // speed without their own speed state changing.
  for (const auto& racer : racerAI)
    if (racer) racer->speedMultiplier = kCrawlSpeedMultiplier;
  Bind(claimSimpleButton, [this] { ClaimSimpleReward(); });
}

// Takes the next button away until ShowClaimedReward brings it back bound to Next, so the way on
// from this panel is through a claim.
void RaceManager::OpenRewardsPanel() {
  SetShown(horseImage, false);
  SetShown(rewardsUI, true);
  SetShown(rewardsOptionParent, true);
  SetShown(nextLeaderboardButton, false);
  SetShown(raceCompleteTut, false);
}

// The plain claim pays half the reward shown. The claimed amount sits in rewardClaimedParent,
// so both claims show it.
void RaceManager::ClaimSimpleReward() {
  // Changed in place, because Next pays from the same field. The division drops a remainder: 75
  // becomes 37.
  _currentReward = _currentReward / 2;
  SetShown(rewardClaimedParent, true);
  SetShown(claimDoubleButton, false);
  SetShown(rewardsOptionParent, false);
  SetText(calimedRewardText, std::to_string(_currentReward));
  ShowClaimedReward();
}

// The doubled amount stands whether or not an advertisement could be shown.
void RaceManager::DoubleReward() {
  // Gives the figure RaceFinished put in rewardx2Text, so a reward of 75 pays 150.
  _currentReward = 2 * _currentReward;
  SetText(rewardText, std::to_string(_currentReward));
  SetShown(rewardClaimedParent, true);
  SetShown(claimDoubleButton, false);
  SetShown(rewardsOptionParent, false);
  SetText(calimedRewardText, std::to_string(_currentReward));
  ShowClaimedReward();
  AdsRewarded();
}

void RaceManager::ShowClaimedReward() {
  Bind(nextLeaderboardButton, [this] { Next(); });
  SetShown(nextLeaderboardButton, true);
  SetShown(backToRaceSelectTut, !progress::IsSet(world().prefs(), progress::kFirstPlay));
}

// Pays once: a second press while the scene is already switching would pay twice and move the
// tutorial on by two steps.
void RaceManager::Next() {
  if (_leaving) return;
  _leaving = true;
  const engine::SaveScope save(world());
  engine::Prefs& prefs = world().prefs();
  progress::Credit(prefs, _currentReward);
  // Handles just the first mark not yet set, so one finished race moves the tutorial on by one
  // step at most.
  if (!progress::IsSet(prefs, progress::kFirstPlay)) {
    SetShown(backToRaceSelectTut, false);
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
  SetShown(loading, true);
  co_await engine::WaitSeconds(kLeaveSeconds);
  SetTimeScale(1);
  world().LoadScene(scene::kDerby);
  Ads();
}

}  // namespace furlong::race
