#pragma once

#include "engine/scene.h"
#include "engine/sdk/daily_rewards.h"
#include "engine/ui.h"

namespace scenes {

// The daily rewards, built hidden: the calendar of content's seven prizes with its claim
// button and countdown, the prize wheel beside it, and the RewardManager that credits claims.
// The opening button shows the panel and carries the manager's badge.
engine::sdk::DailyRewards& BuildDailyRewardsPanel(engine::Scene& scene, engine::Button& openButton);

}  // namespace scenes
