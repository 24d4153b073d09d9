/*
 * Checks that the settings panel opens on the saved values, and that each change takes effect and
 * is saved at once. The fixture creates the ad service and the music player, then reaches the
 * panel through the main menu as a player would. Sliders work from 0 to 1 while the saved volumes
 * are whole percentages, so the tests compare both forms. The last part resets the live state and
 * restores it from the saved values.
 */
#include "game/frontend/settings_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "game/frontend/bgm_controller.h"
#include "game/progress/pref_keys.h"
#include "game/services/adds_calling.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

class SettingsPanelTest : public FrontendTest {
 protected:
  SettingsPanelTest() {
    world.CreateObject("AddsCalling").AddComponent<services::AddsCalling>();
    auto& music = world.CreateObject("BGMController");
    music.AddComponent<engine::AudioSource>();
    music.AddComponent<BGMController>().clips = {"menu_theme"};
    StandIn("HorseStable");
  }

  // On a first start the welcome panel is open, so it is closed before the settings button is
  // clicked. A failed ASSERT returns from this helper only, not from the test that called it.
  void OpenSettings() {
    Open("MainMenu");
    ASSERT_EQ(Click("welcomeRewardCloseButton"), engine::ClickOutcome::Clicked);
    ASSERT_EQ(Click("settingsButton"), engine::ClickOutcome::Clicked);
    ASSERT_TRUE(Shown("settingsPanel"));
  }
};

TEST_F(SettingsPanelTest, OpensOnTheSavedSettingsAndListsTheRaceKeys) {
  SetPref(progress::kVolume.name, 80);
  SetPref(progress::kMusicVolume.name, 30);
  SetPref(progress::kEffectsVolume.name, 60);
  OpenSettings();
  // A saved 80 shows as 0.8 on the slider.
  EXPECT_FLOAT_EQ(Get<engine::Slider>("volumeSlider").value(), 0.8f);
  EXPECT_FLOAT_EQ(Get<engine::Slider>("musicVolumeSlider").value(), 0.3f);
  EXPECT_FLOAT_EQ(Get<engine::Slider>("effectsVolumeSlider").value(), 0.6f);
  EXPECT_EQ(Get<engine::Button>("fullScreenButton").caption, "Full screen: Off");
  EXPECT_EQ(Get<engine::Label>("raceKeysText[1]").text,
            "Space: start at the meter, then hold to sprint");
}

// Each change is saved at once and heard at once; the volume of every sound is the splash's
// control, with its "mute".
TEST_F(SettingsPanelTest, SavesBothVolumesTheVolumeOfEverySoundAndFullScreen) {
  OpenSettings();
  Get<engine::Slider>("musicVolumeSlider").SetValue(0.25f);
  Get<engine::Slider>("effectsVolumeSlider").SetValue(0.5f);
  Get<engine::Slider>("volumeSlider").SetValue(0);
  EXPECT_EQ(Pref(progress::kMusicVolume.name), 25);
  EXPECT_EQ(Pref(progress::kEffectsVolume.name), 50);
  EXPECT_EQ(Pref(progress::kVolume.name), 0);
  // Moving the main volume to 0 also sets "mute"; the music and effects volumes keep their own
  // saved values.
  EXPECT_EQ(Pref(progress::kMute.name), 1);
  EXPECT_FLOAT_EQ(world.audioListener().volume, 0);
  // The music's own source follows the music slider and stays at 0.25 although the listener is at
  // 0.
  EXPECT_FLOAT_EQ(Get<engine::AudioSource>("BGMController").volume, 0.25f);

  ASSERT_EQ(Click("fullScreenButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(world.display().fullScreen);
  EXPECT_EQ(Pref(progress::kFullScreen.name), 1);
  EXPECT_EQ(Get<engine::Button>("fullScreenButton").caption, "Full screen: On");
  ASSERT_EQ(Click("settingsPanelClose"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("settingsPanel"));

  // The next run starts as the player left it.
  world.display().fullScreen = false;
  world.audioListener().volume = 1;
  // Full screen and listener volume were just set to the opposite of what is saved, so they can
  // match again only if this call reads the saved values.
  ApplySavedSettings(world);
  EXPECT_TRUE(world.display().fullScreen);
  EXPECT_FLOAT_EQ(world.audioListener().volume, 0);
}

}  // namespace
}  // namespace furlong::frontend
