/*
 * Plays the foal pen through its buttons and checks what raising or selling a foal does to coins,
 * stalls, horse files and the views. Each test writes prefs and horse files first, then opens the
 * scene, clicks, and compares the prefs and files on disk with what the screen shows. The
 * parameterized tests repeat raising and selling for either of two foals and then look at the pen
 * and at the mother's stall. Expected ids and stall positions follow from the order in which the
 * stable was set up.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/stable/pen_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

class FoalCareTest : public PenSceneTest {
 protected:
  // A stallion and two mares, each mare nursing one foal of 2501 coins; one stall stands free.
  void OpenWithTwoFoals(int32_t cash) {
    SetPref(kCash, cash);
    // Ids follow the order of adding, adults before foals: the stallion is 1, the mares 2 and 3,
    // the foals 4 and 5. The last number of each foal is its mother's index in the adult list, so
    // 1 is Clover Meadow. Changing the order here breaks the id constants below.
    OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow"), Mare("Ivy Lane")},
              {{"Little Star", 2501, 1}, {"Brook Song", 2501, 2}});
    Open();
    Click("foalPenButton");
  }
  // Horse ids as OpenWithTwoFoals writes them.
  static constexpr int32_t kClover = 2;
  static constexpr int32_t kLittleStar = 4;
};

// Cash equals the price, so the purchase must succeed at the exact boundary and leave 0. Three
// adults hold three of the four unlocked stalls, and the raised foal takes the fourth.
TEST_F(FoalCareTest, RaisingTakesAStallThePriceAndEndsTheNursing) {
  OpenWithTwoFoals(2501);
  const std::string coat = Coat(Saved(kLittleStar));

  Click("matureFoalButton");

  EXPECT_EQ(Pref(kCash), 0);
  EXPECT_EQ(Text("coinsText"), "0");
  EXPECT_EQ(Pref(kStableSlotsConsumed), 4);
  EXPECT_EQ(Pref(kFirstFoalMature), 1);
  EXPECT_TRUE(Sent("Foal Mature Success"));
  const roster::HorseData raised = Saved(kLittleStar);
  EXPECT_TRUE(raised.isAdult);
  EXPECT_TRUE(raised.isOwned);
  EXPECT_FALSE(Saved(kClover).isNursing);
  EXPECT_TRUE(Saved(kClover + 1).isNursing) << "the other foal's mother still nurses";
  EXPECT_TRUE(Shown("upgradeUIParent"));
  EXPECT_EQ(Text("upgradeHorseNameText"), "Little Star");
  EXPECT_TRUE(Shown("newHorseCutscene"));
  EXPECT_TRUE(Shown("loading"));
  // The cut-scene model must wear the coat read before the click, even though this foal's record
  // is female.
  EXPECT_EQ(CoatOf("timelineMaleHorse"), coat);
  EXPECT_EQ(manager->foals.size(), 1u);
  SkipCutscene();
  Click("upgradeSpeedButton");
}

// With 2500 coins against a price of 2501, the refusal must come before any write: coins, stalls,
// both horse files and the progress flag are checked in turn.
TEST_F(FoalCareTest, RaisingRefusesOneCoinShortAndChangesNothing) {
  OpenWithTwoFoals(2500);

  Click("matureFoalButton");

  EXPECT_TRUE(Shown("lowCashPanel"));
  EXPECT_TRUE(Sent("Foal Mature Fail Low Cash"));
  EXPECT_EQ(Pref(kCash), 2500);
  EXPECT_EQ(Pref(kStableSlotsConsumed), 3);
  EXPECT_FALSE(Saved(kLittleStar).isAdult);
  EXPECT_TRUE(Saved(kClover).isNursing);
  // Looks for the key itself, because a flag written as 0 would also count as a change.
  EXPECT_FALSE(world.prefs().HasKey(kFirstFoalMature.name));
  EXPECT_TRUE(Shown("foalUIParent"));
}

TEST_F(FoalCareTest, RaisingNeedsAFreeStallBeforeAnythingElse) {
  SetPref(kCash, 100000);
  // The final 0 leaves no stall open: one is unlocked and the mare holds it. She gets id 1 and the
  // foal id 2. Coins are plentiful, so only the missing stall can cause the refusal.
  OwnStable({Mare("Clover Meadow")}, {{"Little Star", 2501, 0}}, 0);
  Open();
  Click("foalPenButton");

  Click("matureFoalButton");

  EXPECT_TRUE(Shown("noFreeStableSlotsPanel"));
  EXPECT_TRUE(log.Contains("no free slots"));
  EXPECT_TRUE(Sent("Foal Mature Fail No Slots"));
  EXPECT_EQ(Pref(kCash), 100000);
  EXPECT_EQ(Pref(kStableSlotsConsumed), 1);
  EXPECT_FALSE(Saved(2).isAdult);
  EXPECT_TRUE(Saved(1).isNursing);
}

TEST_F(FoalCareTest, SellingPaysHalfThePriceAndLeavesTheStallsAlone) {
  // These progress steps are marked as done before the sale, which is then expected to request an
  // interstitial.
  for (const PrefKey& flag : {kFirstPlay, kHorseUpGraded, kSecondRaceComplete, kFirstBreeding,
                              kUnlockStableSlot2, kFirstFoalMature, kThirdRaceComplete})
    SetPref(flag, 1);
  OpenWithTwoFoals(100);
  // Drops requests made while the scene opened, so that the later check sees only one caused by
  // the sale.
  ForgetInterstitialRequests();

  Click("sellFoalButton");
  EXPECT_TRUE(Shown("sellFoalConfirmPanel"));
  EXPECT_TRUE(Sent("Foal Sell Attempt"));
  // Half of 2501 is rounded down to 1250, which takes the 100 coins to 1350 after the sale.
  EXPECT_EQ(Text("foalSellConfirmPrice"), "1250");
  Click("sellFoalConfirmButton");

  EXPECT_EQ(Pref(kCash), 1350);
  EXPECT_EQ(Pref(kStableSlotsConsumed), 3);
  EXPECT_TRUE(Sent("Foal Sold Success"));
  EXPECT_TRUE(InterstitialRequested());
  // A sold foal loses its file altogether, while a raised one keeps its file and id and becomes an
  // adult.
  EXPECT_FALSE(HasFile(kLittleStar));
  EXPECT_FALSE(Saved(kClover).isNursing);
  EXPECT_FALSE(Shown("sellFoalConfirmPanel"));
  EXPECT_TRUE(Shown("foalUIParent"));
  EXPECT_EQ(Text("foalNameText"), "Brook Song");
}

TEST_F(FoalCareTest, KeepingTheFoalClosesTheSaleWithoutSelling) {
  OpenWithTwoFoals(100);
  Click("sellFoalButton");

  Click("sellFoalConfirmPanelClose");

  EXPECT_FALSE(Shown("sellFoalConfirmPanel"));
  EXPECT_EQ(Pref(kCash), 100);
  EXPECT_TRUE(HasFile(kLittleStar));
}

enum class Care { Raise, Sell };

struct CareCase {
  const char* name;
  Care care;
  bool secondInView;  // the second foal is in view, not the first
};

class CareOfOneOfTwoTest : public FoalCareTest, public ::testing::WithParamInterface<CareCase> {
 protected:
  // Raises or sells the foal in view, then goes back to the stable view.
  void TakeCare() {
    // Raising leads to the upgrade view with a cut-scene over it, which has to be skipped before
    // going back. Selling stays in the pen.
    if (GetParam().care == Care::Raise) {
      Click("matureFoalButton");
      SkipCutscene();
    } else {
      Click("sellFoalButton");
      Click("sellFoalConfirmButton");
    }
    ClickAndSettle("backButton");
  }
  std::string Mother() const { return GetParam().secondInView ? "Ivy Lane" : "Clover Meadow"; }
  std::string Remaining() const { return GetParam().secondInView ? "Little Star" : "Brook Song"; }
};

// With the second foal in view the pen stands at index 1 of a list that shrinks to one entry, so
// the next visit has to move to index 0.
TEST_P(CareOfOneOfTwoTest, TheNextVisitShowsTheOtherFoalAlone) {
  OpenWithTwoFoals(100000);
  if (GetParam().secondInView) Click("foalNextButton");

  TakeCare();
  Click("foalPenButton");

  EXPECT_EQ(Text("foalNameText"), Remaining());
  EXPECT_FALSE(Shown("foalPrevButton"));
  EXPECT_FALSE(Shown("foalNextButton"));
}

// A nursing mare's stall shows the foaling box and hides her; once her foal is raised or sold
// she stands in it again and may breed.
TEST_P(CareOfOneOfTwoTest, TheMotherStandsInHerStallAndBreedsAgain) {
  OpenWithTwoFoals(100000);
  if (GetParam().secondInView) Click("foalNextButton");
  // The stallion stands in stall 0 and the mares in 1 and 2, so 3 - stall below gives the other
  // mare's stall. She is still nursing and must stay hidden.
  const size_t stall = GetParam().secondInView ? 2 : 1;

  TakeCare();

  EXPECT_TRUE(Shown(Indexed("stableHorses", stall)));
  EXPECT_FALSE(Shown(Indexed("stableHorses", 3 - stall)));
  while (Shown("stablePrevHorseButton")) Click("stablePrevHorseButton");
  // The loop above has gone back to the first horse, so this many steps forward end at the
  // mother's stall wherever the view opened.
  for (size_t step = 0; step < stall; ++step) Click("stableNextHorseButton");
  EXPECT_EQ(Text("stableHorseName"), Mother());
  EXPECT_FALSE(Shown("isFoalingBox"));
  EXPECT_TRUE(Shown("selectStableHorseButton"));
  Click("breedHorseButton");
  EXPECT_EQ(Text("femaleHorseName"), Mother());
}

INSTANTIATE_TEST_SUITE_P(Cares, CareOfOneOfTwoTest,
                         ::testing::Values(CareCase{"RaiseTheFirst", Care::Raise, false},
                                           CareCase{"RaiseTheSecond", Care::Raise, true},
                                           CareCase{"SellTheFirst", Care::Sell, false},
                                           CareCase{"SellTheSecond", Care::Sell, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A foal bred before a later purchase stands before that horse in the stable list, not in the
// last occupied stall; the upgrade view still opens on the foal that grew up.
TEST_F(FoalCareTest, AnOlderFoalOpensInTheStallItReallyStandsIn) {
  SetPref(kCash, 100000);
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow")}, {{"Little Star", 2501, 1}}, 2);
  testing_support::SaveOwnedHorses(folder.Path(),
                                   {HorseRecord("Late Comer", {.skills = {3, 3, 3, 3, 3}})});
  // The late horse was saved after the stall count was set to 2 for the first two adults, so the
  // count is raised by hand. The adults are then ids 1, 2 and 4, and raising foal 3 puts it at
  // index 2, not at the last index, 3.
  SetPref(kStableSlotsConsumed, 3);
  Open();
  Click("foalPenButton");

  Click("matureFoalButton");

  EXPECT_EQ(Text("upgradeHorseNameText"), "Little Star");
  EXPECT_EQ(Pref(kStableSlotsConsumed), 4);
  SkipCutscene();
  ClickAndSettle("backButton");
  EXPECT_EQ(Text("stableHorseName"), "Little Star");
  EXPECT_TRUE(Shown(Indexed("stableHorseCameras", 2)));
}

}  // namespace
}  // namespace furlong::stable
