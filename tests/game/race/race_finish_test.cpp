#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/path.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/race/finish_camera.h"
#include "game/race/position_strip.h"
#include "game/race/race_content.h"
#include "game/race/race_pilot.h"
#include "game/scene_names.h"
#include "game/sound/sound_effects.h"
#include "tests/game/race/race_scene_fixture.h"
#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace furlong::race {
namespace {

constexpr double kFrame = 1.0 / 60;

// A whole seeded race of the real scene, ridden well so that opponents keep crossing after
// the player; returns the real seconds from the player's crossing to the leaderboard.
double LeaderboardWait(uint64_t seed) {
  testing_support::TempFolder folder;
  testing_support::SaveOwnedHorses(
      folder.Path(), {testing_support::HorseRecord("Pilot's Pick", {.skills = {4, 4, 4, 4, 4}})});
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path(), .seed = seed}};
  world.RegisterScene(furlong::scene::kGameplay, scenes::BuildGameplay);
  world.prefs().SetInt("FirstPlay", 1);
  world.LoadScene(furlong::scene::kGameplay);
  // Away at the meter's peak, sprinting and steering.
  const float peak = LoadRaceContent(ContentFolder()).startupMeter.maxStartingSpeed;
  RacePilot pilot(world, {peak, true, true});
  double crossedAt = -1;
  for (int frame = 0; frame < 200 * 60; ++frame) {
    pilot.BeforeFrame();
    world.Frame(kFrame);
    const auto* player = world.FindObject("racerPlayer");
    const bool crossed = player && player->GetComponent<Racer>()->GetRacerPosition() != 0;
    if (crossed && crossedAt < 0) crossedAt = world.clock().realTime;
    const auto* board = world.FindObject("leaderBoardUI");
    if (board && board->activeInHierarchy()) return world.clock().realTime - crossedAt;
  }
  return -1;
}

// Opponents crossing while the finish camera runs start reveals of their own, and the first
// one still shows the board three seconds after the player's crossing.
TEST(RaceFinishTimingTest, TheLeaderboardShowsThreeSecondsAfterThePlayersCrossing) {
  const auto previous = engine::SetLogSink({});
  for (uint64_t seed = 1; seed <= 14; ++seed)
    EXPECT_NEAR(LeaderboardWait(seed), 3.0, kFrame + 1e-6) << "seed " << seed;
  engine::SetLogSink(previous);
}

class RaceFinishTest : public RaceSceneTest {
 protected:
  RaceFinishTest() {
    Own({testing_support::HorseRecord("Bramble", {.skills = {4, 4, 4, 4, 4}})});
    FirstRaceDone();
  }

  float Line() const { return Manager().raceDistance() / engine::kMetresPerPathUnit; }

  // The opponents ahead of the player are put just short of the line and cross first.
  void CrossIn(int place) {
    for (int i = 0; i < place - 1; ++i)
      Opponent(static_cast<size_t>(i)).racerDollyCart->position = Line() - 0.04f;
    Player().racerDollyCart->position = Line() - 0.3f;
    for (int frame = 0; frame < 600 && Player().GetRacerPosition() == 0; ++frame) Frames(1);
    ASSERT_EQ(Player().GetRacerPosition(), place);
  }
};

TEST_F(RaceFinishTest, TheBannerShowsThePlaceAtOnceAndTheReadOutsGo) {
  for (const auto& [place, banner] : {std::pair{1, "1st!"}, std::pair{5, "5th"}}) {
    Visit();
    StartRace();
    ASSERT_TRUE(Shown("raceDisplay"));
    CrossIn(place);
    EXPECT_TRUE(Shown("finishBanner")) << place;
    EXPECT_EQ(TextOf("finishBannerText"), banner);
    EXPECT_FALSE(Shown("raceDisplay"));
    EXPECT_FALSE(Shown("pauseButton"));
    EXPECT_TRUE(Shown("finishCams[0]"));
    Seconds(3.1);
    EXPECT_TRUE(Shown("leaderBoardUI"));
    EXPECT_FALSE(Shown("finishBanner")) << "the board takes the banner's place";
  }
}

// From beside the track it holds the player and the horses running with it.
TEST_F(RaceFinishTest, TheFinishCameraKeepsThePlayerAndTheHorsesAroundInItsShot) {
  Visit();
  StartRace();
  Player().racerDollyCart->position = Line() - 0.05f;
  Opponent(0).racerDollyCart->position = Line() - 0.1f;
  Opponent(1).racerDollyCart->position = Line() - 0.25f;
  for (int frame = 0; frame < 60 && Player().GetRacerPosition() == 0; ++frame) Frames(1);
  ASSERT_EQ(Player().GetRacerPosition(), 1);
  Seconds(1);
  const auto& camera = Object("finishCams[0]");
  const engine::Vec3 eye = camera.WorldPosition();
  const engine::Vec3 looking = camera.WorldRotation().Rotate({0, 0, 1});
  for (const Racer* horse : {&Player(), &Opponent(0), &Opponent(1)}) {
    const engine::Vec3 toHorse = engine::Normalized(horse->gameObject().WorldPosition() - eye);
    EXPECT_GT(engine::Dot(toHorse, looking), std::cos(0.6f)) << horse->gameObject().name;
    EXPECT_GT((horse->gameObject().WorldPosition() - eye).Length(), 0.2f)
        << "the camera keeps its distance";
  }
}

