/*
 * Lays out prize sections in a ring with a spin button in the middle and a row of counters below,
 * and joins them to one PrizeWheel component. An item, its place on the ring and its scene object
 * go by the same index, and the item's type picks the counter whose name and colour the section
 * takes. When a spin ends, a listener passes the won items to the ResourceTracker, which sits on
 * the same object as the PrizeWheel.
 */
#include "scenes/prize_wheel_panel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/frontend/resource_tracker.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using furlong::frontend::DailyRewardsContent;
using furlong::frontend::PrizeWheel;
using furlong::frontend::ResourceTracker;
using furlong::frontend::WheelResults;
using namespace ui;

constexpr float kWidth = 390;
constexpr float kCentreY = 205;
constexpr float kRadius = 112;
constexpr float kSection = 66;

// Section i of n sits on the ring, the first at the top, going clockwise. The layout's
// position is the section's centre, so the lit frame takes a section's place by its position.
engine::RectLayout SectionLayout(size_t index, size_t count, float size) {
  // With eight sections, index 2 gives a quarter turn: sine 1, cosine 0, so the centre is (195 +
  // 112, 205) = (307, 205). Index 0 gives (195, 93). The cosine is subtracted because y grows
  // downwards.
  const float angle =
      2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
  return {{0, 0},
          {0, 0},
          {0.5f, 0.5f},
          {kWidth / 2 + kRadius * std::sin(angle), kCentreY - kRadius * std::cos(angle)},
          {size, size}};
}

void BuildSections(engine::Scene& scene, engine::GameObject& wheel, PrizeWheel& spinner,
                   const DailyRewardsContent& content) {
  const size_t count = content.wheelItems.size();
  // Made before the sections so that it lies behind them. At 80 against their 66, it shows 7 units
  // on each side of the section it stands on, at first section 0.
  spinner.selector = &Panel(scene, &wheel, "wheelSelector", SectionLayout(0, count, kSection + 14),
                            theme::kPointer, false);
  spinner.items = content.wheelItems;
  for (size_t i = 0; i < spinner.items.size(); ++i) {
    auto& item = spinner.items[i];
    // Item types count from 1, so type 1 takes counters[0]. A type must lie between 1 and the
    // number of counters, as nothing here checks it.
    const auto& counter = content.counters[static_cast<size_t>(item.itemType - 1)];
    auto& section = Panel(scene, &wheel, Indexed("itemObjects", i),
                          SectionLayout(i, count, kSection), counter.color, false);
    section.GetComponent<engine::Image>()->texture = item.itemSprite;
    Text(scene, &section, Indexed("sectionValue", i), TopLeft(0, 8, kSection, 32),
         item.prefix + std::to_string(item.itemValue), 22);
    Text(scene, &section, Indexed("sectionKind", i), TopLeft(0, 38, kSection, 24), counter.name,
         15);
    item.itemObject = &section;
  }
}

ResourceTracker& BuildCounters(engine::Scene& scene, engine::GameObject& wheel,
                               const DailyRewardsContent& content) {
  auto& tracker = wheel.AddComponent<ResourceTracker>();
  // The counters share the 350 units left between two margins of 20. Five counters get 70 each:
  // box 1 starts at 94 and is 62 wide, which leaves 8 between boxes.
  const float width = (kWidth - 40) / static_cast<float>(content.counters.size());
  for (size_t i = 0; i < content.counters.size(); ++i) {
    const float x = 20 + width * static_cast<float>(i);
    auto& box = Panel(scene, &wheel, Indexed("counterBox", i), TopLeft(x + 4, 400, width - 8, 74),
                      theme::kCounterBack, false);
    Text(scene, &box, Indexed("counterName", i), TopLeft(0, 4, width - 8, 28),
         content.counters[i].name, 20);
    // Appended in the counters' order, so that text i belongs to counter i.
    tracker.resourceTexts.emplace_back(&Text(scene, &box, Indexed("resourceTexts", i),
                                             TopLeft(0, 32, width - 8, 38), "0", 30,
                                             theme::kAccent));
  }
  return tracker;
}

}  // namespace

PrizeWheel& BuildPrizeWheel(engine::Scene& scene, engine::GameObject& parent,
                            const DailyRewardsContent& content) {
  auto& wheel =
      Panel(scene, &parent, "prizeWheel", TopLeft(760, 90, kWidth, 490), theme::kWheelBack, false);
  auto& spinner = wheel.AddComponent<PrizeWheel>();
  Text(scene, &wheel, "prizeWheelTitle", TopLeft(0, 0, kWidth, 40), "Practice Wheel", 26,
       theme::kLightText);
  BuildSections(scene, wheel, spinner, content);
  auto& spin =
      ColouredButton(scene, &wheel, "spinButton", TopLeft(kWidth / 2 - 48, kCentreY - 48, 96, 96),
                     "SPIN", theme::kPrimaryButton);
  spinner.spinButton = &spin;
  // A section's lower edge reaches 205 + 112 + 33 = 350 at most, so this text at 354 and the
  // counters from 400 to 474 stay clear of the sections.
  spinner.outputText = &Text(scene, &wheel, "wheelOutputText", TopLeft(0, 354, kWidth, 40),
                             "Free practice spins: nothing is paid", 20, theme::kLightText);
  auto& tracker = BuildCounters(scene, wheel, content);
  // The Ref is tested at each call, so results that come once the tracker is gone are dropped. An
  // item that appears twice in itemsWon is added twice.
  spinner.onSpinEnded.AddPersistentListener(
      [target = engine::Ref<ResourceTracker>(tracker)](const WheelResults& results) {
        if (!target) return;
        for (const auto& item : results.itemsWon) target->AddResources(item);
      });
  return spinner;
}

}  // namespace scenes
