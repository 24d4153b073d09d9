/*
 * Checks the text and slider values of a horse card, the tables that tie card widgets to scene
 * fields, and the price and level rules for upgrades. The first tests need no stable scene: they
 * call the rules directly or fill a card made of bare components. The table tests open the real
 * scene and compare each named object's component with the one its field holds. The rule tests
 * work through ordinary values first and then the ends of the 32-bit range.
 */
#include "game/stable/horse_card.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "game/stable/horse_card_fields.h"
#include "game/stable/upgrade_rules.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

struct LevelCase {
  int32_t level;
  const char* text;
};

class LevelTextTest : public ::testing::TestWithParam<LevelCase> {};

// Stored levels count from zero, so 9 reads as 10. From 10 upward the text is Max, however high
// the stored number is.
TEST_P(LevelTextTest, CountsFromOneAndReadsMaxAboveNine) {
  EXPECT_EQ(roster::LevelText(GetParam().level), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTextTest,
                         ::testing::Values(LevelCase{0, "Level : 1"}, LevelCase{9, "Level : 10"},
                                           LevelCase{10, "Level : Max"},
                                           LevelCase{25, "Level : Max"}));

TEST(HorseCardText, NamesGenderAndTheFourClasses) {
  EXPECT_EQ(roster::GenderText(true), "Male");
  EXPECT_EQ(roster::GenderText(false), "Female");
  EXPECT_EQ(ClassText(0), "Class D");
  EXPECT_EQ(ClassText(1), "Class C");
  EXPECT_EQ(ClassText(2), "Class B");
  EXPECT_EQ(ClassText(3), "Class A");
  // Classes outside 0 to 3 give no text at all, which lets the caller decide what to do with its
  // label.
  EXPECT_EQ(ClassText(4), std::nullopt);
  EXPECT_EQ(ClassText(-1), std::nullopt);
}

// Widgets on a bare object, as a view's card holds them.
class HorseCardFillTest : public ::testing::Test {
 protected:
  // All the widgets sit on one object, so each pointer must be kept from its own AddComponent
  // call; a lookup by type could not tell the five sliders apart.
  HorseCardFillTest() {
    for (auto* slider : {&card.speed, &card.acceleration, &card.stamina, &card.sprint, &card.jump})
      *slider = &owner->AddComponent<engine::Slider>();
    for (auto* label : {&card.name, &card.gender, &card.horseClass, &card.level})
      *label = &owner->AddComponent<engine::Label>();
  }
  // Members are built in this order and destroyed in reverse. The world takes its data folder from
  // this one and the owner object comes from the world, so the order must stay.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::GameObject* owner = &world.CreateObject("card");
  HorseCardWidgets card;
};

TEST_F(HorseCardFillTest, FillsTheSlidersInSkillOrderFromZeroToFifty) {
  // The five skills all differ, so two sliders filled in the wrong order would fail the test. The
  // stored level 4 must read as Level : 5.
  auto horse = HorseRecord("Ada Brook", {.isMale = true, .level = 4, .skills = {10, 5, 8, 7, 3}});
  horse.horseClass = 2;
  FillHorseCard(card, horse);
  const float expected[] = {10, 5, 8, 7, 3};
  const engine::Slider* sliders[] = {card.speed.get(), card.acceleration.get(), card.stamina.get(),
                                     card.sprint.get(), card.jump.get()};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(sliders[i]->value(), expected[i]);
    EXPECT_EQ(sliders[i]->minValue, 0);
    EXPECT_EQ(sliders[i]->maxValue, 50);
  }
  EXPECT_EQ(card.name->text, "Ada Brook");
  EXPECT_EQ(card.gender->text, "Male");
  EXPECT_EQ(card.horseClass->text, "Class B");
  EXPECT_EQ(card.level->text, "Level : 5");

  ResetHorseCardSliders(card);
  for (const auto* slider : sliders) EXPECT_EQ(slider->value(), 0);
}

