#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "app/balance/lab_content.h"
#include "app/balance/race_record.h"
#include "app/balance/riding_style.h"
#include "game/derby/derby_tier.h"

namespace balance {

struct CareerPlan {
  RidingStyle style = RidingStyle::kNewcomer;
  uint64_t seed = 1;
  int32_t raceCap = 0;
};

// "casual-3": the style and the seed.
std::string CareerName(const CareerPlan& plan);

// Where a career races next, as the derby offers it: the lowest open race not yet won and not
// passed over; when every such race is passed over, the lowest not yet won; when all are won,
// the highest open race. A race is open when it and its tier are unlocked.
struct RaceChoice {
  int32_t tier = 0;
  int32_t race = 0;
  auto operator<=>(const RaceChoice&) const = default;
};
RaceChoice ChooseRace(const std::vector<furlong::derby::DerbyTier>& refreshedTiers,
                      const std::set<RaceChoice>& passedOver);

// A race tried this many times running with no better place and the same horse is passed over
// until the horse gets better.
inline constexpr int32_t kFruitlessTries = 3;

// How many tiers are unlocked, counted from the lowest.
int32_t TiersOpen(const std::vector<furlong::derby::DerbyTier>& refreshedTiers);

// Plays a new save: the first stable visit, then race after race with a stable visit between
// (see StableKeeper), until every tier is open or raceCap races are run. Calls onRace after
// every race.
std::vector<RaceRecord> RunCareer(const CareerPlan& plan, const LabContent& content,
                                  const std::filesystem::path& workFolder,
                                  const std::function<void()>& onRace);

}  // namespace balance
