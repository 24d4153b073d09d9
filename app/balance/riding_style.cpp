/*
 * Maps each riding style to its report name and to the plan a race pilot follows. PlanOf places
 * the start speed within the meter's own range, so the plans follow the tuning when it changes.
 */
#include "app/balance/riding_style.h"

namespace balance {
namespace {

// How far up its range the meter is when the start is pressed.
float MeterAt(const furlong::race::StartupMeterTuning& meter, float share) {
  // A range of 10 to 20 at a share of 0.25 gives 12.5.
  return meter.minStartingSpeed + (meter.maxStartingSpeed - meter.minStartingSpeed) * share;
}

}  // namespace

std::string_view NameOf(RidingStyle style) {
  switch (style) {
    case RidingStyle::kNewcomer:
      return "newcomer";
    case RidingStyle::kCasual:
      return "casual";
    case RidingStyle::kGood:
      return "good";
  }
  // Reached only by a value outside the enum; PlanOf then returns a default plan.
  return "";
}

furlong::race::PilotPlan PlanOf(RidingStyle style, const furlong::race::StartupMeterTuning& meter) {
  using furlong::race::RewardClaim;
  switch (style) {
    case RidingStyle::kNewcomer:
      return {.startSpeed = MeterAt(meter, 0.25f),
              .claim = RewardClaim::kDouble,
              .startsOnTheWayDown = true};
    case RidingStyle::kCasual:
      return {.startSpeed = MeterAt(meter, 0.5f),
              .sprintsOnceForTheLine = true,
              .claim = RewardClaim::kDouble,
              .startsOnTheWayDown = true};
    case RidingStyle::kGood:
      // A share of 1 is the top of the range.
      return {.startSpeed = MeterAt(meter, 1),
              .sprints = true,
              .steers = true,
              .claim = RewardClaim::kDouble};
  }
  return {};
}

}  // namespace balance
