/*
 * Checks how a pager moves an index through a list and hides the button that has nowhere left to
 * lead. Every step builds a fresh Pager over the fixture's index and buttons, so position and
 * visibility carry over from step to step only through those. No frame runs between a step and its
 * checks, so the effects must show at once.
 */
#include "game/screen/pager.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace furlong {
namespace {

// Three entries with both buttons shown, as a screen leaves them before a step.
class PagerTest : public ::testing::Test {
 protected:
  bool PreviousShown() const { return previous->gameObject().activeSelf(); }
  bool NextShown() const { return next->gameObject().activeSelf(); }
  // The count is given anew at each step, while the pager writes the new position back into the
  // fixture's index.
  Pager Over(int32_t count) { return {index, count, previous, next}; }

  // Declared before the world, which is built on its path and so must be destroyed first.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::Ref<engine::Button> previous = &world.CreateObject("prev").AddComponent<engine::Button>();
  engine::Ref<engine::Button> next = &world.CreateObject("next").AddComponent<engine::Button>();
  int32_t index = 0;
};

TEST_F(PagerTest, NextStepsOnAndHidesItselfOnTheLastEntry) {
  // Starts as on entry 0, so the step to 1 has to bring this button back.
  previous->gameObject().SetActive(false);
  Over(3).Next();
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(PreviousShown());
  EXPECT_TRUE(NextShown());
  Over(3).Next();
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(NextShown());
  Over(3).Next();
  EXPECT_EQ(index, 2) << "no step past the last entry";
}

TEST_F(PagerTest, PreviousStepsBackAndHidesItselfOnTheFirstEntry) {
  index = 2;
  next->gameObject().SetActive(false);
  Over(3).Previous();
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(NextShown());
  EXPECT_TRUE(PreviousShown());
  Over(3).Previous();
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(PreviousShown());
  Over(3).Previous();
  EXPECT_EQ(index, 0) << "no step before the first entry";
}

// A list that shrank under the index: the next button hides and the index stays.
TEST_F(PagerTest, NextOnAnIndexPastTheEndOnlyHidesItself) {
  index = 4;
  Over(3).Next();
  EXPECT_EQ(index, 4);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(PreviousShown());
}

TEST_F(PagerTest, AnEmptyListHidesBothButtonsAndKeepsIndexZero) {
  Over(0).Next();
  Over(0).Previous();
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(NextShown());
  EXPECT_FALSE(PreviousShown());
}

TEST_F(PagerTest, ButtonsTheSceneLeftEmptyAreSkipped) {
  const engine::Ref<engine::Button> none;
  // With no buttons to show or hide, the index must still go from 0 to 1 and back.
  Pager pager{index, 2, none, none};
  pager.Next();
  EXPECT_EQ(index, 1);
  pager.Previous();
  EXPECT_EQ(index, 0);
}

}  // namespace
}  // namespace furlong
