#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdk/daily_rewards.h"
#include "engine/ui.h"
#include "game/frontend/wheel_item.h"

namespace furlong::frontend {

inline constexpr size_t kCalendarDays = 7;

// A kind of prize wheel item: what its counter is called and how its sections look.
struct WheelCounter {
  std::string name;
  std::string sprite;
  engine::Color color;
};

struct DailyRewardsContent {
  // One prize per calendar day, day 1 first.
  std::vector<engine::sdk::DailyPrize> days;
  // Counter i counts the wheel items of type i + 1.
  std::vector<WheelCounter> counters;
  // Sections in order round the wheel; their objects come with the scene.
  std::vector<WheelItem> wheelItems;
};

// daily_rewards.json: "days", exactly kCalendarDays prizes with a non-empty "unit" and a whole
// "amount"; "wheel" with "counters" (a "name", a "sprite" and a "color" #rrggbb each) and
// "items" (a "type" naming a counter from 1, a whole "value" above 0 and a "dropChance" from 0
// up). Throws std::runtime_error naming the file and the entry at the first fault.
DailyRewardsContent LoadDailyRewardsContent(const std::filesystem::path& contentFolder);

}  // namespace furlong::frontend
