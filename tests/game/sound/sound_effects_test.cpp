/*
 * Drives sound through a scene and reads back the log of played clips, the audio volumes and the
 * saved preferences. The fixture puts one SoundEffects object in the world, and effects are then
 * requested directly, by a button press, by an object being shown or by a coin label. Clip counts
 * add up over a whole test, so later expectations include earlier plays. Frames matter, because
 * repeated requests for an effect within one frame sound once.
 */
#include "game/sound/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui_input.h"
#include "game/frontend/bgm_controller.h"
#include "game/frontend/coin_counter.h"
#include "game/progress/pref_keys.h"
#include "game/sound/plays_on_show.h"
#include "game/sound/sound_settings.h"
#include "tests/support/scene_fixture.h"

namespace furlong::sound {
namespace {

class SoundEffectsTest : public testing_support::SceneFixture {
 protected:
  SoundEffectsTest() {
    effects = &world.CreateObject("SoundEffects").AddComponent<SoundEffects>();
    Frames(1);
  }

  // Counts clips by the name ClipOf gives the effect, since the start of the test, not since the
  // last call.
  long Played(SoundEffect effect) const {
    const auto& clips = world.playedClips().clips();
    return std::count(clips.begin(), clips.end(), std::string(ClipOf(effect)));
  }

  // Gives the button a 200 by 100 rectangle so that the pointer has an area to click.
  engine::Button& AButton(const std::string& name) {
    auto& object = world.CreateObject(name);
    object.AddComponent<engine::UiRect>().layout = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}};
    return object.AddComponent<engine::Button>();
  }

  SoundEffects* effects = nullptr;
};

TEST_F(SoundEffectsTest, AnEffectSoundsOnceAFrameAtTheEffectsVolume) {
  world.prefs().SetInt(progress::kEffectsVolume.name, 40);
  // Two requests in one frame make one play; after the next frame the same effect may sound again,
  // which brings the count to 2.
  SoundEffects::PlayEffect(SoundEffect::Upgrade);
  SoundEffects::PlayEffect(SoundEffect::Upgrade);
  EXPECT_EQ(Played(SoundEffect::Upgrade), 1);
  const auto* source =
      effects->gameObject().FindChild("sfx_upgrade")->GetComponent<engine::AudioSource>();
  // The preference is a percentage, so 40 becomes a source volume of 0.4.
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_FALSE(source->loop);
  Frames(1);
  SoundEffects::PlayEffect(SoundEffect::Upgrade);
  EXPECT_EQ(Played(SoundEffect::Upgrade), 2);
}

TEST_F(SoundEffectsTest, PressesAreHeardExceptOfControlsThatAreHeld) {
  auto& menu = AButton("playButton");
  ASSERT_EQ(pointer.Click(menu), engine::ClickOutcome::Clicked);
  EXPECT_EQ(Played(SoundEffect::ButtonPress), 1);
  Frames(1);
  // The click must still land with clickSound off; only the sound is dropped, so the count stays
  // at 1.
  menu.clickSound = false;
  ASSERT_EQ(pointer.Click(menu), engine::ClickOutcome::Clicked);
  EXPECT_EQ(Played(SoundEffect::ButtonPress), 1);
}

TEST_F(SoundEffectsTest, WithoutThePlayerEffectsAreSilent) {
  // PlayEffect is static and can be called with no SoundEffects object left, in which case it must
  // play nothing.
  world.Destroy(effects->gameObject());
  Frames(1);
  SoundEffects::PlayEffect(SoundEffect::Finish);
  EXPECT_EQ(world.playedClips().total(), 0u);
}

TEST_F(SoundEffectsTest, AnObjectThatPlaysOnShowSoundsEachTimeItShows) {
  auto& panel = world.CreateObject("lowCashPanel");
  // Hidden before the component is added, so the first show counted is the SetActive(true) below.
  panel.SetActive(false);
  panel.AddComponent<PlaysOnShow>().effect = SoundEffect::PurchaseRefused;
  panel.SetActive(true);
  // Without this frame both shows would fall into one frame, and the once-a-frame rule would merge
  // their sounds into one.
  Frames(1);
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(Played(SoundEffect::PurchaseRefused), 2);
}

// A credit counts up for a moment with the coins sound; a spend shows at once, silently.
TEST_F(SoundEffectsTest, ACoinLabelCountsUpToACreditAndDropsToASpend) {
  world.prefs().SetInt(progress::kCash.name, 100);
  auto& object = world.CreateObject("coinsText");
  auto& label = object.AddComponent<engine::Label>();
  object.AddComponent<frontend::CoinCounter>().label = &label;
  // The first frame takes the balance as it is, with no counting and no coins sound; the count of
  // 1 further down depends on that.
  Frames(1);
  EXPECT_EQ(label.text, "100");
  world.prefs().SetInt(progress::kCash.name, 1100);
  Frames(1);
  EXPECT_EQ(Played(SoundEffect::CoinsCredited), 1);
  Seconds(frontend::CoinCounter::kCountSeconds / 2);
  // Halfway from 100 to 1100 is 600; the bounds of 400 and 800 leave room for frame steps.
  const int halfway = std::stoi(label.text);
  EXPECT_GT(halfway, 400);
  EXPECT_LT(halfway, 800);
  // The extra 0.05 seconds carries the count safely past its end.
  Seconds(frontend::CoinCounter::kCountSeconds / 2 + 0.05);
  EXPECT_EQ(label.text, "1100");
  world.prefs().SetInt(progress::kCash.name, 300);
  Frames(1);
  EXPECT_EQ(label.text, "300");
  EXPECT_EQ(Played(SoundEffect::CoinsCredited), 1);
}

// Every sound's volume is the listener's and stores "mute"; music and effects have their own.
TEST_F(SoundEffectsTest, VolumesAreSavedAndHeard) {
  auto& music = world.CreateObject("BGMController");
  music.AddComponent<engine::AudioSource>();
  music.AddComponent<frontend::BGMController>().clips = {"menu_theme"};
  Frames(1);
  // Volume 0 is stored as mute 1; the next call with 0.7 clears mute and stores 70.
  SetVolume(world, 0);
  EXPECT_FLOAT_EQ(world.audioListener().volume, 0);
  EXPECT_EQ(world.prefs().GetInt("mute", -1), 1);
  SetVolume(world, 0.7f);
  EXPECT_EQ(world.prefs().GetInt("mute", -1), 0);
  EXPECT_EQ(world.prefs().GetInt("volume", -1), 70);
  SetMusicVolume(world, 0.25f);
  EXPECT_FLOAT_EQ(music.GetComponent<engine::AudioSource>()->volume, 0.25f);
  // Above the range, 1.5 is capped at 1 and saved as 100.
  SetEffectsVolume(world, 1.5f);
  EXPECT_EQ(world.prefs().GetInt("effectsVolume", -1), 100);
  // Overwrites the live volume only, so the 0.7 seen after ApplyVolumes must come from the saved
  // preferences.
  world.audioListener().volume = 1;
  ApplyVolumes(world);
  EXPECT_FLOAT_EQ(world.audioListener().volume, 0.7f);
  const Volumes saved = ReadVolumes(world.prefs());
  EXPECT_FLOAT_EQ(saved.music, 0.25f);
  EXPECT_FLOAT_EQ(saved.effects, 1);
}

}  // namespace
}  // namespace furlong::sound
