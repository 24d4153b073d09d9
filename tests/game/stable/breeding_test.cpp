#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/game/stable/pen_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

class BreedingTest : public PenSceneTest {
 protected:
  // Chooses the stallion and the mare in view and starts; a stud is hired first when asked.
  void Breed(bool withStud) {
    Click("breedHorseButton");
    if (withStud) Click("femaleHireStudButton");
    Click("selectMaleButton");
    Click("selectFemaleButton");
    Click("startBreedingButton");
  }
};

struct StudFeeCase {
  const char* name;
  int32_t coinsAboveFee;
  bool breeds;
};

class StudFeeTest : public BreedingTest, public ::testing::WithParamInterface<StudFeeCase> {};

// Unlike the stable's other purchases, a balance equal to the fee is refused.
TEST_P(StudFeeTest, NeedsMoreCoinsThanTheFee) {
  OwnStable({Mare("Clover Meadow", 4)});
  Open();
  const roster::HorseData stud = *manager->studHorses.front();
  const int32_t cash = stud.price + GetParam().coinsAboveFee;
  SetPref(kCash, cash);

  Breed(true);

  if (GetParam().breeds) {
    EXPECT_EQ(Pref(kCash), GetParam().coinsAboveFee);
    EXPECT_EQ(Text("coinsText"), std::to_string(GetParam().coinsAboveFee));
    EXPECT_EQ(Pref(kFirstBreeding), 1);
    EXPECT_TRUE(Sent("Breeding Success"));
    ASSERT_EQ(manager->foals.size(), 1u);
    EXPECT_TRUE(Shown("foalUIParent"));
    EXPECT_TRUE(Shown("horseBreedCutscene"));
    EXPECT_TRUE(Shown("loading"));
    EXPECT_EQ(engine::ActiveCamera(world)->gameObject().name, "horseBreedCutsceneCamera");
    EXPECT_EQ(CoatOf("timelineMaleHorse"), Coat(stud));
    EXPECT_EQ(CoatOf("timelineFemaleHorse"), Coat(Saved(1)));
    EXPECT_EQ(CoatOf("timelineFoal"), Coat(*manager->foals.front()));
    EXPECT_TRUE(Saved(1).isNursing);

    SkipCutscene();
    EXPECT_FALSE(Shown("horseBreedCutscene"));
    EXPECT_FALSE(Shown("SkipButton"));
    EXPECT_EQ(engine::ActiveCamera(world)->gameObject().name, "foalCamera");
    Click("matureFoalButton");
  } else {
    EXPECT_EQ(Pref(kCash), cash);
    EXPECT_TRUE(Shown("lowCashPanel"));
    EXPECT_TRUE(Sent("breeding Fail low cash"));
    EXPECT_FALSE(world.prefs().HasKey(kFirstBreeding.name));
    EXPECT_TRUE(manager->foals.empty());
    EXPECT_FALSE(HasFile(2));
    EXPECT_FALSE(Saved(1).isNursing);
    EXPECT_TRUE(Shown("breedHorseUIParent"));
    EXPECT_TRUE(Shown("startBreedingButton"));
    Click("lowCashPanelClose");
    EXPECT_FALSE(Shown("lowCashPanel"));
  }
}

