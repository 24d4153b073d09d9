/*
 * Tests the panel where the jockey's colour is previewed and bought. A tap on a swatch changes
 * just the preview and the highlight; the buy button then takes the price from the coins and
 * stores the colour as the one in use. The helpers turn the row of swatches into lists of ones and
 * zeros, so a test can state which single swatch is marked. Prices and colours come from the
 * loaded palette, and the coins from the welcome reward unless a test sets them.
 */
#include "game/frontend/player_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content_path.h"
#include "game/frontend/jockey_colors.h"
#include "game/frontend/main_menu.h"
#include "game/progress/pref_keys.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

using progress::kCash;
using progress::kCurrentPlayerColor;

// The jockey colour panel of the main menu, opened from the player button after the welcome
// reward, over the shipped palette.
class PlayerSelectionTest : public FrontendTest {
 protected:
  // Opening the menu pays the welcome reward, which funds the purchases; its panel must be closed
  // before the player button can be tapped. ModeSelection has to be loadable for the exits.
  PlayerSelectionTest() {
    StandIn("ModeSelection");
    Open("MainMenu");
    Click("welcomeRewardCloseButton");
  }

  // A failed ASSERT returns from this helper alone, so the calling test carries on and is still
  // reported as failed.
  void OpenPanel() { ASSERT_EQ(Click("playerButton"), engine::ClickOutcome::Clicked); }

  // A tap on a colour swatch, then on the buy button.
  void Buy(size_t index) {
    // The swatch must not be the one already selected, since that one does not take taps.
    ASSERT_EQ(ClickColour(index), engine::ClickOutcome::Clicked);
    ASSERT_EQ(Click("buyColorButton"), engine::ClickOutcome::Clicked);
  }

  // Hands back the outcome unchecked, so that a test can also expect a refused tap.
  engine::ClickOutcome ClickColour(size_t index) {
    return Click(engine::Indexed("colorButtons", index));
  }

  PlayerSelection& Panel() { return Get<PlayerSelection>("PlayerSelection"); }
  // Reads the first material of the preview model, which changes at the tap; the panel's picture
  // follows a frame later.
  engine::Color Preview() { return Panel().playerMaterials.at(0)->color; }
  int32_t Price(size_t index) const { return palette.at(index).price; }

  // Which swatches show the mark, in palette order.
  std::vector<int> Marked(const std::string& field) {
    std::vector<int> marked;
    for (size_t i = 0; i < palette.size(); ++i)
      marked.push_back(Shown(engine::Indexed(field, i)) ? 1 : 0);
    return marked;
  }

  // The expected counterpart of Marked: with eight colours, Only(2) is 0, 0, 1, 0, 0, 0, 0, 0. An
  // index beyond the palette throws.
  std::vector<int> Only(size_t index) const {
    std::vector<int> marks(palette.size(), 0);
    marks.at(index) = 1;
    return marks;
  }

  const std::vector<JockeyColor> palette = LoadJockeyColors(ContentFolder());
};

TEST_F(PlayerSelectionTest, TheShippedPaletteHasEightColoursOrMoreAndTheFirstIsFree) {
  ASSERT_GE(palette.size(), 8u);
  EXPECT_EQ(Price(0), 0);
  EXPECT_EQ(Panel().colorButtons.size(), palette.size());
}

TEST_F(PlayerSelectionTest, AFreshInstallPaintsColourZeroAndMarksItInUse) {
  OpenPanel();
  EXPECT_TRUE(Shown("playerSelectUIParent"));
  EXPECT_EQ(Preview(), palette[0].color);
  EXPECT_EQ(Marked("inUseChecks"), Only(0));
  EXPECT_EQ(Marked("buttonHighlights"), Only(0));
  // Colour 0 is selected as the panel opens, so its swatch refuses the tap while its neighbour
  // accepts one.
  EXPECT_EQ(ClickColour(0), engine::ClickOutcome::NotInteractable);
  EXPECT_EQ(ClickColour(1), engine::ClickOutcome::Clicked);
  // The panel's picture shows the preview model's colour from the next frame on.
  Seconds(kFrame);
  EXPECT_EQ(Get<engine::Image>("torso").color, palette[1].color);
}

struct BuyState {
  const char* name;
  // Must hold at least one index, as the test reads the last one.
  std::vector<size_t> selected;  // swatches tapped in turn
  bool buyShown;
};

void PrintTo(const BuyState& state, std::ostream* out) {
  *out << state.name;
}

class PlayerSelectionBuyState : public PlayerSelectionTest,
                                public ::testing::WithParamInterface<BuyState> {};

TEST_P(PlayerSelectionBuyState, ShowsTheBuyButtonWithThePriceOnlyForAnotherColour) {
  OpenPanel();
  // Only the last tap decides the outcome: after 3 then 0 the selection is back on the saved
  // colour, so the race button replaces the buy button.
  for (size_t index : GetParam().selected) ClickColour(index);
  const size_t last = GetParam().selected.back();
  EXPECT_EQ(Shown("buyColorButton"), GetParam().buyShown);
  EXPECT_EQ(Shown("raceButton"), !GetParam().buyShown);
  if (GetParam().buyShown) {
    EXPECT_EQ(Get<engine::Label>("priceText").text, std::to_string(Price(last)));
  }
  EXPECT_EQ(Marked("buttonHighlights"), Only(last));
  EXPECT_EQ(Marked("inUseChecks"), Only(0)) << "previewing buys nothing";
  EXPECT_EQ(Preview(), palette[last].color);
}

