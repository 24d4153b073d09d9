/*
 * Checks how a wheel item's value is added to the text label that counts the item's type. Each
 * table row holds the label texts before, one item and the label texts after. The test builds the
 * labels in a fresh world, hands the item to the tracker and compares the whole list, so a change
 * to the wrong label fails too.
 */
#include "game/frontend/resource_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace furlong::frontend {
namespace {

struct Addition {
  const char* name;
  std::vector<std::string> before;  // label i counts item type i + 1
  int32_t itemType;
  int32_t itemValue;
  std::vector<std::string> after;
};

void PrintTo(const Addition& addition, std::ostream* out) {
  *out << addition.name;
}

class ResourceTrackerTest : public ::testing::TestWithParam<Addition> {
 protected:
  testing_support::TempFolder folder;
  // Built from the folder's path, so the folder must stay declared above the world.
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
};

TEST_P(ResourceTrackerTest, AddsTheValueToTheLabelOfTheItemsType) {
  auto& tracker = world.CreateObject("tracker").AddComponent<ResourceTracker>();
  std::vector<engine::Label*> labels;
  for (const std::string& text : GetParam().before) {
    auto& label = world.CreateObject("counter").AddComponent<engine::Label>();
    label.text = text;
    // The order of these calls ties label 0 to type 1, label 1 to type 2.
    tracker.resourceTexts.emplace_back(label);
    labels.push_back(&label);
  }
  WheelItem item;
  item.itemType = GetParam().itemType;
  item.itemValue = GetParam().itemValue;
  tracker.AddResources(item);
  std::vector<std::string> after;
  for (const auto* label : labels) after.push_back(label->text);
  EXPECT_EQ(after, GetParam().after);
}

// Text that is not wholly a number counts as 0, so "12 coins" plus 5 gives "5", not "17". With two
// labels, types 0 and 3 change nothing. 2147483600 + 100 would pass the int32_t maximum, so that
// label stops at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Labels, ResourceTrackerTest,
    ::testing::Values(Addition{"ANumber", {"12", "3"}, 1, 5, {"17", "3"}},
                      Addition{"TheSecondType", {"12", "3"}, 2, 5, {"12", "8"}},
                      Addition{"ANonNumberCountsAsZero", {"abc", "3"}, 1, 5, {"5", "3"}},
                      Addition{"AnEmptyLabelCountsAsZero", {"", "3"}, 1, 4, {"4", "3"}},
                      Addition{"NumberWithTrailingText", {"12 coins", "3"}, 1, 5, {"5", "3"}},
                      Addition{"ANegativeNumber", {"-3", "3"}, 1, 5, {"2", "3"}},
                      Addition{"ATypeWithoutALabel", {"12", "3"}, 3, 5, {"12", "3"}},
                      Addition{"TypeZero", {"12", "3"}, 0, 5, {"12", "3"}},
                      Addition{
                          "TheTopOfTheRange", {"2147483600", "3"}, 1, 100, {"2147483647", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace furlong::frontend
