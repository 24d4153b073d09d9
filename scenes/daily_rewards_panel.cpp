/*
 * Builds the hidden daily rewards window: a calendar of prizes, a claim button with its countdown,
 * and the prize wheel. The content is loaded once and supplies both the calendar and the wheel.
 * The calendar component is created first with the day prizes, and BuildCalendar then adds one
 * card for each prize it holds. The RewardManager is given the calendar and the badge on the
 * opening button, and a press on that button shows the window.
 */
#include "scenes/daily_rewards_panel.h"

#include <string>

#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/daily_rewards_content.h"
#include "game/frontend/reward_manager.h"
#include "scenes/prize_wheel_panel.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::sdk::DailyPrize;
using engine::sdk::DailyRewardDay;
using engine::sdk::DailyRewards;
using furlong::frontend::RewardManager;
using namespace ui;

constexpr float kDayWidth = 160;
constexpr float kDayHeight = 170;
// A day's width of 160 and a gap of 16. Four days reach from 30 to 30 + 3 * 176 + 160 = 718, hence
// the width of 688 given to the title and the countdown.
constexpr float kDayStep = 176;
constexpr float kCalendarLeft = 30;
constexpr float kCalendarTop = 100;
constexpr size_t kDaysInFirstRow = 4;

// Four days in the first row and three in the second, where the last day, the week's big
// prize, takes two places.
engine::Rect DayPlace(size_t day, size_t dayCount) {
  // With seven days, day index 6 falls in the second row at column 2: x = 30 + 352 = 382 and y =
  // 100 + 190 = 290. Its width of 336 ends at 718, level with the first row.
  const size_t row = day < kDaysInFirstRow ? 0 : 1;
  const size_t column = row == 0 ? day : day - kDaysInFirstRow;
  const bool last = day + 1 == dayCount;
  return {kCalendarLeft + kDayStep * static_cast<float>(column),
          kCalendarTop + (kDayHeight + 20) * static_cast<float>(row),
          last ? kDayWidth + kDayStep : kDayWidth, kDayHeight};
}

DailyRewardDay BuildDay(engine::Scene& scene, engine::GameObject& card, size_t day, size_t dayCount,
                        const DailyPrize& prize) {
  // Children are drawn in the order they are made, so the calls below also decide what covers
  // what.
  const engine::Rect place = DayPlace(day, dayCount);
  DailyRewardDay view;
  // The frame lies behind the day's card and shows round it.
  view.readyMark = &Panel(scene, &card, Indexed("readyMarks", day),
                          TopLeft(place.x - 7, place.y - 7, place.width + 14, place.height + 14),
                          theme::kPointer, false);
  auto& box = Panel(scene, &card, Indexed("dayCards", day),
                    TopLeft(place.x, place.y, place.width, place.height),
                    day + 1 == dayCount ? theme::kBigDay : theme::kDay, false);
  // A doubled day says so in its title, and its amount is what it pays: "Coins x2" credits
  // its amount in coins as "Coins" does.
  const bool doubled = prize.unit == "Coins x2";
  Text(scene, &box, Indexed("dayTitle", day), TopLeft(0, 8, place.width, 30),
       "Day " + std::to_string(day + 1) + (doubled ? "  Double!" : ""), 24);
  Text(scene, &box, Indexed("dayAmount", day), TopLeft(0, 42, place.width, 50),
       std::to_string(prize.reward), 40, theme::kAccent);
  Text(scene, &box, Indexed("dayUnit", day), TopLeft(0, 92, place.width, 30),
       doubled ? "Coins" : prize.unit, 22);
  // The shade is made after the title, amount and unit, so it dims them, and before the state
  // text, which stays clear on top.
  view.claimedMark = &Panel(scene, &box, Indexed("claimedMarks", day),
                            TopLeft(0, 0, place.width, place.height), theme::kClaimedShade, false);
  view.state = &Text(scene, &box, Indexed("states", day), TopLeft(0, 128, place.width, 34), "", 22);
  return view;
}