INSTANTIATE_TEST_SUITE_P(Selections, PlayerSelectionBuyState,
                         ::testing::Values(BuyState{"AnotherColour", {3}, true},
                                           BuyState{"AnotherThenTheSaved", {3, 0}, false},
                                           BuyState{"OneAfterAnother", {3, 5}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSelectionTest, BuyingThreeThenOneThenThreeAgainChargesThreesPriceTwice) {
  OpenPanel();
  const int32_t start = Pref(kCash.name);
  Buy(3);
  Buy(1);
  Buy(3);
  // A colour bought earlier is charged again once another has replaced it. With 1000 coins and
  // prices of 100 for colour 3 and 50 for colour 1, 1000 - 200 - 50 leaves 750. The welcome reward
  // has to cover all three purchases.
  const int32_t left = start - 2 * Price(3) - Price(1);
  EXPECT_EQ(Pref(kCash.name), left);
  EXPECT_EQ(Get<engine::Label>("coinsText").text, std::to_string(left));
  EXPECT_EQ(Pref(kCurrentPlayerColor.name), 3);
  EXPECT_EQ(Marked("inUseChecks"), Only(3));
  EXPECT_FALSE(Shown("buyColorButton"));
  EXPECT_TRUE(Shown("raceButton"));
  EXPECT_EQ(Preview(), palette[3].color);
}

TEST_F(PlayerSelectionTest, AColourPricedZeroIsBoughtWithoutTouchingTheCoins) {
  OpenPanel();
  // Colour 0 is in use from the start and cannot be tapped, so another colour is bought first; the
  // balance is noted after that purchase.
  Buy(2);
  const int32_t before = Pref(kCash.name);
  Buy(0);
  EXPECT_EQ(Pref(kCash.name), before);
  EXPECT_EQ(Pref(kCurrentPlayerColor.name), 0);
  EXPECT_EQ(Marked("inUseChecks"), Only(0));
}

struct Purse {
  const char* name;
  // 0 makes the balance equal to the price, and 1 leaves it a single coin short.
  int32_t belowPrice;  // how far the balance lies under the price
  bool bought;
};

void PrintTo(const Purse& purse, std::ostream* out) {
  *out << purse.name;
}

class PlayerSelectionPurse : public PlayerSelectionTest,
                             public ::testing::WithParamInterface<Purse> {};

TEST_P(PlayerSelectionPurse, BuysWhenTheBalanceReachesThePrice) {
  SetPref(kCash.name, Price(4) - GetParam().belowPrice);
  OpenPanel();
  // Both taps must register even when the coins fall short: the buy button accepts the tap, and
  // the sale is what gets refused.
  Buy(4);
  EXPECT_EQ(Pref(kCurrentPlayerColor.name), GetParam().bought ? 4 : 0);
  // A purchase at the exact price empties the purse; a refused one leaves price - 1.
  EXPECT_EQ(Pref(kCash.name), GetParam().bought ? 0 : Price(4) - GetParam().belowPrice);
  EXPECT_EQ(Shown("buyColorButton"), !GetParam().bought);
  EXPECT_EQ(Marked("inUseChecks"), Only(GetParam().bought ? 4 : 0));
}

INSTANTIATE_TEST_SUITE_P(Balances, PlayerSelectionPurse,
                         ::testing::Values(Purse{"EqualToThePrice", 0, true},
                                           Purse{"OneCoinShort", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSelectionTest, BackClosesThePanelAndReturnsToTheSavedColour) {
  OpenPanel();
  Buy(2);
  // Leaves colour 6 previewed but not bought, so that going back has something to discard.
  ClickColour(6);
  ASSERT_EQ(Click("backButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("playerSelectUIParent"));
  EXPECT_EQ(Preview(), palette[2].color);
  EXPECT_EQ(Panel().currentSelectedColor(), 2);

  // Reopened, it offers the race and no second sale of the saved colour.
  OpenPanel();
  EXPECT_EQ(Marked("buttonHighlights"), Only(2));
  EXPECT_EQ(Marked("inUseChecks"), Only(2));
  EXPECT_FALSE(Shown("buyColorButton"));
  EXPECT_TRUE(Shown("raceButton"));
}

TEST_F(PlayerSelectionTest, OpeningShowsTheCoinsHeldNow) {
  // The welcome reward was paid after the panel was set up, behind the menu's overlay.
  OpenPanel();
  EXPECT_EQ(Get<engine::Label>("coinsText").text, std::to_string(MainMenu::kWelcomeReward));
  Click("backButton");
  // Written while the panel is closed, so the label can only be right if opening reads the coins
  // again.
  SetPref(kCash.name, 4321);
  OpenPanel();
  EXPECT_EQ(Get<engine::Label>("coinsText").text, "4321");
}

class PlayerSelectionExits : public PlayerSelectionTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerSelectionExits, LeaveForTheModeSelectionAfterTwoSecondsWithoutSaving) {
  OpenPanel();
  // The parameter is a C string, so it is wrapped to compare text and not addresses. Previewing
  // colour 5 hides the race button, which is why just the other exit does it.
  if (std::string(GetParam()) == "modeSelectButton") ClickColour(5);
  ASSERT_EQ(Click(GetParam()), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("loading"));
  EXPECT_EQ(Click("backButton"), engine::ClickOutcome::Covered) << "the overlay takes the taps";
  // 1.9 s falls short of the two-second delay, and the further 0.2 s passes it.
  Seconds(1.9);
  EXPECT_EQ(SceneName(), "MainMenu");
  Seconds(0.2);
  EXPECT_EQ(SceneName(), "ModeSelection");
  // Colour 5 was at most previewed, so the stored colour is still 0 after leaving.
  EXPECT_EQ(Pref(kCurrentPlayerColor.name), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PlayerSelectionExits,
                         ::testing::Values("raceButton", "modeSelectButton"));

}  // namespace
}  // namespace furlong::frontend
