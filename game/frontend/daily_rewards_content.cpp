#include "game/frontend/daily_rewards_content.h"

#include <limits>

#include "game/content_json.h"

namespace furlong::frontend {
namespace {

constexpr size_t kUnlimited = std::numeric_limits<size_t>::max();

std::vector<engine::sdk::DailyPrize> ReadDays(const ContentEntry& root) {
  std::vector<engine::sdk::DailyPrize> days;
  root.List("days", kCalendarDays, kCalendarDays);
  for (size_t i = 0; i < kCalendarDays; ++i) {
    const ContentEntry day = root.Element("days", i);
    day.Expect({"unit", "amount"});
    days.push_back({day.Text("unit"), day.Whole("amount")});
  }
  return days;
}

std::vector<WheelCounter> ReadCounters(const ContentEntry& wheel) {
  std::vector<WheelCounter> counters;
  const size_t count = wheel.List("counters", 1, kUnlimited).size();
  for (size_t i = 0; i < count; ++i) {
    const ContentEntry counter = wheel.Element("counters", i);
    counter.Expect({"name", "sprite", "color"});
    counters.push_back({counter.Text("name"), counter.Text("sprite"), counter.Colour("color")});
  }
  return counters;
}

WheelItem ReadItem(const ContentEntry& entry, const std::vector<WheelCounter>& counters) {
  entry.Expect({"type", "value", "dropChance"});
  WheelItem item;
  item.itemType = entry.Whole("type");
  if (item.itemType < 1 || static_cast<size_t>(item.itemType) > counters.size())
    entry.Fail("type", "must name one of the counters, from 1");
  item.itemValue = entry.Whole("value");
  if (item.itemValue == 0) entry.Fail("value", "must be above 0");
  item.dropChance = entry.NotNegative("dropChance");
  const WheelCounter& counter = counters[static_cast<size_t>(item.itemType - 1)];
  item.itemSprite = counter.sprite;
  item.affix = " " + counter.name;
  return item;
}

}  // namespace

DailyRewardsContent LoadDailyRewardsContent(const std::filesystem::path& contentFolder) {
  const auto file = contentFolder / "daily_rewards.json";
  const nlohmann::json json = ReadContentObject(file);
  const ContentEntry root(file, json, "");
  root.Expect({"days", "wheel"});
  DailyRewardsContent content;
  content.days = ReadDays(root);
  const ContentEntry wheel = root.Object("wheel");
  wheel.Expect({"counters", "items"});
  content.counters = ReadCounters(wheel);
  const size_t items = wheel.List("items", 2, kUnlimited).size();
  for (size_t i = 0; i < items; ++i)
    content.wheelItems.push_back(ReadItem(wheel.Element("items", i), content.counters));
  float chances = 0;
  for (const WheelItem& item : content.wheelItems) chances += item.dropChance;
  if (chances <= 0) wheel.Fail("items", "must give at least one item a drop chance above 0");
  return content;
}

}  // namespace furlong::frontend
