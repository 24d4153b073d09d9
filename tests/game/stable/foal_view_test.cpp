/*
 * Checks what the foal pen displays: the foal in view, its mother, both prices, the browse buttons
 * and the notice for an empty pen. Each test saves a stable first, opens the pen and reads the
 * widgets back. The position in the foal list outlasts a visit, so several tests leave the pen and
 * return, once after the list has become shorter.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/stable/pen_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

class FoalViewTest : public PenSceneTest {
 protected:
  void OpenPen() {
    Open();
    Click("foalPenButton");
  }
  // The result keeps the order of this list, so expected lists must name their objects in the same
  // order. Comparing the whole result also proves that the other objects are hidden.
  Shows PenShows() const {
    return ShownAmong({"foal", "foalMother", "foalDescriptionBox", "matureFoalButton",
                       "sellFoalBoxPanel", "foalPrevButton", "foalNextButton", "noFoalsAvailable"});
  }
};

TEST_F(FoalViewTest, WithoutFoalsOnlyTheNoticeShows) {
  OwnStable({Stallion("Thunder Ridge"), Mare("Clover Meadow")});
  OpenPen();

  EXPECT_TRUE(Sent("In Foal view"));
  EXPECT_TRUE(Shown("foalUIParent"));
  EXPECT_EQ(engine::ActiveCamera(world)->gameObject().name, "foalCamera");
  EXPECT_EQ(PenShows(), Shows{"noFoalsAvailable"});

  Click("backButton");
  EXPECT_TRUE(Shown("stableUIParent"));
}

TEST_F(FoalViewTest, OneFoalShowsBesideItsMotherWithNothingToBrowse) {
  // The mares wear different coats, 6 and 9, so the coat on the mother model tells which mare is
  // shown. The foal's mother index 2 is Ivy Lane, who has id 3, and the foal gets id 4.
  OwnStable({Mare("Clover Meadow", 6), Stallion("Thunder Ridge"), Mare("Ivy Lane", 9)},
            {{"Little Star", 2501, 2, 11}});
  OpenPen();

  EXPECT_EQ(PenShows(), (Shows{"foal", "foalMother", "foalDescriptionBox", "matureFoalButton",
                               "sellFoalBoxPanel"}));
  EXPECT_EQ(Text("foalNameText"), "Little Star");
  EXPECT_EQ(Text("foalGenderText"), "Female");
  EXPECT_EQ(Text("foalClassText"), "Class D");
  EXPECT_EQ(Text("foalLevelText"), "Level : 1");
  EXPECT_EQ(SliderValue("foalStaminaStat"), 4);
  EXPECT_EQ(CoatOf("foal"), Coat(Saved(4)));
  EXPECT_EQ(CoatOf("foalMother"), Coat(Saved(3))) << "Ivy Lane, not the other mare";
}

struct PriceCase {
  const char* name;
  int32_t price;
  const char* matureText;
  const char* saleText;
};

class FoalPriceTest : public FoalViewTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(FoalPriceTest, RaisingCostsThePriceAndSellingPaysHalfOfIt) {
  OwnStable({Mare("Clover Meadow")}, {{"Little Star", GetParam().price, 0}});
  OpenPen();

  EXPECT_EQ(Text("foalMaturePriceText"), GetParam().matureText);
  EXPECT_EQ(Text("foalSellPrice"), GetParam().saleText);
  // The confirmation price is already filled in when the pen opens, before the sell button is
  // clicked.
  EXPECT_EQ(Text("foalSellConfirmPrice"), GetParam().saleText);
}

// The odd price shows the rounding: 2501 / 2 gives 1250. A price of 0 reads as the word Free for
// raising but stays a plain 0 for selling.
INSTANTIATE_TEST_SUITE_P(Prices, FoalPriceTest,
                         ::testing::Values(PriceCase{"Odd", 2501, "2501", "1250"},
                                           PriceCase{"Even", 1000, "1000", "500"},
                                           PriceCase{"Free", 0, "Free", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoalViewTest, BrowsesTheFoalsWithTheirMothersAndKeepsThePlaceBetweenVisits) {
  // All six coats differ, so a model left in the previous foal's or mother's coat would be
  // noticed. Mares get ids 1 to 3 and foals 4 to 6, in the same order.
  OwnStable({Mare("Clover Meadow", 6), Mare("Ivy Lane", 9), Mare("Rosa Field", 2)},
            {{"Little Star", 900, 0, 3}, {"Brook Song", 900, 1, 4}, {"Dawn Run", 900, 2, 5}});
  OpenPen();
  EXPECT_EQ(Text("foalNameText"), "Little Star");
  EXPECT_FALSE(Shown("foalPrevButton"));
  EXPECT_TRUE(Shown("foalNextButton"));
  EXPECT_EQ(CoatOf("foalMother"), Coat(Saved(1)));

  Click("foalNextButton");
  EXPECT_EQ(Text("foalNameText"), "Brook Song");
  EXPECT_EQ(CoatOf("foal"), Coat(Saved(5)));
  EXPECT_EQ(CoatOf("foalMother"), Coat(Saved(2)));
  EXPECT_TRUE(Shown("foalPrevButton"));
  EXPECT_TRUE(Shown("foalNextButton"));
  Click("foalNextButton");
  EXPECT_EQ(Text("foalNameText"), "Dawn Run");
  EXPECT_FALSE(Shown("foalNextButton"));

  // Leaves at index 2 of three foals and expects to return there, with only the way back open.
  Click("backButton");
  Click("foalPenButton");
  EXPECT_EQ(Text("foalNameText"), "Dawn Run");
  EXPECT_TRUE(Shown("foalPrevButton"));
  EXPECT_FALSE(Shown("foalNextButton"));
  Click("foalPrevButton");
  Click("foalPrevButton");
  EXPECT_EQ(Text("foalNameText"), "Little Star");
  EXPECT_FALSE(Shown("foalPrevButton"));
  EXPECT_TRUE(Shown("foalNextButton"));
}

// The foal in view is kept between visits; when a foal has left the list since, the pen falls
// back to the last foal still there, or to the notice when none is.
TEST_F(FoalViewTest, AFoalGoneSinceTheLastVisitFallsBackToTheLastOneLeft) {
  OwnStable({Mare("Clover Meadow"), Mare("Ivy Lane")},
            {{"Little Star", 900, 0}, {"Brook Song", 900, 1}});
  OpenPen();
  Click("foalNextButton");
  Click("backButton");
  // Removes Brook Song, the foal last in view, through the manager and not through the pen. The
  // kept index 1 now lies past the end of a one-entry list.
  manager->RemoveHorse(*manager->foals.at(1));

  Click("foalPenButton");

  EXPECT_EQ(Text("foalNameText"), "Little Star");
  EXPECT_FALSE(Shown("foalPrevButton"));
  EXPECT_FALSE(Shown("foalNextButton"));
  // Exactly the price of the remaining foal. Raising must act on the foal now displayed, which has
  // id 3, and not on the old index.
  SetPref(kCash, 900);
  Click("matureFoalButton");
  EXPECT_TRUE(Saved(3).isAdult);

  SkipCutscene();
  ClickAndSettle("backButton");
  Click("foalPenButton");
  EXPECT_EQ(PenShows(), Shows{"noFoalsAvailable"});
}

}  // namespace
}  // namespace furlong::stable
