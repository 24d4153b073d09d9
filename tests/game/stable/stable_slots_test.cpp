/*
 * Checks how stable slots are unlocked and paid for. Prefs set the starting point, presses on the
 * unlock button do the work, and the results are read back from the prefs, the panels and the
 * analytics events. Prices come from the loaded stable, so the tests follow the content instead of
 * fixed amounts, and a test that needs a price must open the scene first.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/progress/pref_keys.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

class StableSlotsTest : public StableSceneTest {};

TEST_F(StableSlotsTest, TheFirstUnlockOpensSlotZeroAndMarksOnlyTheFirstStep) {
  SetPref(kCash, 300);
  Open();

  Click("unlockSlotButton");

  EXPECT_EQ(Pref(kStableSlotsUnlocked), 1);
  EXPECT_EQ(Pref(kFirstSlotUnlock), 1);
  // Asks whether the key exists at all, since reading its value could not tell a stored 0 from a
  // key never written.
  EXPECT_FALSE(world.prefs().HasKey(kUnlockStableSlot2.name));
  EXPECT_EQ(Pref(kCash), 300 - stable->stableSlotPrices[0]);
  EXPECT_FALSE(Shown("unlockSlotUI"));
  EXPECT_FALSE(Shown("unlockPrevSlotUI"));
  EXPECT_TRUE(Sent("Stable slots 0 unlock success"));
  // About six frames, which gives the screen time to notice the finished step and close its hint.
  Seconds(0.1);
  EXPECT_FALSE(Shown("firstSlotUnlock")) << "the hint closes once its step is done";
}

struct UnlockCase {
  const char* name;
  // With 0 the cash equals the price and is spent to nothing; with 1 it is a coin too small and
  // must stay untouched.
  int32_t coinsShort;  // coins below the price of slot 1
  bool unlocks;
};

class StableUnlockTest : public StableSlotsTest,
                         public ::testing::WithParamInterface<UnlockCase> {};

// Slot 0 is open; slot 1 is the next to unlock.
TEST_P(StableUnlockTest, UnlocksWithCashEqualToThePriceAndNotWithOneCoinLess) {
  SetPref(kStableSlotsUnlocked, 1);
  SetPref(kFirstSlotUnlock, 1);
  Open();
  const int32_t price = stable->stableSlotPrices[1];
  ASSERT_GT(price, 0) << "content: the second slot costs coins";
  const int32_t cash = price - GetParam().coinsShort;
  // Set after Open because the price is known only then; the unlock therefore has to go by the
  // cash stored at the time of the press.
  SetPref(kCash, cash);
  Click("stableNextHorseButton");
  EXPECT_EQ(Text("slotPriceText"), std::to_string(price));

  Click("unlockSlotButton");

  EXPECT_EQ(Pref(kUnlockStableSlot2), 1) << "written whether or not the unlock succeeds";
  EXPECT_EQ(Pref(kFirstSlotUnlock), 1);
  if (GetParam().unlocks) {
    EXPECT_EQ(Pref(kStableSlotsUnlocked), 2);
    EXPECT_EQ(Pref(kCash), 0);
    EXPECT_EQ(Text("coinsText"), "0");
    EXPECT_FALSE(Shown("unlockSlotUI"));
    EXPECT_FALSE(Shown("lowCashPanel"));
    EXPECT_TRUE(Sent("Stable slots 1 unlock success"));
  } else {
    EXPECT_EQ(Pref(kStableSlotsUnlocked), 1);
    EXPECT_EQ(Pref(kCash), cash);
    EXPECT_TRUE(Shown("unlockSlotUI"));
    EXPECT_TRUE(Shown("lowCashPanel"));
    EXPECT_TRUE(Sent("Stable slots 1unlock failed"));
    EXPECT_FALSE(Sent("Stable slots 1 unlock success"));
    Click("lowCashPanelClose");
    EXPECT_FALSE(Shown("lowCashPanel"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cash, StableUnlockTest,
                         ::testing::Values(UnlockCase{"EqualToPrice", 0, true},
                                           UnlockCase{"OneCoinShort", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StableSlotsTest, AnUnlockRefreshesNothingElseUntilTheNextStep) {
  SetPref(kStableSlotsUnlocked, 1);
  SetPref(kFirstSlotUnlock, 1);
  SetPref(kCash, 100000);
  Open();
  Click("stableNextHorseButton");
  Click("unlockSlotButton");
  // Slot 1 is now open and holds no horse, yet its empty box waits until the slot is stepped to
  // again.
  EXPECT_FALSE(Shown("stableEmptyBox"));

  // Steps on to slot 2 and back, so that slot 1 is drawn anew.
  Click("stableNextHorseButton");
  Click("stablePrevHorseButton");
  EXPECT_TRUE(Shown("stableEmptyBox")) << "slot 1 is open and empty";
  EXPECT_FALSE(Shown("selectStableHorseButton"));
}

TEST_F(StableSlotsTest, SlotsUnlockInOrderOnePressAtATime) {
  SetPref(kCash, 1000000);
  Open();
  // Each round unlocks the slot in view before stepping on, because a slot can be unlocked only
  // when the one before it is open.
  for (int32_t slot = 0; slot < stable->maxStableSlots; ++slot) {
    EXPECT_TRUE(Shown("unlockSlotUI")) << "slot " << slot;
    Click("unlockSlotButton");
    EXPECT_EQ(Pref(kStableSlotsUnlocked), slot + 1);
    // The last slot has none after it, so the step is left out there.
    if (slot + 1 < stable->maxStableSlots) Click("stableNextHorseButton");
  }
  // The total of all prices must match the cash spent, which shows that each slot was charged once
  // and at its own price.
  int32_t spent = 0;
  for (const int32_t price : stable->stableSlotPrices) spent += price;
  EXPECT_EQ(Pref(kCash), 1000000 - spent);
  for (size_t i = 1; i < stable->stableSlotPrices.size(); ++i)
    EXPECT_GT(stable->stableSlotPrices[i], stable->stableSlotPrices[i - 1])
        << "content: every later slot costs more";
}

}  // namespace
}  // namespace furlong::stable
