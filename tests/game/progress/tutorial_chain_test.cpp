/*
 * Checks the order of the tutorial steps and the search for the first one still open. The search
 * walks the whole chain, or a part passed to it, and returns the first step whose saved value is
 * not 1. If there is none it returns an empty optional.
 */
#include "game/progress/tutorial_chain.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

namespace furlong::progress {
namespace {

class TutorialChainTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  engine::Prefs prefs{folder.Path() / "prefs.json"};
};

TEST(TutorialChain, ListsTheNineStepsInOrder) {
  std::vector<std::string_view> names;
  for (const PrefKey& step : kTutorialChain) names.push_back(step.name);
  EXPECT_EQ(names, (std::vector<std::string_view>{
                       "FirstSlotUnlock", "FirstHorsePurchase", "FirstPlay", "HorseUpGraded",
                       "SecondRaceComplete", "FirstBreeding", "UnlockStableSlot2",
                       "FirstFoalMature", "ThirdRaceComplete"}));
}

TEST_F(TutorialChainTest, FirstOpenStepIsTheFirstFlagThatIsNotOne) {
  EXPECT_EQ(FirstOpenStep(prefs), kFirstSlotUnlock);

  SetFlag(prefs, kFirstSlotUnlock);
  SetFlag(prefs, kFirstHorsePurchase);
  // A later step done out of order does not hide an earlier open one.
  SetFlag(prefs, kSecondRaceComplete);
  // The fifth step is finished but the third is not, so the search stops at the third.
  EXPECT_EQ(FirstOpenStep(prefs), kFirstPlay);

  Write(prefs, kFirstPlay, 2);
  EXPECT_EQ(FirstOpenStep(prefs), kFirstPlay);
}

TEST_F(TutorialChainTest, FinishedChainHasNoOpenStep) {
  for (const PrefKey& step : kTutorialChain) SetFlag(prefs, step);
  EXPECT_EQ(FirstOpenStep(prefs), std::nullopt);
}

TEST_F(TutorialChainTest, AScreenCanSearchItsOwnPartOfTheChain) {
  // Takes indices 5 to 7: first breeding, second stable slot and first foal. Finishing these three
  // empties this part, while the whole chain still starts at its first step.
  const auto stableSteps = std::span(kTutorialChain).subspan(5, 3);
  EXPECT_EQ(FirstOpenStep(prefs, stableSteps), kFirstBreeding);
  SetFlag(prefs, kFirstBreeding);
  SetFlag(prefs, kUnlockStableSlot2);
  SetFlag(prefs, kFirstFoalMature);
  EXPECT_EQ(FirstOpenStep(prefs, stableSteps), std::nullopt);
  EXPECT_EQ(FirstOpenStep(prefs), kFirstSlotUnlock);
}

}  // namespace
}  // namespace furlong::progress
