#pragma once

#include <optional>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sdk/daily_rewards.h"

namespace furlong::frontend {

// The game's side of the daily prizes: a badge while one waits, and the credit of each claimed
// prize to the preference store.
class RewardManager : public engine::Component {
 public:
  // Shown exactly while a prize is available.
  engine::Ref<engine::GameObject> DailyRewardCount;
  engine::Ref<engine::sdk::DailyRewards> dailyRewards;

  // The cached manager while it exists, else the first one among the loaded objects. A new
  // manager takes the cache only when it is empty.
  static RewardManager* Instance();

  // Credits day `day`'s prize by its unit, adds its amount to "MY_REWARD_KEY" and saves the
  // store at once.
  void OnClaimPrizeDailyRewards(int day);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static inline thread_local engine::Ref<RewardManager> _instance;

  std::optional<engine::sdk::ClaimSubscription> _subscription;
};

}  // namespace furlong::frontend
