/*
 * Drives a horse sale through the stable screen's buttons and checks the outcome in the prefs, the
 * labels, the horse files and the manager's list. Horses and slot counters are stored before the
 * scene opens, then the upgrade view is entered, the sale asked for and finally confirmed or
 * dropped. The parameterised test sells from either of two slots; the plain tests cover backing
 * out and a counter that is already zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "game/progress/pref_keys.h"
#include "game/roster/roster_paths.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

struct SaleCase {
  int slot;
  const char* slotShowsAfter;  // the next horse's name, or "" for an empty slot
};

class SellingTest : public StableSceneTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(SellingTest, ASaleReturnsToTheSameSlotAndFreesOneSlot) {
  SetPref(kCash, 100);
  OwnHorses({HorseRecord("Ada Brook", {.skills = {10, 5, 8, 7, 3}}),
             HorseRecord("Cole Vale", {.skills = {7, 2, 2, 2, 2}})});
  Open();
  for (int i = 0; i < GetParam().slot; ++i) Click("stableNextHorseButton");
  ClickAndSettle("selectStableHorseButton");
  const int32_t price = std::stoi(Text("upgradeHorseSellPriceText"));
  // Taken before the sale, because the list shrinks afterwards and the same index would then give
  // another horse or none.
  const int32_t soldId = manager->horsesInStable[static_cast<size_t>(GetParam().slot)]->horseID;

  Click("sellHorseButton");
  EXPECT_TRUE(Shown("saleConfirmPanel"));
  EXPECT_TRUE(Sent("Sell Horse Clicked"));
  ClickAndSettle("confirmSaleButton");

  EXPECT_FALSE(Shown("saleConfirmPanel"));
  EXPECT_TRUE(Shown("stableUIParent"));
  EXPECT_TRUE(Shown(Indexed("stableHorseCameras", static_cast<size_t>(GetParam().slot))));
  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  // Selling empties a slot but does not lock it again: consumed goes from 2 to 1 while unlocked
  // stays 2.
  EXPECT_EQ(Pref(kStableSlotsUnlocked), 2);
  EXPECT_EQ(Pref(kCash), 100 + price);
  EXPECT_EQ(Text("coinsText"), std::to_string(100 + price));
  EXPECT_FALSE(engine::FileExists(roster::HorseFile(folder.Path(), soldId)));
  EXPECT_EQ(manager->horsesInStable.size(), 1u);
  EXPECT_TRUE(Sent("Horse Sold"));
  if (*GetParam().slotShowsAfter) {
    EXPECT_EQ(Text("stableHorseName"), GetParam().slotShowsAfter);
    EXPECT_TRUE(Shown("selectStableHorseButton"));
  } else {
    EXPECT_TRUE(Shown("stableEmptyBox"));
  }
}

// Selling slot 0 moves Cole Vale up into it; selling slot 1 leaves one horse, so slot 1 has
// nothing to show.
INSTANTIATE_TEST_SUITE_P(Slots, SellingTest,
                         ::testing::Values(SaleCase{0, "Cole Vale"}, SaleCase{1, ""}));

TEST_F(SellingTest, KeepingTheHorseClosesThePanelAndSellsNothing) {
  OwnHorses({HorseRecord("Ada Brook", {.skills = {10, 5, 8, 7, 3}})});
  Open();
  ClickAndSettle("selectStableHorseButton");
  Click("sellHorseButton");
  Click("saleConfirmPanelClose");
  EXPECT_FALSE(Shown("saleConfirmPanel"));
  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  EXPECT_TRUE(engine::FileExists(roster::HorseFile(folder.Path(), 1)));
}

TEST_F(SellingTest, TheOccupiedCountNeverDropsBelowZero) {
  OwnHorses({HorseRecord("Ada Brook", {.skills = {10, 5, 8, 7, 3}})});
  Open();
  // Lowered after loading, so the horse is still listed while the counter says none; a plain
  // decrement would give -1.
  SetPref(kStableSlotsConsumed, 0);
  ClickAndSettle("selectStableHorseButton");
  Click("sellHorseButton");
  ClickAndSettle("confirmSaleButton");
  EXPECT_EQ(Pref(kStableSlotsConsumed), 0);
}

}  // namespace
}  // namespace furlong::stable
