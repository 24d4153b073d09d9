/*
 * Checks when an audio source counts as playing and how the world records the clips it starts.
 * Sources are built on a hidden object and then shown, so showing is what triggers playOnAwake.
 * The record of played clips belongs to the world and has a fixed limit.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace {

class AudioSourceTest : public testing::Test {
 protected:
  // Set up while hidden, as a scene builder would, then shown.
  engine::AudioSource& AddSource(bool playOnAwake) {
    auto& object = world.CreateObject("music");
    // An object already active could wake the source before clip and playOnAwake are set.
    object.SetActive(false);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = "menu";
    source.playOnAwake = playOnAwake;
    object.SetActive(true);
    return source;
  }

  // Declared before world, which is given its path, and so destroyed after it.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{folder.Path(), 1}};
};

TEST_F(AudioSourceTest, PlaysOnAwakeOnlyWhenAskedTo) {
  EXPECT_TRUE(AddSource(true).isPlaying());
  EXPECT_FALSE(AddSource(false).isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
  auto& source = AddSource(false);
  source.Play();
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.playCount(), 2u);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, HidingTheObjectStopsItAndShowingItPlaysOnAwakeAgain) {
  auto& source = AddSource(true);
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  // One start when first shown and one when shown again.
  EXPECT_EQ(source.playCount(), 2u);
}

TEST_F(AudioSourceTest, EveryStartedClipIsRecordedInOrderAndOnlyTheLatestAreKept) {
  auto& source = AddSource(false);
  source.Play();
  source.clip = "bell";
  source.Play();
  // With no clip name Play adds nothing to the record, which stays at menu and bell.
  source.clip.clear();
  source.Play();
  EXPECT_EQ(world.playedClips().clips(), (std::deque<std::string>{"menu", "bell"}));
  for (size_t i = 0; i < engine::PlayedClips::kKept; ++i) world.playedClips().Add("tick");
  EXPECT_EQ(world.playedClips().clips().size(), engine::PlayedClips::kKept);
  EXPECT_EQ(world.playedClips().clips().front(), "tick");
  // The total still counts menu and bell, though the kKept ticks have pushed them out.
  EXPECT_EQ(world.playedClips().total(), engine::PlayedClips::kKept + 2);
}

TEST_F(AudioSourceTest, TheListenerStartsAtFullVolumeUnpaused) {
  EXPECT_FLOAT_EQ(world.audioListener().volume, 1);
  EXPECT_FALSE(world.audioListener().pause);
}

}  // namespace