INSTANTIATE_TEST_SUITE_P(Balance, StudFeeTest,
                         ::testing::Values(StudFeeCase{"EqualToTheFee", 0, false},
                                           StudFeeCase{"OneCoinAboveTheFee", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A roster that has given out every 32-bit id takes no foal: the mare stays as she was and the
// fee stays in the wallet.
TEST_F(BreedingTest, NoFoalOnceEveryHorseIdIsGivenOut) {
  OwnStable({Mare("Clover Meadow", 4)});
  Open();
  manager->ownedHorses.currentMaxID = std::numeric_limits<int32_t>::max();
  manager->UpdateOwnedHorsesFile();
  SetPref(kCash, 100000);

  Breed(true);

  EXPECT_EQ(Pref(kCash), 100000);
  EXPECT_TRUE(manager->foals.empty());
  EXPECT_FALSE(Saved(1).isNursing);
  EXPECT_FALSE(world.prefs().HasKey(kFirstBreeding.name));
  EXPECT_FALSE(Sent("Breeding Success"));
}

// The mare and the foal of the breeding cut-scene share its stage with the new-horse
// cut-scene's horse; they show only while their own cut-scene plays.
TEST_F(BreedingTest, TheBreedingCutsceneShowsItsFamilyAndEndsByItself) {
  SetPref(kCash, 100000);
  OwnStable({Mare("Clover Meadow")});
  Open();
  EXPECT_FALSE(Shown("timelineFemaleHorse"));

  Breed(true);
  EXPECT_TRUE(Shown("timelineMaleHorse"));
  EXPECT_TRUE(Shown("timelineFemaleHorse"));
  EXPECT_TRUE(Shown("timelineFoal"));
  Seconds(4.4);
  EXPECT_TRUE(Shown("horseBreedCutscene"));
  Seconds(0.2);

  EXPECT_FALSE(Shown("horseBreedCutscene"));
  EXPECT_FALSE(Shown("timelineFemaleHorse"));
  EXPECT_FALSE(Shown("timelineFoal"));
  EXPECT_FALSE(Shown("SkipButton"));
  Click("matureFoalButton");
  EXPECT_TRUE(Shown("newHorseCutscene"));
  EXPECT_FALSE(Shown("timelineFemaleHorse"));
  EXPECT_FALSE(Shown("timelineFoal"));
}

TEST_F(BreedingTest, AnOwnStallionBreedsFreeWithNoCutsceneAndNoFlag) {
  SetPref(kCash, 700);
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow")});
  Open();

  Breed(false);

  EXPECT_EQ(Pref(kCash), 700);
  EXPECT_FALSE(world.prefs().HasKey(kFirstBreeding.name));
  EXPECT_FALSE(Shown("horseBreedCutscene"));
  EXPECT_FALSE(Shown("studBreedingCostBox"));
  EXPECT_TRUE(Sent("Breeding Success"));
  EXPECT_TRUE(Shown("foalUIParent"));
  const roster::HorseData foal = Saved(3);
  EXPECT_TRUE(foal.isOwned);
  EXPECT_FALSE(foal.isAdult);
  EXPECT_EQ(foal.parentFemaleID, 2);
  EXPECT_EQ(foal.parentMaleID, 0);
  EXPECT_TRUE(Saved(2).isNursing);
}

// The new foal is the newest, so it is the last of the foal list, wherever the pen was before.
TEST_F(BreedingTest, TheFoalPenOpensOnTheNewFoalAndItsMotherLeavesTheMareSide) {
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow", 5), Mare("Ivy Lane", 8),
             Mare("Rosa Field", 2)},
            {{"Early Bird", 900, 3}});
  Open();

  Breed(false);

  ASSERT_EQ(manager->foals.size(), 2u);
  const roster::HorseData& foal = *manager->foals.back();
  EXPECT_EQ(foal.parentFemaleID, 2);
  EXPECT_EQ(Text("foalNameText"), foal.horseName);
  EXPECT_TRUE(Shown("foalPrevButton"));
  EXPECT_FALSE(Shown("foalNextButton"));
  EXPECT_EQ(CoatOf("foal"), Coat(foal));
  EXPECT_EQ(CoatOf("foalMother"), Coat(Saved(2)));

  Click("backButton");
  Click("breedHorseButton");
  EXPECT_EQ(Text("femaleHorseName"), "Ivy Lane");
  EXPECT_FALSE(Shown("nextFemaleButton")) << "Ivy Lane is the only mare free to breed";
}

// After a breeding both choices are made; the next visit must not count them, or a side
// without a horse could start a breeding.
TEST_F(BreedingTest, ChoicesOfAnEarlierVisitDoNotCarryOver) {
  SetPref(kCash, 100000);
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow")});
  Open();
  Breed(false);
  Click("backButton");

  Click("breedHorseButton");
  EXPECT_TRUE(Shown("femaleUnavailableOptionsParent"));
  Click("femaleHireStudButton");
  Click("selectMaleButton");

  EXPECT_FALSE(Shown("startBreedingButton"));
  EXPECT_FALSE(Shown("femaleSelectedPrompt"));
}

// The pen's lists were counted when it opened; an index past a list that has since become
// shorter falls back to its last horse.
TEST_F(BreedingTest, AMareIndexPastAShortenedListFallsBackToTheLastMare) {
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow"), Mare("Ivy Lane")});
  Open();
  Click("breedHorseButton");
  Click("nextFemaleButton");
  auto& ivy = *manager->femaleHorseCanBreed.at(1);
  ivy.isInPasture = true;
  manager->UpdatedHorseData(ivy);
  manager->SortHorses();
  ASSERT_EQ(manager->femaleHorseCanBreed.size(), 1u);

  Click("selectMaleButton");
  Click("selectFemaleButton");
  Click("startBreedingButton");

  ASSERT_EQ(manager->foals.size(), 1u);
  EXPECT_EQ(manager->foals.front()->parentFemaleID, 2);
  EXPECT_TRUE(Saved(2).isNursing);
  EXPECT_FALSE(Saved(3).isNursing);
}

TEST_F(BreedingTest, AStudIndexPastAShortenedListFallsBackToTheLastStud) {
  SetPref(kCash, 100000);
  OwnStable({Mare("Clover Meadow")});
  Open();
  Click("breedHorseButton");
  Click("femaleHireStudButton");
  while (Shown("nextMaleButton")) Click("nextMaleButton");
  manager->studHorses.resize(2);
  const int32_t fee = manager->studHorses.back()->price;

  Click("selectMaleButton");
  EXPECT_EQ(Text("studBreedPriceText"), std::to_string(fee));
  Click("selectFemaleButton");
  Click("startBreedingButton");

  EXPECT_EQ(Pref(kCash), 100000 - fee);
  EXPECT_EQ(manager->foals.size(), 1u);
}

}  // namespace
}  // namespace furlong::stable
