/*
 * Checks the prize wheel: how a random draw picks a section, and how a spin runs, stops and
 * reports what it won. Draw tests use a bare wheel made from a list of chances, while spin tests
 * build the panel from the shipped content. Random values are scripted, so the winning section is
 * known beforehand. A spin needs frames to advance; during it the button is disabled and further
 * calls to Spin are ignored.
 */
#include "game/frontend/wheel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/daily_rewards_content.h"
#include "scenes/prize_wheel_panel.h"
#include "scenes/ui_kit.h"
#include "tests/support/temp_folder.h"

namespace furlong::frontend {
namespace {

class PrizeWheelTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // The wheel as the rewards panel builds it from the shipped content.
  PrizeWheel& BuildShippedWheel() {
    // The builder runs when the scene is loaded below, and only then is the wheel pointer set.
    world.RegisterScene("Wheel", [this](engine::Scene& scene) {
      auto& parent = scenes::ui::Node(scene, nullptr, "parent", scenes::ui::Fill());
      wheel = &scenes::BuildPrizeWheel(scene, parent, content);
    });
    world.LoadScene("Wheel");
    world.Frame(kFrame);
    return *wheel;
  }

  // Sets nothing but the chances: no button, label or section object is linked. That is enough for
  // DrawItem and for a Spin that finds nothing to draw.
  PrizeWheel& WheelOfChances(std::vector<float> chances) {
    wheel = &world.CreateObject("wheel").AddComponent<PrizeWheel>();
    for (float chance : chances) {
      WheelItem item;
      item.dropChance = chance;
      wheel->items.push_back(item);
    }
    return *wheel;
  }

  // Steps frames until the spin has ended, for at most `seconds`.
  void FinishSpin(double seconds = 10) {
    // The limit of 10 seconds is about 600 frames of 1/60, so a spin that never ends fails the
    // caller's check instead of hanging the test.
    for (int frame = 0; wheel->spinning() && frame < seconds / kFrame; ++frame) world.Frame(kFrame);
  }

  // The object must exist and carry a Label, because both results are dereferenced unchecked.
  std::string Text(const std::string& name) {
    return world.FindObject(name)->GetComponent<engine::Label>()->text;
  }

  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  const DailyRewardsContent content = LoadDailyRewardsContent(ContentFolder());
  PrizeWheel* wheel = nullptr;
};

struct Draw {
  const char* name;
  float value;  // of the float draw over the sum of the chances, 4
  int section;
};

void PrintTo(const Draw& draw, std::ostream* out) {
  *out << draw.name;
}

class PrizeWheelDraw : public PrizeWheelTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(PrizeWheelDraw, PicksTheSectionWhoseShareOfTheChancesHoldsTheDraw) {
  // The negative chance counts as 0, so the sum is 4. Section 0 takes draws from 0 up to but not
  // including 1, and section 2 takes 1 to 4. Sections 1 and 3 have no share, so a draw of exactly
  // 1 skips to section 2 and the top value 4 stays there.
  WheelOfChances({1, 0, 3, -2});
  world.random().ScriptFloats({GetParam().value});
  EXPECT_EQ(wheel->DrawItem(), GetParam().section);
  EXPECT_EQ(world.random().ScriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Draws, PrizeWheelDraw,
                         ::testing::Values(Draw{"Bottom", 0, 0}, Draw{"InsideTheFirst", 0.99f, 0},
                                           Draw{"PastTheFirst", 1, 2}, Draw{"Top", 4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrizeWheelTest, ANoChanceWheelDrawsNothingAndDoesNotSpin) {
  WheelOfChances({0, 0});
  // -1 means no section, and Spin must then leave the wheel at rest.
  EXPECT_EQ(wheel->DrawItem(), -1);
  wheel->Spin();
  EXPECT_FALSE(wheel->spinning());
}

TEST_F(PrizeWheelTest, ASpinStopsOnTheDrawnSectionAndCountsWhatItWon) {
  BuildShippedWheel();
  // A draw just under the sum of the chances falls in the last section.
  float total = 0;
  for (const WheelItem& item : content.wheelItems) total += item.dropChance;
  world.random().ScriptFloats({total - 0.01f});
  const size_t last = content.wheelItems.size() - 1;
  const WheelItem& won = content.wheelItems[last];

  // One listener means that the Invoke below starts one spin; it also shows that the panel has
  // connected the button to the wheel.
  ASSERT_EQ(world.FindObject("spinButton")->GetComponent<engine::Button>()->onClick.ListenerCount(),
            1u);
  world.FindObject("spinButton")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(wheel->spinning());
  EXPECT_FALSE(wheel->spinButton->interactable);
  world.Frame(kFrame);
  wheel->Spin();  // ignored while it turns: no second draw is taken
  FinishSpin();
  ASSERT_FALSE(wheel->spinning());
  EXPECT_EQ(wheel->litSection(), static_cast<int>(last));
  EXPECT_TRUE(wheel->spinButton->interactable);
  EXPECT_EQ(Text("wheelOutputText"),
            "Would have won x" + std::to_string(won.itemValue) + won.affix);
  // The fallback of -1 comes back only if "cash" was never written, which a stored 0 would not
  // show.
  EXPECT_EQ(world.prefs().GetInt("cash", -1), -1) << "a practice spin pays nothing";
  // Type numbers start at 1 and label indices at 0, so type 1 is counted by the label with index
  // 0.
  const std::string counter =
      engine::Indexed("resourceTexts", static_cast<size_t>(won.itemType - 1));
  EXPECT_EQ(Text(counter), std::to_string(won.itemValue));
  // The lit frame sits on the section it stopped at.
  ASSERT_TRUE(wheel->items[last].itemObject);
  const auto& frame = wheel->selector->GetComponent<engine::UiRect>()->layout;
  const auto& section = wheel->items[last].itemObject->GetComponent<engine::UiRect>()->layout;
  EXPECT_EQ(frame.position.x, section.position.x);
  EXPECT_EQ(frame.position.y, section.position.y);
}

TEST_F(PrizeWheelTest, ASpinCutShortByHidingTheWheelLetsItSpinAgain) {
  BuildShippedWheel();
  wheel->Spin();
  world.Frame(kFrame);
  // Hiding the wheel in mid-spin has to clear the spinning state and enable the button again.
  // Otherwise the wheel would come back locked, as Spin is ignored while it turns.
  wheel->gameObject().SetActive(false);
  wheel->gameObject().SetActive(true);
  EXPECT_FALSE(wheel->spinning());
  EXPECT_TRUE(wheel->spinButton->interactable);
  wheel->Spin();
  EXPECT_TRUE(wheel->spinning());
}

}  // namespace
}  // namespace furlong::frontend
