/*
 * Reads daily_rewards.json into the calendar's prizes and the prize wheel's counters and sections.
 * Each reader first states which members its object may hold and then reads them. Counters have to
 * be read before items, because an item takes its sprite and its affix from the counter its type
 * names. The first fault throws, so a caller gets complete content or none.
 */
#include "game/frontend/daily_rewards_content.h"

#include "game/content_json.h"

namespace furlong::frontend {
namespace {

engine::sdk::DailyPrize ReadDay(const ContentEntry& entry) {
  entry.Expect({"unit", "amount"});
  return {entry.Member("unit").Text(), entry.Member("amount").Whole()};
}

WheelCounter ReadCounter(const ContentEntry& entry) {
  entry.Expect({"name", "sprite", "color"});
  return {entry.Member("name").Text(), entry.Member("sprite").Text(),
          entry.Member("color").Colour()};
}

WheelItem ReadItem(const ContentEntry& entry, const std::vector<WheelCounter>& counters) {
  entry.Expect({"type", "value", "dropChance"});
  WheelItem item;
  const ContentEntry type = entry.Member("type");
  item.itemType = type.Whole();
  // Types count from 1: with 3 counters, types 1 to 3 pass and 4 fails. Testing the lower bound
  // first keeps a negative type out of the unsigned cast, and the index type - 1 below relies on
  // both tests.
  if (item.itemType < 1 || static_cast<size_t>(item.itemType) > counters.size())
    type.Fail("must name one of the counters, from 1");
  const ContentEntry value = entry.Member("value");
  item.itemValue = value.Whole();
  if (item.itemValue == 0) value.Fail("must be above 0");
  item.dropChance = static_cast<float>(entry.Member("dropChance").Number(kFromZero));
  const WheelCounter& counter = counters[static_cast<size_t>(item.itemType - 1)];
  item.itemSprite = counter.sprite;
  item.affix = " " + counter.name;
  return item;
}

}  // namespace

DailyRewardsContent LoadDailyRewardsContent(const std::filesystem::path& contentFolder) {
  const ContentFile file(contentFolder / "daily_rewards.json");
  const ContentEntry root = file.Root();
  root.Expect({"days", "wheel"});
  DailyRewardsContent content;
  content.days = root.Member("days").Elements(ReadDay, kCalendarDays, kCalendarDays);
  const ContentEntry wheel = root.Member("wheel");
  wheel.Expect({"counters", "items"});
  content.counters = wheel.Member("counters").Elements(ReadCounter, 1);
  const ContentEntry items = wheel.Member("items");
  // The lambda passes the counters already stored in content, and a wheel needs at least 2 items.
  content.wheelItems = items.Elements(
      [&](const ContentEntry& entry) { return ReadItem(entry, content.counters); }, 2);
  float chances = 0;
  for (const WheelItem& item : content.wheelItems) chances += item.dropChance;
  // Single items may have a chance of 0, but not all of them: 0, 0 and 0.5 pass, while 0 and 0
  // fail. The sum need not reach any fixed total.
  if (chances <= 0) items.Fail("must give at least one item a drop chance above 0");
  return content;
}

}  // namespace furlong::frontend
