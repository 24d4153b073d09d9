#pragma once

#include "engine/scene.h"
#include "game/frontend/daily_rewards_content.h"
#include "game/frontend/wheel.h"

namespace scenes {

// The prize wheel inside `parent`: content's sections in a ring round the spin button, the
// lit-section frame behind them, the result text, and a counter per item type, which the
// wheel's results feed.
furlong::frontend::PrizeWheel& BuildPrizeWheel(
    engine::Scene& scene, engine::GameObject& parent,
    const furlong::frontend::DailyRewardsContent& content);

}  // namespace scenes
