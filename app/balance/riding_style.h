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

// A newcomer presses late, once the meter has passed its peak and fallen to a quarter of its
// range, and never sprints or steers; a casual player presses on the way down at half the range
// and sprints once, for the line; a good player presses at the peak, sprints whenever the way
// ahead is clear and steers round the horse ahead. So the first race's meter, which stands still
// on its way up, starts every style from where it stands.
furlong::race::PilotPlan PlanOf(RidingStyle style, const furlong::race::StartupMeterTuning& meter);

}  // namespace balance
