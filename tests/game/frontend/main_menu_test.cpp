/*
 * Exercises the main menu from its first visit to its exits: the welcome reward, the player's
 * horse, link buttons and the delayed change of scene. The main fixture places the ad facade in
 * the persistent scene and opens the menu once, so the reward is already paid and its panel is
 * showing when a test begins. Tests that need other stored values write them and open the menu
 * again. The last test runs without the ad facade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render.h"

#include "game/content_path.h"
#include "game/frontend/frontend_content.h"
#include "game/frontend/jockey_colors.h"
#include "game/frontend/main_menu.h"
#include "game/progress/pref_keys.h"
#include "game/roster/roster_content.h"
#include "game/services/adds_calling.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

using progress::kCash;

class MainMenuTest : public FrontendTest {
 protected:
  MainMenuTest() {
    // The ad facade as the splash leaves it behind: alive in the persistent scene.
    world.CreateObject("AddsCalling").AddComponent<services::AddsCalling>();
    // The stable button switches to this scene, so it must be loadable; the call does nothing if
    // it is registered already.
    StandIn("HorseStable");
    Open("MainMenu");
  }
};

TEST_F(MainMenuTest, LogsItsArrivalOnceInitialised) {
  EXPECT_TRUE(log.Contains("In MainMenu"));
  EXPECT_FALSE(Shown("loading"));
}

TEST_F(MainMenuTest, TheWelcomeRewardIsPaidOnlyOnTheFirstVisit) {
  EXPECT_EQ(Pref(kCash.name), MainMenu::kWelcomeReward);
  // The fixture made the first visit, so these are the second and third, and neither may pay
  // again.
  for (int visit = 0; visit < 2; ++visit) Open("MainMenu");
  EXPECT_EQ(Pref(kCash.name), MainMenu::kWelcomeReward);
  EXPECT_FALSE(Shown("welomeRewardPanel"));
}

// The reward takes the pointer's place only while it shows.
TEST_F(MainMenuTest, ClosingTheWelcomeRewardShowsThePointerOfTheNextStep) {
  EXPECT_FALSE(Shown("goToStableTut"));
  ASSERT_EQ(Click("welcomeRewardCloseButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("goToStableTut"));
  EXPECT_FALSE(Shown("firstPlayTut"));
}

TEST_F(MainMenuTest, TheWelcomeRewardAddsToCoinsAlreadyHeld) {
  // Without this key the next visit counts as a first one and pays again, on top of the 250 coins
  // set below.
  world.prefs().DeleteKey(progress::kGotWelcomeReward.name);
  SetPref(kCash.name, 250);
  Open("MainMenu");
  EXPECT_EQ(Pref(kCash.name), 250 + MainMenu::kWelcomeReward);
}

// The first horse of the stable, in its coat, with the jockey in the colour bought.
TEST_F(MainMenuTest, ShowsThePlayersFirstHorseWithItsJockeyOnceTheyOwnOne) {
  EXPECT_FALSE(Shown("menuHorse")) << "no horse yet";
  const auto coats = roster::LoadCoats(ContentFolder());
  // The two horses wear different coats, 2 and 1, so finding coats[2] on the model proves that the
  // first record was chosen.
  Own({testing_support::HorseRecord("Ada Brook", {.texture1 = 2}),
       testing_support::HorseRecord("Second Best", {.texture1 = 1})});
  SetPref(progress::kCurrentPlayerColor.name, 3);
  // The menu opened by the fixture had no horse to show; loading it again picks up the stored
  // records and colour.
  Open("MainMenu");
  ASSERT_TRUE(Shown("menuHorse"));
  EXPECT_EQ(Object("menuHorse")
                .FindChild("Body")
                ->GetComponent<engine::Renderer>()
                ->material()
                ->GetTexture(engine::kMainTexSlot),
            coats[2].name);
  const auto palette = Palette(LoadJockeyColors(ContentFolder()));
  const auto& silks = Get<engine::Renderer>("menuHorseJockey");
  EXPECT_EQ(silks.mesh, engine::kJockeyMesh);
  EXPECT_EQ(silks.sharedMaterials.front()->color, palette[3]);
}

// One way out of the menu: the button to tap and the scene that must follow. The button's name
// also becomes the test's suffix.
struct Exit {
  const char* button;
  const char* scene;
};

void PrintTo(const Exit& exit, std::ostream* out) {
  *out << exit.button;
}

class MainMenuExits : public MainMenuTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(MainMenuExits, ShowTheOverlayAskForAnAdAndSwitchAfterTwoSeconds) {
  Click("welcomeRewardCloseButton");
  log.Clear();
  // Ads must be off beforehand, or the 1 read after the tap would prove nothing about the request.
  ASSERT_EQ(Pref(progress::kShowAds.name), 0);
  ASSERT_EQ(Click(GetParam().button), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("loading"));
  EXPECT_EQ(Pref(progress::kShowAds.name), 1) << "a fresh install's first ad request arms ads";
  EXPECT_EQ(Click("playButton"), engine::ClickOutcome::Covered) << "the overlay takes the taps";
  // The two waits straddle the two-second delay: after 1.9 s the menu still runs, and after 2.1 s
  // the new scene does.
  Seconds(1.9);
  EXPECT_EQ(SceneName(), "MainMenu");
  Seconds(0.2);
  EXPECT_EQ(SceneName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuExits,
                         ::testing::Values(Exit{"playButton", "ModeSelection"},
                                           Exit{"horsesButton", "HorseStable"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MainMenuTest, LinkButtonsOpenTheirContentLinks) {
  const auto links = LoadFrontendContent(ContentFolder()).mainMenu;
  Click("welcomeRewardCloseButton");
  const std::vector<std::pair<const char*, std::string>> buttons{
      {"rateUsButton", links.rateusLink},
      {"moreGamesButton", links.moregamesLink},
      {"privacyButton", links.privacyLink},
  };
  for (const auto& [button, link] : buttons) {
    ASSERT_EQ(Click(button), engine::ClickOutcome::Clicked) << button;
    ASSERT_FALSE(world.links().recorded().empty()) << button;
    // Comparing the newest record after each tap ties every link to its own button; the size check
    // after the loop then shows that no tap opened more than one.
    EXPECT_EQ(world.links().recorded().back(), link) << button;
  }
  EXPECT_EQ(world.links().recorded().size(), buttons.size());
  EXPECT_EQ(SceneName(), "MainMenu");
}

// Taps the buttons that lead nowhere by themselves, then checks that scene, overlay, links, log
// and coins are unchanged.
TEST_F(MainMenuTest, PlayerRewardsAndSettingsHaveNoEffectOfTheirOwn) {
  Click("welcomeRewardCloseButton");
  log.Clear();
  // The scene wires the jockey colour and daily rewards panels to two of them; each is closed
  // again so that the next button can be reached.
  const std::pair<const char*, const char*> buttons[] = {
      {"playerButton", "backButton"},
      {"rewardsButton", "dailyRewardsCloseButton"},
      {"settingsButton", nullptr}};
  for (const auto& [button, closeButton] : buttons) {
    // A single listener means that nothing else is wired to the button.
    EXPECT_EQ(Get<engine::Button>(button).onClick.ListenerCount(), 1u) << button;
    EXPECT_EQ(Click(button), engine::ClickOutcome::Clicked) << button;
    if (closeButton) {
      EXPECT_EQ(Click(closeButton), engine::ClickOutcome::Clicked) << closeButton;
    }
  }
  // Waiting longer than the two-second exit delay would expose a scene change that one of the taps
  // had started.
  Seconds(2.5);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_FALSE(Shown("loading"));
  EXPECT_TRUE(world.links().recorded().empty());
  EXPECT_TRUE(log.Lines().empty());
  // Opening and closing the daily rewards claims nothing, so the coins still equal the welcome
  // reward.
  EXPECT_EQ(Pref(kCash.name), MainMenu::kWelcomeReward);
}

using MainMenuWithoutServices = FrontendTest;

// With no ad facade in the world the exit keeps its two-second timing, but the ads key stays 0
// where the other exits raise it to 1.
TEST_F(MainMenuWithoutServices, LeavesAsIfTheyWereThere) {
  Open("MainMenu");
  Click("welcomeRewardCloseButton");
  ASSERT_EQ(Click("playButton"), engine::ClickOutcome::Clicked);
  Seconds(2.1);
  EXPECT_EQ(SceneName(), "ModeSelection");
  EXPECT_EQ(Pref(progress::kShowAds.name), 0);
}

}  // namespace
}  // namespace furlong::frontend
