#pragma once

#include <array>
#include <string_view>

#include "game/race/race_content.h"
#include "game/race/race_pilot.h"

namespace balance {

// The three players the lab rides as. Every style takes the doubled reward.
enum class RidingStyle { kNewcomer, kCasual, kGood };

inline constexpr std::array<RidingStyle, 3> kAllStyles{RidingStyle::kNewcomer, RidingStyle::kCasual,
                                                       RidingStyle::kGood};

std::string_view NameOf(RidingStyle style);

// A newcomer starts a quarter of the way up the meter and never sprints or steers; a casual
// player starts half way up and sprints once, for the line; a good player starts at the peak,
// sprints whenever the way ahead is clear and steers round the horse ahead.
furlong::race::PilotPlan PlanOf(RidingStyle style, const furlong::race::StartupMeterTuning& meter);

}  // namespace balance
