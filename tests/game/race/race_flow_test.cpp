/*
 * Drives the Gameplay scene from its set-up to the first strides of a race and checks what the
 * player would see. A test chooses tier, race and horse and sets the preferences before it visits
 * the scene, because set-up reads those choices. After that it presses buttons, moves carts or
 * lets time pass, and reads the sliders, texts and racers back. Whether the player's first race is
 * over matters throughout: in that race the meter stops the clock, in later ones it keeps
 * sweeping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/path.h"
#include "engine/timeline.h"
#include "game/content_path.h"
#include "game/frontend/bgm_controller.h"
#include "game/frontend/jockey_colors.h"
#include "game/race/race_content.h"
#include "tests/game/race/race_scene_fixture.h"

namespace furlong::race {
namespace {

class RaceFlowTest : public RaceSceneTest {
 protected:
  RaceFlowTest() {
    // Bramble is horse 0 and Clover horse 1. Equal skills within a horse keep its derived numbers
    // easy to trace, whichever skill feeds them.
    Own({testing_support::HorseRecord("Bramble", {.skills = {4, 4, 4, 4, 4}}),
         testing_support::HorseRecord("Clover", {.skills = {9, 9, 9, 9, 9}})});
  }

  // Looks the slider up by name on each call, so no reference is kept from one visit of the scene
  // to the next.
  float Meter() const { return Part<engine::Slider>("startupSlider").value(); }
  engine::DollyCart& Cart(Racer& racer) const { return *racer.racerDollyCart; }
};

TEST_F(RaceFlowTest, SetUpRacesTheChosenHorseAgainstSevenOpponentsOfTheTiersClass) {
  Choose(2, 1, 1);
  Visit();
  RaceManager& race = Manager();
  EXPECT_EQ(race.playerHorsedata.horseName, "Clover");
  // Clover's skill of 9 on top of 40, the same base that the opponents get below, gives 49.
  EXPECT_FLOAT_EQ(Player().maxSpeed, 49);
  EXPECT_FLOAT_EQ(Player().maxStamina, 29);
  ASSERT_EQ(race.racerAIHorseData.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(race.racerAIHorseData[i].horseClass, 2);
    EXPECT_FLOAT_EQ(Opponent(i).maxSpeed, race.racerAIHorseData[i].maxSpeed + 40);
  }
  // The board has a row for each of the seven opponents and one for the player.
  EXPECT_EQ(race.leaderBoardData.size(), 8u);

  const auto& stamina = Part<engine::Slider>("staminaSlider");
  EXPECT_FLOAT_EQ(stamina.maxValue, 29);
  EXPECT_FLOAT_EQ(stamina.value(), Player().GetStamina());
  const auto& meter = Part<engine::Slider>("startupSlider");
  EXPECT_FLOAT_EQ(meter.minValue, race.minStartingSpeed);
  EXPECT_FLOAT_EQ(meter.maxValue, race.maxStartingSpeed);

  // Course, path, introduction and finish follow the race index.
  EXPECT_TRUE(Shown("raceCourses[1]"));
  EXPECT_FALSE(Shown("raceCourses[0]"));
  EXPECT_FALSE(Shown("raceCourses[2]"));
  const engine::Path* path = race.racePaths[1].get();
  EXPECT_EQ(Cart(Player()).path.get(), path);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Cart(Opponent(i)).path.get(), path);
  EXPECT_TRUE(Part<engine::TimelineDirector>("courseIntro[1]").playing());
  EXPECT_TRUE(Shown("SkipButton"));
  // The track length is in metres and the path has its own units, so the length is converted
  // before it is compared with the finish line's place along the path.
  const float line = race.tiers[2].races[1].trackLength / engine::kMetresPerPathUnit;
  EXPECT_NEAR(path->FindClosestDistance(Object("finishLine").WorldPosition()), line, 1e-3f);
}

TEST_F(RaceFlowTest, ThePlayersJockeyWearsTheColourBoughtInTheShop) {
  const auto palette = frontend::Palette(frontend::LoadJockeyColors(ContentFolder()));
  // Index 3 is read below, so the palette needs at least four colours; the assertion stops the
  // test before it can read past the end.
  ASSERT_GT(palette.size(), 3u);
  world.prefs().SetInt("currentPlayerColor", 3);
  Choose(0, 0);
  Visit();
  EXPECT_EQ(Player().jockeySilks->material()->color, palette[3]);
  // Which colour an opponent wears is left open; it only has to come from the same palette.
  for (size_t i = 0; i < 7; ++i) {
    const engine::Color worn = Opponent(i).jockeySilks->material()->color;
    EXPECT_NE(std::find(palette.begin(), palette.end(), worn), palette.end()) << i;
  }
}

TEST_F(RaceFlowTest, WithoutAMusicPlayerSetUpLogsBgmNotFoundAndCarriesOn) {
  Choose(0, 2);
  Visit();
  EXPECT_TRUE(log.Contains("BGM not found", engine::LogLevel::Error));
  EXPECT_EQ(Cart(Player()).path.get(), Manager().racePaths[2].get());
  EXPECT_EQ(Manager().leaderBoardData.size(), 8u);
}

TEST_F(RaceFlowTest, WithAMusicPlayerTheRacePlaysItsRacesTrack) {
  auto& music = world.CreateObject("Music");
  auto& source = music.AddComponent<engine::AudioSource>();
  auto& player = music.AddComponent<frontend::BGMController>();
  player.clips = {"menu", "race 1", "race 2", "race 3"};
  player.audioSource = &source;
  Choose(0, 2);
  Visit();
  // Clip 0 is the menu's, so race index 2 plays clip 3.
  EXPECT_EQ(source.clip, "race 3");
  EXPECT_FALSE(log.Contains("BGM not found", engine::LogLevel::Error));
}

// The saved choice can point past the stable: the horse was sold, or its file was lost.
TEST_F(RaceFlowTest, AHorseBeyondTheStableLogsAnErrorAndReturnsToTheDerby) {
  // The stable holds horses 0 and 1, so 2 is the first index past its end and -1 lies before its
  // start.
  for (const int32_t horse : {2, -1}) {
    Choose(0, 0, horse);
    world.LoadScene(furlong::scene::kGameplay);
    Seconds(kSetUpSeconds);
    EXPECT_EQ(SceneName(), furlong::scene::kDerby) << horse;
    // The index in the text ties the message to this pass of the loop, so the error for horse 2
    // cannot satisfy the check for -1.
    EXPECT_TRUE(log.ContainsFragment("selectedHorseForRace " + std::to_string(horse)));
  }
}

TEST_F(RaceFlowTest, ARaceTheTiersDoNotHoldAlsoReturnsToTheDerby) {
  Choose(0, 7);
  Visit();
  EXPECT_EQ(SceneName(), furlong::scene::kDerby);
  EXPECT_TRUE(log.ContainsFragment("there is no race 7 in tier 0"));
}

TEST_F(RaceFlowTest, TheFirstRaceStandsStillAtTwentyOnTheMeterUntilStartIsPressed) {
  Choose(0, 0);
  Visit();
  EXPECT_FALSE(Shown("pauseButton"));
  EXPECT_FALSE(Shown("slowDownButton"));
  EXPECT_TRUE(Shown("startRaceTut"));
  Seconds(3);
  EXPECT_EQ(world.clock().timeScale, 0);
  const float frozen = Meter();
  EXPECT_GE(frozen, 20);
  // The meter moves by its speed times 0.02 in a physics step, so it can pass 20 by part of a step
  // before it stops. The bound leaves room for two steps.
  EXPECT_LT(frozen, 20 + 2 * Manager().startupMeterSpeed * 0.02f);
  Seconds(2);
  // Real time runs on while the time scale is 0, and the meter must not move with it.
  EXPECT_FLOAT_EQ(Meter(), frozen);

  StartRace();
  EXPECT_EQ(world.clock().timeScale, 1);
  EXPECT_FALSE(Shown("startupSlider"));
  EXPECT_FALSE(Shown("startRaceButton"));
  EXPECT_FALSE(Shown("startRaceTut"));
  EXPECT_TRUE(Shown("raceControls"));
  EXPECT_TRUE(Player().raceStarted());
  // The meter's value at the press becomes the player's starting speed; the tolerance leaves room
  // for speed gained since.
  EXPECT_NEAR(Player().GetSpeed(), frozen, 0.1f);
  EXPECT_TRUE(Manager().playerAnimator->GetBool("running"));
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(Opponent(i).raceStarted());
    // An opponent leaves at 0.9 of its maximum starting speed, so one with 20 starts at 18.
    EXPECT_NEAR(Opponent(i).GetSpeed(), Opponent(i).maxStartingSpeed * 0.9f, 0.1f);
  }
}

// The player's first race and every later one each take their own opponents' starts.
TEST_F(RaceFlowTest, OpponentsStartFromTheirFirstRaceSpeedsOnlyInTheFirstRace) {
  const RaceContent content = LoadRaceContent(ContentFolder());
  for (const bool firstRace : {true, false}) {
    // FirstPlay is 0 for the first race and 1 afterwards. It has to be set before the visit,
    // because set-up picks the list of starting speeds.
    world.prefs().SetInt("FirstPlay", firstRace ? 0 : 1);
    Choose(0, 0);
    Visit();
    const std::vector<float>& expected =
        firstRace ? content.firstRaceOpponentMaxStartingSpeeds : content.opponentMaxStartingSpeeds;
    for (size_t i = 0; i < kOpponentCount; ++i)
      EXPECT_FLOAT_EQ(Opponent(i).maxStartingSpeed, expected[i]) << firstRace << ' ' << i;
  }
}

TEST_F(RaceFlowTest, LaterMetersSweepBetweenTheirBoundsWithoutStopping) {
  FirstRaceDone();
  Choose(0, 0);
  Visit();
  EXPECT_TRUE(Shown("pauseButton"));
  EXPECT_FALSE(Shown("startRaceTut"));
  // Both begin far outside the meter's range, so the first frame replaces them.
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 300; ++frame) {
    Frames(1);
    lowest = std::min(lowest, Meter());
    highest = std::max(highest, Meter());
  }
  EXPECT_EQ(world.clock().timeScale, 1);
  // Equality at both ends shows that the meter touches its bounds, neither turning short of them
  // nor overshooting.
  EXPECT_FLOAT_EQ(lowest, Manager().minStartingSpeed);
  EXPECT_FLOAT_EQ(highest, Manager().maxStartingSpeed);
}

TEST_F(RaceFlowTest, PausingSlowsTheMeterAHundredfoldBehindThePanel) {
  FirstRaceDone();
  Choose(0, 0);
  Visit();
  ASSERT_EQ(Click("pauseButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("pausePanel"));
  // Time is slowed and not stopped, so physics steps still come, only rarely.
  EXPECT_EQ(world.clock().timeScale, 0.01);
  const float before = Meter();
  // A tenth of a step a second: in two seconds, one physics step at most.
  Seconds(2);
  // The meter may be rising or falling, so the size of the move counts; the 1e-4 absorbs rounding.
  EXPECT_LE(std::abs(Meter() - before), Manager().startupMeterSpeed * 0.02f + 1e-4f);
  ASSERT_EQ(Click("resumeButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("pausePanel"));
  EXPECT_EQ(world.clock().timeScale, 1);
}

// Seven opponent cart positions for a player at 5, and the place the display has to show for them.
struct PlaceCase {
  const char* name;
  std::vector<float> opponents;
  const char* shown;
};

// Cart positions before the start: nothing moves, the display shows them.
TEST_F(RaceFlowTest, ThePlaceCountsOpponentsLevelWithThePlayerAsAhead) {
  Choose(0, 0);
  Visit();
  const PlaceCase cases[] = {
      {"level with one", {5, 4, 4, 4, 4, 4, 4}, "2/8"},
      {"ahead of all", {4, 4, 4, 4, 4, 4, 4.99f}, "1/8"},
      {"behind all", {6, 6, 6, 6, 6, 6, 6}, "8/8"},
      {"level with all", {5, 5, 5, 5, 5, 5, 5}, "8/8"},
      {"in the middle", {7, 3, 6, 2, 5.01f, 1, 4}, "4/8"},
  };
  // In the last case 7, 6 and 5.01 are ahead of 5, which makes the player fourth. In the first
  // case the opponent at 5 is level and counts as ahead, giving 2/8, while 4.99 in the second does
  // not.
  for (const PlaceCase& c : cases) {
    Cart(Player()).position = 5;
    for (size_t i = 0; i < 7; ++i) Cart(Opponent(i)).position = c.opponents[i];
    Step();
    EXPECT_EQ(TextOf("playerPositionText"), c.shown) << c.name;
  }
}

TEST_F(RaceFlowTest, TheDistanceGoesNegativePastTheLineAndTheSpeedShowsTheCartTimes260) {
  FirstRaceDone();
  Choose(0, 0);
  Visit();
  const float track = Manager().tiers[0].races[0].trackLength;
  EXPECT_EQ(TextOf("remainingDistanceText"), std::to_string(static_cast<int>(track)) + "m");
  // One path unit is 50 m, so half a unit beyond the line is 25 m too far and shows as -25m.
  Cart(Player()).position = track / 50 + 0.5f;
  Step();
  EXPECT_EQ(TextOf("remainingDistanceText"), "-25m");
  StartRace();
  // The display reads the cart as the last step left it.
  const float cart = Cart(Player()).speed;
  EXPECT_GT(cart, 0);
  Step();
  // The cast drops the fraction: a cart speed of 0.11 gives 28.6 and shows as 28.
  EXPECT_EQ(TextOf("playerSpeedText"), std::to_string(static_cast<int>(cart * 260)));
}

TEST_F(RaceFlowTest, TheHeldButtonsDriveThePlayersHorse) {
  FirstRaceDone();
  Choose(0, 0);
  Visit();
  StartRace();
  // The player's lane need not be 0, so the move to the left is measured from here.
  const float lane = Player().gameObject().localPosition.x;
  Hold("moveLeftButton");
  // Sprint goes to a second pointer because the first is still holding the steering button.
  Hold("sprintButton", secondFinger);
  EXPECT_TRUE(Shown("staminaSlider2"));
  Seconds(0.5);
  EXPECT_LT(Player().gameObject().localPosition.x, lane);
  EXPECT_TRUE(Player().isSprinting());
  EXPECT_TRUE(Shown("leftCam"));
  pointer.Release();
  secondFinger.Release();
  // The second stamina slider goes away with the sprint, as soon as the button is let go.
  EXPECT_FALSE(Shown("staminaSlider2"));
  EXPECT_FALSE(Player().isSprinting());
  // Looking back swaps the front view for the rear one only while the button is held; the release
  // below has to bring the front camera back.
  Hold("lookBackButton");
  Frames(2);
  EXPECT_TRUE(Shown("backCam"));
  EXPECT_FALSE(Shown("frontCam"));
  pointer.Release();
  Frames(2);
  EXPECT_TRUE(Shown("frontCam"));
}

}  // namespace
}  // namespace furlong::race