TEST_F(HorseCardFillTest, AnUnknownClassLeavesTheClassLabelAsItWas) {
  card.horseClass->text = "Class C";
  auto horse = HorseRecord("Ada Brook", {.skills = {1, 1, 1, 1, 1}});
  horse.horseClass = 9;
  FillHorseCard(card, horse);
  EXPECT_EQ(card.horseClass->text, "Class C");
}

// Each card table names a widget after the field that the scene stores it in.
class HorseCardTablesTest : public StableSceneTest {
 protected:
  template <class T>
  void ExpectNamedAfterItsField(const CardField<T>& field) {
    // A null member marks a widget that this card does not have, so there is nothing to compare.
    if (!field.member) return;
    SCOPED_TRACE(field.objectName);
    const engine::GameObject* object = Object(field.objectName);
    ASSERT_NE(object, nullptr);
    // Follows the table's member pointer into the open stable, so the check uses the very field
    // that the game reads.
    const T* stored = ((*stable).*field.member).get();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(object->GetComponent<T>(), stored);
  }
};

TEST_F(HorseCardTablesTest, EveryWidgetOfTheSixCardsStandsInItsNamedField) {
  Open();
  for (const HorseCardFields* card :
       {&kStableCard, &kUpgradeCard, &kMarketCard, &kStallionCard, &kMareCard, &kFoalCard}) {
    for (const auto* slider :
         {&card->speed, &card->acceleration, &card->stamina, &card->sprint, &card->jump})
      ExpectNamedAfterItsField(*slider);
    for (const auto* label : {&card->name, &card->gender, &card->horseClass, &card->level})
      ExpectNamedAfterItsField(*label);
  }
  // Pins the two cards that leave out the gender label on purpose; otherwise the null check above
  // would skip a missing entry without notice.
  EXPECT_EQ(kStallionCard.gender.member, nullptr);
  EXPECT_EQ(kMareCard.gender.member, nullptr);
}

TEST(UpgradeRules, CostsAndSellingPriceOfTheExampleHorse) {
  std::array<int32_t, 5> costs{};
  const float skills[] = {10, 5, 8, 7, 3};
  // The price is 100 times the truncated skill plus one: 10 gives 1100 and 3 gives 400. The five
  // costs add up to 3800, and the horse sells for half, 1900.
  for (size_t i = 0; i < 5; ++i) costs[i] = GetPrice(TruncatedSkill(skills[i]));
  EXPECT_EQ(costs, (std::array<int32_t, 5>{1100, 600, 900, 800, 400}));
  EXPECT_EQ(SellingPrice(costs), 1900);
  EXPECT_EQ(GetPrice(TruncatedSkill(12.9f)), 1300);
  EXPECT_EQ(SellingPrice({100, 100, 100, 100, 101}), 250) << "halved, rounded down";
}

// A skill of 3e7 from a tampered file once priced its upgrade at -1294967196.
TEST(UpgradeRules, PricesOfHugeSkillsStopAtThe32BitRangeInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // 3e7 would give 3000000100, above the limit of 2147483647, so the price stops at the limit. The
  // selling price must hold too: half of five such costs is still about 2.5 times the limit.
  EXPECT_EQ(GetPrice(TruncatedSkill(3e7f)), kMax);
  EXPECT_EQ(TruncatedSkill(3e12f), kMax);
  EXPECT_EQ(TruncatedSkill(-3e12f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(SellingPrice({kMax, kMax, kMax, kMax, kMax}), kMax);
}

// Level 9 may still rise and level 10 may not, in each of the four classes. A class outside 0 to 3
// counts as capped even at level 0, so such a horse can never be upgraded.
TEST(UpgradeRules, LevelCapByClass) {
  roster::HorseData horse;
  for (const int32_t horseClass : {0, 1, 2, 3}) {
    horse.horseClass = horseClass;
    horse.level = 9;
    EXPECT_FALSE(IsAtLevelCap(horse));
    horse.level = 10;
    EXPECT_TRUE(IsAtLevelCap(horse));
  }
  horse.level = 0;
  horse.horseClass = 4;
  EXPECT_TRUE(IsAtLevelCap(horse));
  horse.horseClass = -1;
  EXPECT_TRUE(IsAtLevelCap(horse));
}

}  // namespace
}  // namespace furlong::stable
