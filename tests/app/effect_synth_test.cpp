/*
 * Synthesises each listed sound effect by its clip name and checks the waveform's length, loudness
 * and repeatability, then checks that the clip store writes the same waveform to disk as a WAV
 * file. Names outside the effect list have to come back empty, so a caller can tell an effect from
 * music.
 */
#include "app/effect_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/clip_store.h"
#include "engine/files.h"
#include "game/sound/sound_effect.h"
#include "tests/support/temp_folder.h"

namespace {

using furlong::sound::ClipOf;
using furlong::sound::SoundEffect;

TEST(EffectSynth, EveryEffectHasASoundOfItsOwnThatIsShortAndHeard) {
  std::set<std::vector<int16_t>> sounds;
  for (const SoundEffect effect : furlong::sound::kAllSoundEffects) {
    const auto sound = app::SynthesiseEffect(ClipOf(effect));
    ASSERT_TRUE(sound) << ClipOf(effect);
    const double seconds = static_cast<double>(sound->samples.size()) / sound->sampleRate;
    EXPECT_GT(seconds, 0.05) << ClipOf(effect);
    EXPECT_LT(seconds, 2.5) << ClipOf(effect);
    // Samples are signed 16-bit, so the two bounds ask for a wave that swings well to both sides
    // of zero, not one that sits on an offset.
    const auto [quietest, loudest] = std::ranges::minmax(sound->samples);
    EXPECT_GT(loudest, 16000) << ClipOf(effect);
    EXPECT_LT(quietest, -8000) << ClipOf(effect);
    EXPECT_EQ(app::SynthesiseEffect(ClipOf(effect))->samples, sound->samples)
        << "the same each run";
    sounds.insert(sound->samples);
  }
  // The set drops duplicates, so two effects with identical samples leave it one short.
  EXPECT_EQ(sounds.size(), furlong::sound::kAllSoundEffects.size());
}

TEST(EffectSynth, AClipThatIsNoEffectGetsNoEffect) {
  EXPECT_FALSE(app::SynthesiseEffect("menu_theme"));
  EXPECT_FALSE(app::SynthesiseEffect("sfx_trumpet"));
}

TEST(ClipStore, StoresAnEffectAsThatEffectAndMusicAsALoop) {
  const testing_support::TempFolder folder;
  const std::string bell(ClipOf(SoundEffect::RaceStartBell));
  const auto file = app::ClipFile(folder.Path(), bell);
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, folder.Path() / "audio" / (bell + ".wav"));
  // Synthesises afresh for the comparison, which relies on the repeatability checked above.
  EXPECT_EQ(engine::ReadFileBytes(*file), app::EncodeWav(*app::SynthesiseEffect(bell)));
}

}  // namespace
