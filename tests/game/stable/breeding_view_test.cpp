/*
 * Checks what the breeding pen shows as the player browses, hires a stud, chooses horses and takes
 * choices back. Each test sets up a stable, opens the pen, clicks controls by name and compares
 * the visible controls with an expected set. The controls fall into three groups: the stallion
 * side, the mare side and the pairing controls between them. The stallion side switches between
 * the player's own stallions and the studs for hire, and this mode also decides the fee display.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/stable/pen_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

class BreedingViewTest : public PenSceneTest {
 protected:
  // The stable must be filled, and any cash set, before this call, since opening the scene comes
  // first and the click then enters the pen.
  void OpenPen() {
    Open();
    Click("breedHorseButton");
  }
  // Returns which of these names are visible, so comparing with an exact set also catches a
  // control that should have been hidden. The two helpers below work the same way.
  Shows StallionSide() const {
    return ShownAmong({"maleHorseBreeding", "maleDescriptionParent", "maleNextPrevSelectParent",
                       "prevMaleButton", "selectMaleButton", "nextMaleButton", "maleSelectedPrompt",
                       "cancelSelectionMaleButton", "maleUnavailableOptionsParent"});
  }
  Shows MareSide() const {
    return ShownAmong({"femaleHorseBreeding", "femaleDescriptionParent",
                       "femaleNextPrevSelectParent", "prevFemaleButton", "selectFemaleButton",
                       "nextFemaleButton", "femaleSelectedPrompt", "cancelSelectionFemaleButton",
                       "femaleUnavailableOptionsParent"});
  }
  // The hire and cancel switches exclude each other: own-stallion mode offers the first, stud mode
  // the second. The start button needs a choice on both sides.
  Shows Pairing() const {
    return ShownAmong({"femaleHireStudButton", "cancelStudHireButton", "studBreedingCostBox",
                       "startBreedingButton"});
  }
  // Reads the manager's list at the time of the call; at() throws on an index past the end instead
  // of reading out of bounds.
  const roster::HorseData& Stud(size_t index) const { return *manager->studHorses.at(index); }
};

TEST_F(BreedingViewTest, EntersOnTheFirstStallionAndTheFirstMare) {
  // The mare is listed before the stallion on purpose: each side must pick from its own list, not
  // from the order of the stable.
  OwnStable({Mare("Clover Meadow", 3), Stallion("Thunder Ridge", 1), Mare("Ivy Lane")});
  OpenPen();

  EXPECT_TRUE(Sent("In Horse Breeding"));
  EXPECT_TRUE(Shown("breedHorseUIParent"));
  EXPECT_EQ(engine::ActiveCamera(world)->gameObject().name, "breedingCamera");
  EXPECT_FALSE(Shown("stableUIParent"));
  EXPECT_EQ(StallionSide(), (Shows{"maleHorseBreeding", "maleDescriptionParent",
                                   "maleNextPrevSelectParent", "selectMaleButton"}));
  // Two mares with the first in view give a next button but no previous one; the single stallion
  // above gets neither.
  EXPECT_EQ(MareSide(),
            (Shows{"femaleHorseBreeding", "femaleDescriptionParent", "femaleNextPrevSelectParent",
                   "selectFemaleButton", "nextFemaleButton"}));
  EXPECT_EQ(Pairing(), Shows{"femaleHireStudButton"});
  EXPECT_EQ(Text("maleHorseName"), "Thunder Ridge");
  EXPECT_EQ(Text("maleHoseClass"), "Class D");
  EXPECT_EQ(Text("maleHorseLevelText"), "Level : 7");
  EXPECT_EQ(SliderValue("maleSpeedStat"), 6);
  EXPECT_EQ(SliderValue("maleJumpStat"), 5);
  EXPECT_EQ(Text("femaleHorseName"), "Clover Meadow");
  EXPECT_EQ(SliderValue("femaleAccelerationStat"), 6);
  EXPECT_EQ(CoatOf("maleHorseBreeding"), Coat(*manager->maleHorseCanBreed[0]));
  EXPECT_EQ(CoatOf("femaleHorseBreeding"), Coat(*manager->femaleHorseCanBreed[0]));

  Click("backButton");
  EXPECT_TRUE(Shown("stableUIParent"));
  EXPECT_FALSE(Shown("breedHorseUIParent"));
}

// One row for each side that can be empty, with the controls that side must show.
struct EmptySideCase {
  const char* name;
  bool ownsStallion;
  const char* unavailable;
  const char* goToMarket;
};

class EmptySideTest : public BreedingViewTest,
                      public ::testing::WithParamInterface<EmptySideCase> {};

TEST_P(EmptySideTest, ShowsWhyAndLeadsToTheMarket) {
  // Owning a single horse leaves the opposite side empty: a lone stallion means no mare, and a
  // lone mare means no stallion.
  OwnStable({GetParam().ownsStallion ? Stallion("Thunder Ridge") : Mare("Clover Meadow")});
  OpenPen();
  EXPECT_TRUE(Shown(GetParam().unavailable));
  // The notice must be the only control of that side, so the horse, its description and its
  // browsing buttons are all hidden.
  EXPECT_EQ(GetParam().ownsStallion ? MareSide() : StallionSide(), Shows{GetParam().unavailable});

  Click(GetParam().goToMarket);

  EXPECT_TRUE(Shown("purchaseHorseUIParent"));
  EXPECT_FALSE(Shown("breedHorseUIParent"));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, EmptySideTest,
    ::testing::Values(
        EmptySideCase{"NoStallion", false, "maleUnavailableOptionsParent", "maleGoToMarketButton"},
        EmptySideCase{"NoMare", true, "femaleUnavailableOptionsParent", "femaleGoToMarketButton"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BreedingViewTest, WithNoStallionAHiredStudFillsTheSideWithItsFee) {
  OwnStable({Mare("Clover Meadow")});
  OpenPen();
  // The next button is expected after hiring, and that needs a second stud to browse to.
  ASSERT_GE(manager->studHorses.size(), 2u);

  Click("femaleHireStudButton");

  EXPECT_TRUE(Sent("Hiring Stud Breeding"));
  EXPECT_EQ(StallionSide(),
            (Shows{"maleHorseBreeding", "maleDescriptionParent", "maleNextPrevSelectParent",
                   "selectMaleButton", "nextMaleButton"}));
  // Hiring swaps the switch and shows the fee box at once, before the stud is chosen.
  EXPECT_EQ(Pairing(), (Shows{"cancelStudHireButton", "studBreedingCostBox"}));
  EXPECT_EQ(Text("maleHorseName"), Stud(0).horseName);
  EXPECT_EQ(Text("studBreedPriceText2"), std::to_string(Stud(0).price));
  EXPECT_EQ(CoatOf("maleHorseBreeding"), Coat(Stud(0)));

  Click("selectMaleButton");
  EXPECT_TRUE(Sent("Male Stud Selected Breeding"));
  EXPECT_EQ(Text("studBreedPriceText"), std::to_string(Stud(0).price));
  EXPECT_EQ(Pairing(), Shows{"studBreedingCostBox"}) << "no switch while the stallion is chosen";

  // The choice has to be undone first, because the cancel-hire switch is hidden while a stallion
  // is chosen.
  Click("cancelSelectionMaleButton");
  Click("cancelStudHireButton");
  // With the stud gone the side is empty again, so it returns to the notice instead of keeping the
  // stud on view.
  EXPECT_EQ(StallionSide(), Shows{"maleUnavailableOptionsParent"});
  EXPECT_EQ(Pairing(), Shows{"femaleHireStudButton"});
}

TEST_F(BreedingViewTest, ASingleOwnStallionOffersNoBrowsingBeforeOrAfterAStud) {
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow")});
  OpenPen();
  EXPECT_FALSE(Shown("nextMaleButton"));
  EXPECT_FALSE(Shown("prevMaleButton"));
  EXPECT_TRUE(Shown("selectMaleButton"));

  Click("femaleHireStudButton");
  // Moves to the second stud, an index that the list of one own stallion does not have. Leaving
  // stud mode must go back to the first stallion and recompute the browsing buttons.
  Click("nextMaleButton");
  EXPECT_TRUE(Shown("prevMaleButton"));
  EXPECT_EQ(Text("maleHorseName"), Stud(1).horseName);
  Click("cancelStudHireButton");

  EXPECT_FALSE(Shown("nextMaleButton"));
  EXPECT_FALSE(Shown("prevMaleButton"));
  EXPECT_TRUE(Shown("selectMaleButton"));
  EXPECT_EQ(Pairing(), Shows{"femaleHireStudButton"});
  EXPECT_EQ(Text("maleHorseName"), "Thunder Ridge");
  Click("selectMaleButton");
  // An own stallion shows the word Free where a stud shows its price.
  EXPECT_EQ(Text("studBreedPriceText"), "Free");
  EXPECT_TRUE(Sent("Male Selected Breeding"));
}

TEST_F(BreedingViewTest, BrowsingWalksEachListToItsEndAndBack) {
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow"), Mare("Ivy Lane")});
  OpenPen();
  Click("femaleHireStudButton");
  const size_t studs = manager->studHorses.size();
  // Starts at 1 because hiring already shows stud 0; the name and the fee must move together at
  // each step.
  for (size_t index = 1; index < studs; ++index) {
    Click("nextMaleButton");
    EXPECT_EQ(Text("maleHorseName"), Stud(index).horseName);
    EXPECT_EQ(Text("studBreedPriceText2"), std::to_string(Stud(index).price));
  }
  // The last stud is in view, so there is nothing further to browse to.
  EXPECT_FALSE(Shown("nextMaleButton"));
  while (Shown("prevMaleButton")) Click("prevMaleButton");
  EXPECT_EQ(Text("maleHorseName"), Stud(0).horseName);
  EXPECT_EQ(Text("studBreedPriceText2"), std::to_string(Stud(0).price));
  EXPECT_TRUE(Shown("nextMaleButton"));

  Click("nextFemaleButton");
  EXPECT_EQ(Text("femaleHorseName"), "Ivy Lane");
  EXPECT_EQ(MareSide(),
            (Shows{"femaleHorseBreeding", "femaleDescriptionParent", "femaleNextPrevSelectParent",
                   "prevFemaleButton", "selectFemaleButton"}));
  Click("prevFemaleButton");
  EXPECT_EQ(Text("femaleHorseName"), "Clover Meadow");
  EXPECT_FALSE(Shown("prevFemaleButton"));
}

// One row for each stallion mode, since undoing a choice must return to the mode it was made in.
struct UnchooseCase {
  const char* name;
  bool stud;
  const char* modeSwitch;  // the switch that un-choosing offers
};

class UnchooseStallionTest : public BreedingViewTest,
                             public ::testing::WithParamInterface<UnchooseCase> {};

// Chooses both sides, undoes the stallion, chooses it again and then undoes the mare. The start
// button follows: shown, hidden, shown, hidden.
TEST_P(UnchooseStallionTest, KeepsTheMareChosen) {
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow"), Mare("Ivy Lane")});
  OpenPen();
  if (GetParam().stud) Click("femaleHireStudButton");
  // Moves to the second mare, so that a reset to the first one would show up as a wrong name.
  Click("nextFemaleButton");
  Click("selectMaleButton");
  Click("selectFemaleButton");
  EXPECT_TRUE(Sent("Female Selected Breeding"));
  EXPECT_TRUE(Shown("startBreedingButton"));

  Click("cancelSelectionMaleButton");

  EXPECT_FALSE(Shown("startBreedingButton"));
  // A chosen mare shows the prompt and its cancel button instead of the browsing controls, and
  // undoing the stallion must not change that.
  EXPECT_EQ(MareSide(), (Shows{"femaleHorseBreeding", "femaleDescriptionParent",
                               "femaleSelectedPrompt", "cancelSelectionFemaleButton"}));
  EXPECT_EQ(Text("femaleHorseName"), "Ivy Lane");
  EXPECT_TRUE(Shown("maleNextPrevSelectParent"));
  EXPECT_TRUE(Shown("selectMaleButton"));
  EXPECT_FALSE(Shown("maleSelectedPrompt"));
  EXPECT_TRUE(Shown(GetParam().modeSwitch));
  // The fee box belongs to stud mode and stays up there even with no stallion chosen.
  EXPECT_EQ(Shown("studBreedingCostBox"), GetParam().stud);

  Click("selectMaleButton");
  EXPECT_TRUE(Shown("startBreedingButton"));
  Click("cancelSelectionFemaleButton");
  EXPECT_FALSE(Shown("startBreedingButton"));
  EXPECT_TRUE(Shown("femaleNextPrevSelectParent"));
  EXPECT_EQ(Text("femaleHorseName"), "Ivy Lane") << "the mare side stays where it was";
}

INSTANTIATE_TEST_SUITE_P(Modes, UnchooseStallionTest,
                         ::testing::Values(UnchooseCase{"OwnStallion", false,
                                                        "femaleHireStudButton"},
                                           UnchooseCase{"HiredStud", true, "cancelStudHireButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stud hired on one visit is not kept for the next: the pen always opens on the player's own
// stallions, and what it shows is what breeding would use.
TEST_F(BreedingViewTest, EveryVisitStartsOnTheOwnStallions) {
  // Enough cash that a stud wrongly kept from the first visit could be paid for, which the
  // unchanged balance at the end would reveal.
  SetPref(kCash, 100000);
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow")});
  OpenPen();
  Click("femaleHireStudButton");
  // Leaves the first visit in stud mode at index 1, so both the mode and the position have to be
  // reset.
  Click("nextMaleButton");
  Click("backButton");

  Click("breedHorseButton");

  EXPECT_EQ(Pairing(), Shows{"femaleHireStudButton"});
  EXPECT_EQ(Text("maleHorseName"), "Thunder Ridge");
  Click("selectMaleButton");
  EXPECT_EQ(Text("studBreedPriceText"), "Free");
  Click("selectFemaleButton");
  Click("startBreedingButton");
  EXPECT_EQ(Pref(kCash), 100000);
  EXPECT_EQ(manager->foals.size(), 1u);
}

}  // namespace
}  // namespace furlong::stable