// The first race stands still at its meter; the fly-over flies on and then hands over.
TEST_F(RaceFinishTest, TheFlyOverFliesWhileTheFirstRaceWaitsAndSkipShowsOnlyMeanwhile) {
  world.prefs().SetInt("FirstPlay", 0);
  Visit();
  const auto& camera = Object("courseIntroCamera[0]");
  ASSERT_TRUE(Shown("SkipButton"));
  Seconds(1.2);
  ASSERT_EQ(world.clock().timeScale, 0) << "the meter holds the scene";
  const engine::Vec3 early = camera.WorldPosition();
  Seconds(2);
  const engine::Vec3 later = camera.WorldPosition();
  EXPECT_GT((later - early).Length(), 0.2f);
  EXPECT_TRUE(Shown("SkipButton"));
  Seconds(3);
  EXPECT_FALSE(Shown("SkipButton")) << "the fly-over is over";
  const engine::Vec3 end = camera.WorldPosition();
  Seconds(1);
  EXPECT_EQ(camera.WorldPosition(), end) << "it holds its end";
}

TEST_F(RaceFinishTest, StartingTheRaceEndsTheFlyOverAndItsSkip) {
  Visit();
  ASSERT_TRUE(Shown("SkipButton"));
  StartRace();
  EXPECT_FALSE(Shown("SkipButton"));
}

// The bell at the start, the hooves with the horse's speed, the sprint, the finish and the
// stars of a first win; the held controls make no press sound.
TEST_F(RaceFinishTest, TheRaceIsHeardFromTheBellToTheStars) {
  world.CreateObject("SoundEffects").AddComponent<sound::SoundEffects>();
  const auto played = [&](sound::SoundEffect effect) {
    const auto& clips = world.playedClips().clips();
    return std::count(clips.begin(), clips.end(), std::string(sound::ClipOf(effect)));
  };
  Visit();
  StartRace();
  EXPECT_EQ(played(sound::SoundEffect::RaceStartBell), 1);
  Seconds(2);
  const auto& hooves = Part<engine::AudioSource>("racerPlayer");
  EXPECT_TRUE(hooves.isPlaying());
  EXPECT_TRUE(hooves.loop);
  EXPECT_EQ(hooves.clip, sound::ClipOf(sound::SoundEffect::Hooves));
  const float earlyPitch = hooves.pitch;
  Hold("sprintButton");
  EXPECT_EQ(played(sound::SoundEffect::Sprint), 1);
  Seconds(2);
  EXPECT_GT(hooves.pitch, earlyPitch) << "quicker as the horse gets faster";
  pointer.Release();
  EXPECT_EQ(played(sound::SoundEffect::ButtonPress), 1) << "only the start button's press";
  CrossIn(1);
  EXPECT_EQ(played(sound::SoundEffect::Finish), 1);
  EXPECT_EQ(played(sound::SoundEffect::StarEarned), 0);
  Seconds(3.1);
  EXPECT_EQ(played(sound::SoundEffect::StarEarned), 1);
}

TEST_F(RaceFinishTest, TheStripShowsTheFieldOverTheLastStretchOnly) {
  Visit();
  StartRace();
  Player().racerDollyCart->position = Line() - 320 / engine::kMetresPerPathUnit;
  Opponent(0).racerDollyCart->position = Line() - 0.5f;
  Frames(2);
  EXPECT_FALSE(Shown("positionStripBar"));
  Player().racerDollyCart->position = Line() - 150 / engine::kMetresPerPathUnit;
  Opponent(0).racerDollyCart->position = Line() - 60 / engine::kMetresPerPathUnit;
  Frames(2);
  ASSERT_TRUE(Shown("positionStripBar"));
  const auto share = [&](const char* marker) {
    return Part<engine::UiRect>(marker).layout.anchorMin.x;
  };
  EXPECT_NEAR(share("positionStripPlayer"), 0.5f, 0.02f);
  EXPECT_NEAR(share("positionStripMarkers[0]"), 0.8f, 0.02f);
  EXPECT_NEAR(PositionStrip::ShareOfStretch(900), 0, 1e-6);
  CrossIn(1);
  Frames(1);
  EXPECT_FALSE(Shown("positionStripBar"));
}

}  // namespace
}  // namespace furlong::race
