/*
 * Credits claimed daily rewards to the player's prefs and shows a marker while rewards are
 * available. It listens for claims only while enabled; each claim looks up the day's prize,
 * credits the matching currency if there is one, adds to a running total and saves. A single
 * shared instance is kept for other code to reach.
 */
#include "game/frontend/reward_manager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"

namespace furlong::frontend {
namespace {

// The key a prize unit credits; none for "Stars" and for units the game does not know.
const progress::PrefKey* CreditedKey(std::string_view unit) {
  // "Coins x2" goes to the same key as "Coins", and its amount is credited as given, with no
  // doubling here.
  if (unit == "Coins" || unit == "Coins x2") return &progress::kCash;
  if (unit == "Gems") return &progress::kGems;
  return nullptr;
}

// Sums past the 32-bit range stop at its ends instead of wrapping.
int32_t Sum(int32_t value, int32_t amount) {
  using Limits = std::numeric_limits<int32_t>;
  // Widening before the addition matters: 2147483647 + 1 would overflow as 32-bit integers, but
  // here it is clamped to 2147483647.
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{value} + amount, Limits::min(), Limits::max()));
}

}  // namespace

RewardManager* RewardManager::Instance() {
  if (RewardManager* cached = _instance.get()) return cached;
  engine::World* world = engine::World::Current();
  // Searches the current world when nothing is cached. The result can still be null, so callers
  // must check it.
  _instance = world ? world->FindObjectOfType<RewardManager>() : nullptr;
  return _instance.get();
}

void RewardManager::Awake() {
  // The first instance to register stays; a later one does not replace it.
  if (!_instance) _instance = this;
}

void RewardManager::OnEnable() {
  if (!dailyRewards) return;
  // The handler captures this, so the subscription is kept for OnDisable to end.
  _subscription = dailyRewards->SubscribeClaim([this](int day) { OnClaimPrizeDailyRewards(day); });
}

void RewardManager::OnDisable() {
  if (_subscription && dailyRewards) dailyRewards->UnsubscribeClaim(*_subscription);
  _subscription.reset();
}

void RewardManager::Update() {
  if (DailyRewardCount && dailyRewards)
    DailyRewardCount->SetActive(dailyRewards->GetAvailableRewards() != 0);
}

void RewardManager::OnClaimPrizeDailyRewards(int day) {
  if (!dailyRewards) return;
  const engine::sdk::DailyPrize prize = dailyRewards->GetReward(day);
  engine::Log("Daily reward: " + prize.unit + " " + std::to_string(prize.reward));
  engine::Prefs& prefs = world().prefs();
  const int32_t claimedSoFar = progress::Read(prefs, progress::kMyRewardKey);
  if (const progress::PrefKey* key = CreditedKey(prize.unit))
    progress::Write(prefs, *key, Sum(progress::Read(prefs, *key), prize.reward));
  // The total grows for every unit, even one with no key: 100 coins and then 5 stars add 105.
  progress::Write(prefs, progress::kMyRewardKey, Sum(claimedSoFar, prize.reward));
  prefs.Save();
}

}  // namespace furlong::frontend
