/*
 * Checks the music player that starts with the splash and lives on in the persistent scene, so
 * that loading other scenes neither replaces it nor restarts the music. Callers change the track
 * through a static function that works on the one instance and logs an error when there is none.
 * The expected clips come from the shipped splash content.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "game/content_path.h"
#include "game/frontend/bgm_controller.h"
#include "game/frontend/frontend_content.h"
#include "game/scene_names.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

class BGMControllerTest : public FrontendTest {
 protected:
  BGMControllerTest() : clips(LoadFrontendContent(ContentFolder()).splash.musicClips) {
    world.LoadScene(furlong::scene::kSplash);
    world.Frame(kFrame);
  }

  engine::AudioSource& Source() { return Get<engine::AudioSource>("BGMController"); }

  const std::vector<std::string> clips;
};

TEST_F(BGMControllerTest, PlaysTheMenuMusicLoopedFromTheSplashOn) {
  ASSERT_NE(BGMController::Instance(), nullptr);
  // Being in the persistent scene is what keeps the player alive when another scene is loaded.
  EXPECT_EQ(&BGMController::Instance()->gameObject().scene(), &world.persistentScene());
  EXPECT_EQ(Source().clip, clips[0]);
  EXPECT_TRUE(Source().loop);
  EXPECT_TRUE(Source().isPlaying());
}

TEST_F(BGMControllerTest, SurvivesEveryLoadWithoutRestartingTheMusic) {
  BGMController* player = BGMController::Instance();
  // Comparing the play count catches a restart of the same clip, which isPlaying and the clip name
  // would not show.
  const uint64_t plays = Source().playCount();
  Seconds(10.2);
  for (const char* scene : {"ModeSelection", "MainMenu", "ModeSelection"}) {
    Open(scene);
    EXPECT_EQ(BGMController::Instance(), player) << scene;
  }
  EXPECT_EQ(Source().playCount(), plays);
  EXPECT_TRUE(Source().isPlaying());
}

TEST_F(BGMControllerTest, ChangeTrackPlaysTheTrackFromItsStartEachTime) {
  ASSERT_GE(clips.size(), 2u);
  const uint64_t plays = Source().playCount();
  BGMController::ChangeTrackOfInstance(1);
  EXPECT_EQ(Source().clip, clips[1]);
  EXPECT_TRUE(Source().loop);
  BGMController::ChangeTrackOfInstance(1);
  // Two calls with the same track add two plays, so the player does not skip a track that is
  // already on.
  EXPECT_EQ(Source().playCount(), plays + 2) << "the same track starts again";
  BGMController::ChangeTrackOfInstance(0);
  EXPECT_EQ(Source().clip, clips[0]);
}

TEST_F(BGMControllerTest, ATrackOutsideTheClipsLeavesTheMusicAsItIs) {
  const uint64_t plays = Source().playCount();
  // The two values just outside the range: one below the first track and one past the last.
  for (const int track : {-1, static_cast<int>(clips.size())}) {
    BGMController::ChangeTrackOfInstance(track);
    EXPECT_TRUE(log.Contains("BGM has no track " + std::to_string(track), engine::LogLevel::Error));
  }
  EXPECT_EQ(Source().clip, clips[0]);
  EXPECT_EQ(Source().playCount(), plays);
}

using BGMControllerMissing = FrontendTest;

TEST_F(BGMControllerMissing, ACallerWithoutAPlayerLogsBgmNotFound) {
  // Goes straight to the menu without the splash, so no player has been created.
  Open("MainMenu");
  EXPECT_EQ(BGMController::Instance(), nullptr);
  BGMController::ChangeTrackOfInstance(1);
  EXPECT_TRUE(log.Contains("BGM not found", engine::LogLevel::Error));
}

}  // namespace
}  // namespace furlong::frontend