void BuildCalendar(engine::Scene& scene, engine::GameObject& card, DailyRewards& calendar) {
  // The count comes from the calendar, which got its prizes when it was created. Cards are added
  // in day order, so a card's index is its day's index.
  const size_t dayCount = calendar.rewards().size();
  for (size_t day = 0; day < dayCount; ++day)
    calendar.dayCards.push_back(
        BuildDay(scene, card, day, dayCount, calendar.GetReward(static_cast<int>(day))));
  calendar.countdownText =
      &Text(scene, &card, "rewardCountdownText", TopLeft(kCalendarLeft, 476, 688, 40), "", 26);
  // The button is 280 wide and starts 204 in, which centres it under the 688-wide calendar.
  calendar.claimButton =
      &ColouredButton(scene, &card, "claimRewardButton", TopLeft(kCalendarLeft + 204, 524, 280, 64),
                      "Claim", theme::kSecondaryButton);
}

// A red dot with a 1 in the button's top-right corner.
engine::GameObject& BuildBadge(engine::Scene& scene, engine::Button& button) {
  // The badge is placed by its centre, 4 in from the corner both ways. At 30 across, it overhangs
  // the button by 11 at the top and right.
  const engine::RectLayout corner{{1, 0}, {1, 0}, {0.5f, 0.5f}, {-4, 4}, {30, 30}};
  auto& badge =
      Panel(scene, &button.gameObject(), "DailyRewardCount", corner, theme::kAlert, false);
  Text(scene, &badge, "DailyRewardCountText", Fill(), "1", 20, theme::kLightText);
  // Starts hidden. The RewardManager receives it as DailyRewardCount.
  badge.SetActive(false);
  return badge;
}

}  // namespace

DailyRewards& BuildDailyRewardsPanel(engine::Scene& scene, engine::Button& openButton) {
  const auto content = furlong::frontend::LoadDailyRewardsContent(furlong::ContentFolder());
  // The prizes and the data folder go into the constructor, so rewards() is already filled when
  // BuildCalendar asks for its size.
  auto& calendar = scene.CreateObject("dailyRewards")
                       .AddComponent<DailyRewards>(content.days, scene.world().dataFolder());
  auto& manager = scene.CreateObject("RewardManager").AddComponent<RewardManager>();
  manager.dailyRewards = &calendar;
  manager.DailyRewardCount = &BuildBadge(scene, openButton);

  auto& dimmer = Panel(scene, nullptr, "dailyRewardsPanel", Fill(), theme::kDimmer, true);
  auto& card =
      Panel(scene, &dimmer, "dailyRewardsCard", Centered(0, 0, 1180, 610), theme::kCard, true);
  Text(scene, &card, "dailyRewardsTitle", TopLeft(kCalendarLeft, 20, 688, 60), "Daily Rewards", 44);
  // Prizes in coins count up here as they are claimed.
  CoinBalance(scene, &card, "dailyRewardsCoins", TopLeft(760, 22, 220, 52));
  calendar.closeButton = &ColouredButton(scene, &card, "dailyRewardsCloseButton",
                                         TopLeft(1000, 20, 160, 56), "Close", theme::kPlainButton);
  BuildCalendar(scene, card, calendar);
  // The wheel shares the card, whose space to the right of 718 the calendar leaves free.
  BuildPrizeWheel(scene, card, content);
  // The calendar gets the dimmer and not the card, so that the background blocks the screen
  // exactly while the card shows.
  calendar.panel = &dimmer;
  dimmer.SetActive(false);
  // The Ref lets the button outlast the calendar: a press then finds nothing and returns.
  openButton.onClick.AddPersistentListener([target = engine::Ref<DailyRewards>(calendar)] {
    if (target) target->Show();
  });
  return calendar;
}

}  // namespace scenes
