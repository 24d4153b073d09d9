/*
 * Plays the horse market through its buttons: browsing, the free first horse, paid purchases, and
 * the cases in which a purchase must be refused or undone. Each test prepares prefs and horse
 * files, opens the scene, clicks, and then compares coins, occupied slots, the market list and the
 * saved files. A purchase touches all of these together, so a refusal is checked by showing that
 * none of them moved. The last tests break the saved state on purpose, with a lost file, used-up
 * ids and a save that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "game/progress/pref_keys.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

class MarketViewTest : public StableSceneTest {
 protected:
  // A stable past the free first horse with one horse and one free slot.
  void OpenWithAFreeSlot(int32_t cash) {
    // With this flag set the free first horse is spent, so the market shows and charges real
    // prices.
    SetPref(kFirstHorse, 1);
    SetPref(kFirstSlotUnlock, 1);
    SetPref(kFirstHorsePurchase, 1);
    SetPref(kCash, cash);
    OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}})}, 1);
    Open();
  }
  // Returns a copy, so a name taken before a purchase stays valid after the horse has left the
  // market list.
  std::string StoreName(size_t index) const { return manager->horsesInStore[index]->horseName; }
};

TEST_F(MarketViewTest, TheFirstHorseIsFreeWhateverItsPrice) {
  SetPref(kCash, 700);
  Open();
  Click("unlockSlotButton");
  Click("horseMarketButton");
  EXPECT_TRUE(Sent("In Horse Market"));
  ASSERT_GE(manager->horsesInStore.size(), 2u);
  // Every horse has a real price, so the word Free on the screen must come from the first-horse
  // rule and not from a price of 0.
  for (const auto& horse : manager->horsesInStore) EXPECT_GT(horse->price, 0);
  EXPECT_EQ(Text("horsePriceText"), "Free");
  // Walks to the end of the market to show that the offer covers every horse, then the next loop
  // walks back so that index 0 is the one bought.
  while (Shown("purchaseNextButton")) {
    Click("purchaseNextButton");
    EXPECT_EQ(Text("horsePriceText"), "Free");
  }
  while (Shown("purchasePrevButton")) Click("purchasePrevButton");
  const std::string name = StoreName(0);
  const size_t marketSize = manager->horsesInStore.size();

  Click("purchaseHorseButton");

  EXPECT_EQ(Pref(kCash), 700);
  EXPECT_EQ(Pref(kFirstHorse), 1);
  EXPECT_EQ(Pref(kFirstHorsePurchase), 1);
  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  EXPECT_EQ(manager->horsesInStore.size(), marketSize - 1);
  EXPECT_TRUE(Sent("Horse Purchased"));
  EXPECT_TRUE(Shown("upgradeUIParent"));
  EXPECT_EQ(Text("upgradeHorseNameText"), name);
  roster::HorseData saved;
  // The roster was empty, so the first horse bought gets id 1.
  ASSERT_TRUE(roster::ReadSaveFile(roster::HorseFile(folder.Path(), 1), saved));
  EXPECT_EQ(saved.horseName, name);
  EXPECT_TRUE(saved.isOwned);
}

struct PurchaseCase {
  const char* name;
  int32_t coinsShort;
  bool buys;
};

class MarketPurchaseTest : public MarketViewTest,
                           public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(MarketPurchaseTest, ChargesThePriceAndRefusesWhenCoinsAreShort) {
  OpenWithAFreeSlot(0);
  const int32_t price = manager->horsesInStore[1]->price;
  // The price is known only once the market has been opened, so the coins are set after that:
  // exactly the price, or one coin less.
  const int32_t cash = price - GetParam().coinsShort;
  SetPref(kCash, cash);
  // The helper has already set this flag to 1. It is cleared here so that the check after the
  // click can see the purchase write it.
  SetPref(kFirstHorsePurchase, 0);
  Click("horseMarketButton");
  Click("purchaseNextButton");
  EXPECT_EQ(Text("horsePriceText"), std::to_string(price));
  const std::string name = StoreName(1);
  // Remembers the horse behind the one being bought. After the purchase it must stand at index 1,
  // which shows that the right entry was removed.
  const std::string following = StoreName(2);
  const size_t marketSize = manager->horsesInStore.size();

  Click("purchaseHorseButton");

  EXPECT_EQ(Pref(kFirstHorsePurchase), 1) << "written before any test";
  if (GetParam().buys) {
    EXPECT_EQ(Pref(kCash), 0);
    EXPECT_EQ(Text("coinsText"), "0");
    EXPECT_EQ(Pref(kStableSlotsConsumed), 2);
    EXPECT_EQ(manager->horsesInStore.size(), marketSize - 1);
    EXPECT_EQ(StoreName(1), following) << "the next horse moves up";
    EXPECT_EQ(Text("upgradeHorseNameText"), name);
    EXPECT_EQ(manager->horsesInStable.back()->horseName, name);
  } else {
    EXPECT_TRUE(Shown("lowCashPanel"));
    EXPECT_TRUE(Sent("Horse Purchase Fail Low Cash"));
    EXPECT_EQ(Pref(kCash), cash);
    EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
    EXPECT_EQ(manager->horsesInStore.size(), marketSize);
    EXPECT_TRUE(Shown("purchaseHorseUIParent"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cash, MarketPurchaseTest,
                         ::testing::Values(PurchaseCase{"EqualToPrice", 0, true},
                                           PurchaseCase{"OneCoinShort", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The only slot is taken and coins are plentiful, so the missing slot alone decides. The
// first-purchase flag is still written, although nothing is bought.
TEST_F(MarketViewTest, NoFreeSlotRefusesBeforeLookingAtCoins) {
  SetPref(kFirstHorse, 1);
  SetPref(kCash, 1000000);
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}})});
  Open();
  Click("horseMarketButton");

  Click("purchaseHorseButton");

  EXPECT_TRUE(Shown("noFreeStableSlotsPanel"));
  EXPECT_TRUE(log.Contains("slots avialable 0"));
  EXPECT_TRUE(log.Contains("slots unavlable"));
  EXPECT_TRUE(Sent("Horse Purchase Failed No slots"));
  EXPECT_EQ(Pref(kFirstHorsePurchase), 1);
  EXPECT_EQ(Pref(kCash), 1000000);
  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  Click("noFreeStableSlotsPanelClose");
  EXPECT_FALSE(Shown("noFreeStableSlotsPanel"));
}

TEST_F(MarketViewTest, BrowsesFromTheFirstHorseToTheLastAndBack) {
  OpenWithAFreeSlot(0);
  Click("horseMarketButton");
  const size_t count = manager->horsesInStore.size();
  EXPECT_FALSE(Shown("purchasePrevButton"));
  EXPECT_TRUE(Shown("purchaseNextButton"));
  EXPECT_EQ(Text("marketHorseNameText"), StoreName(0));

  // Index 0 was checked above. Each step must show the name and price at the same index, and only
  // the last horse hides the next button.
  for (size_t index = 1; index < count; ++index) {
    Click("purchaseNextButton");
    EXPECT_EQ(Text("marketHorseNameText"), StoreName(index));
    EXPECT_EQ(Text("horsePriceText"), std::to_string(manager->horsesInStore[index]->price));
    EXPECT_TRUE(Shown("purchasePrevButton"));
  }
  EXPECT_FALSE(Shown("purchaseNextButton"));

  Click("purchasePrevButton");
  EXPECT_TRUE(Shown("purchaseNextButton"));
  // One step back from the last index, count - 1, lands on count - 2.
  EXPECT_EQ(Text("marketHorseNameText"), StoreName(count - 2));

  Click("backButton");
  Click("horseMarketButton");
  EXPECT_EQ(Text("marketHorseNameText"), StoreName(0)) << "every visit starts at the first";
}

TEST_F(MarketViewTest, BuyingEveryHorseLeavesAnEmptyMarketThatOffersNothing) {
  SetPref(kCash, 1000000);
  SetPref(kStableSlotsUnlocked, 2);
  Open();
  // Cuts the market down to two horses to match the two unlocked slots, so the purchases empty it
  // without running out of room.
  manager->horsesInStore.resize(2);
  for (int bought = 0; bought < 2; ++bought) {
    Click("horseMarketButton");
    Click("purchaseHorseButton");
    Seconds(5);
    ClickAndSettle("backButton");
  }
  EXPECT_TRUE(manager->horsesInStore.empty());

  Click("horseMarketButton");

  EXPECT_TRUE(Shown("purchaseHorseUIParent"));
  EXPECT_TRUE(Shown("marketSoldOutBox"));
  // With no horse to show, the model, its description and the buy and browse buttons must all be
  // hidden, while the view itself still opens and can be left.
  for (const char* hidden : {"marketHorse", "marketHorseDescription", "purchaseHorseButton",
                             "purchaseNextButton", "purchasePrevButton"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  Click("backButton");
  EXPECT_TRUE(Shown("stableUIParent"));
}

TEST_F(MarketViewTest, AMarketEmptiedWhileInViewIgnoresItsButtons) {
  OpenWithAFreeSlot(1000000);
  SetPref(kFirstHorsePurchase, 0);
  Click("horseMarketButton");
  // Empties the list behind the open view, whose buttons are still on screen. Neither click may
  // read an entry, and the purchase must stop before it writes the first-purchase flag.
  manager->horsesInStore.clear();

  Click("purchaseHorseButton");
  Click("purchaseNextButton");

  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  EXPECT_EQ(Pref(kFirstHorsePurchase), 0);
  EXPECT_TRUE(Shown("purchaseHorseUIParent"));
}

// A horse file lost behind the game's back leaves the occupied count above the list; the new
// horse still opens in the upgrade view.
TEST_F(MarketViewTest, ANewHorseOpensEvenWhenTheCounterDisagreesWithTheList) {
  SetPref(kFirstHorse, 1);
  SetPref(kCash, 1000000);
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}}),
             HorseRecord("Cole Vale", {.skills = {7, 2, 2, 2, 2}})},
            1);
  // Removed before the scene opens, so the list loads one horse while the counter says 2. After
  // the purchase the counter is 3 but the list holds two, so counter - 1 would give index 2, past
  // the end.
  std::filesystem::remove(roster::HorseFile(folder.Path(), 2));
  Open();
  Click("horseMarketButton");
  const std::string name = StoreName(0);

  Click("purchaseHorseButton");

  EXPECT_EQ(Text("upgradeHorseNameText"), name);
  EXPECT_TRUE(Shown("outDoorsUpgradeHorse"));
}

// The id counter at the top of the 32-bit range once wrapped to Horse-2147483648.txt.
TEST_F(MarketViewTest, NoPurchaseOnceEveryHorseIdIsGivenOut) {
  OpenWithAFreeSlot(50000);
  // The next id would be one above the largest 32-bit value. The purchase has to be refused before
  // coins, slots or the market list change, although there is a free slot and money for it.
  manager->ownedHorses.currentMaxID = std::numeric_limits<int32_t>::max();
  manager->UpdateOwnedHorsesFile();
  Click("horseMarketButton");
  const size_t marketSize = manager->horsesInStore.size();

  Click("purchaseHorseButton");

  EXPECT_EQ(Pref(kCash), 50000);
  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  EXPECT_EQ(manager->horsesInStore.size(), marketSize);
  EXPECT_FALSE(Sent("Horse Purchased"));
  EXPECT_TRUE(
      log.Contains("No new horse can join the roster: every horse id up to 2147483647 "
                   "has been given out",
                   engine::LogLevel::Error));
}

// A full disk once lost the purchase in the log only. Now the action is undone everywhere and the
// player is told; OK builds the stable again from what the disk holds.
TEST_F(MarketViewTest, APurchaseThatCannotBeSavedIsUndoneAndThePlayerIsTold) {
  OpenWithAFreeSlot(50000);
  // Takes the index from disk before the failed purchase, for comparison afterwards. The lambda
  // uses EXPECT because a fatal GoogleTest assertion cannot stand in a function that returns a
  // value.
  const roster::OwnedHorses indexBefore = [&] {
    roster::OwnedHorses index;
    EXPECT_TRUE(roster::ReadSaveFile(roster::OwnedHorsesFile(folder.Path()), index));
    return index;
  }();
  // A folder where the journal goes makes every save of more than one file fail, as a full disk
  // does.
  std::filesystem::create_directories(folder.Path() / "saves.journal");
  Click("horseMarketButton");

  Click("purchaseHorseButton");

  engine::GameObject* panel = world.FindObject("saveFailedPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Pref(kCash), 50000);
  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  // Ada Brook has id 1, so the new horse would have been saved as 2; that file must not stay
  // behind.
  EXPECT_FALSE(std::filesystem::exists(roster::HorseFile(folder.Path(), 2)));
  roster::OwnedHorses indexAfter;
  ASSERT_TRUE(roster::ReadSaveFile(roster::OwnedHorsesFile(folder.Path()), indexAfter));
  EXPECT_EQ(indexAfter, indexBefore);

  // Clears the way for the journal before OK is clicked, so that the rebuilt stable can save
  // again.
  std::filesystem::remove(folder.Path() / "saves.journal");
  auto* ok = world.FindObject("saveFailedOkButton")->GetComponent<engine::Button>();
  ASSERT_EQ(pointer.Click(*ok), engine::ClickOutcome::Clicked);
  Seconds(1);
  EXPECT_FALSE(panel->activeInHierarchy());
  // The stable has been built anew, so the manager is fetched again before its list is read; the
  // pointer from before OK must not be used.
  manager = roster::HorsesDataManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->horsesInStable.size(), 1u);
  EXPECT_EQ(manager->horsesInStable[0]->horseName, "Ada Brook");
}

}  // namespace
}  // namespace furlong::stable
