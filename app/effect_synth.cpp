/*
 * Computes short sound effects from sine tones and filtered noise. Each effect function creates a
 * Mix of fixed length, adds its layers at their start times, and has Mix::Finish scale the sum to
 * 16-bit samples. Because of that scaling, a layer's gain matters only in relation to the other
 * layers of its effect. The noise seeds are fixed, so a clip comes out the same each time.
 * SynthesiseEffect picks the effect whose clip name matches exactly and returns nothing for other
 * names.
 */
#include "app/effect_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "game/sound/sound_effect.h"

namespace app {
namespace {

using furlong::sound::SoundEffect;

constexpr int kSampleRate = 22050;
constexpr float kPeak = 0.8f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

struct Mix {
  std::vector<float> samples;

  // Starts silent, with half a second taking 11025 samples. The length is final: layers that run
  // past it are cut off.
  explicit Mix(float seconds) : samples(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}

  // A tone with overtones (gain per partial, as multiples of the frequency) that rises in
  // a few milliseconds and dies away exponentially.
  void Tone(float start, float seconds, float frequency, float gain, float decay,
            std::initializer_list<std::pair<float, float>> partials = {{1, 1}}) {
    const auto first = static_cast<size_t>(start * kSampleRate);
    const auto length = static_cast<size_t>(seconds * kSampleRate);
    for (size_t i = 0; i < length && first + i < samples.size(); ++i) {
      const float t = static_cast<float>(i) / kSampleRate;
      float wave = 0;
      for (const auto& [multiple, strength] : partials)
        wave += strength * std::sin(kTwoPi * frequency * multiple * t);
      // Full loudness comes after 4 ms, with half of it at 2 ms; a sudden start would click.
      const float rise = std::min(1.0f, t / 0.004f);
      // The exponential alone never reaches zero, so this straight fade brings the tone down to
      // almost nothing at its last sample.
      const float tail = 1 - static_cast<float>(i) / static_cast<float>(length);
      samples[first + i] += gain * wave * rise * std::exp(-decay * t) * tail;
    }
  }

  // A thud or a rush of noise, smoothed by a one-pole low-pass whose cut rises from `from`
  // to `to` over the sound.
  void Noise(float start, float seconds, float gain, float decay, float from, float to,
             uint32_t seed) {
    const auto first = static_cast<size_t>(start * kSampleRate);
    const auto length = static_cast<size_t>(seconds * kSampleRate);
    float smooth = 0;
    for (size_t i = 0; i < length && first + i < samples.size(); ++i) {
      // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
      seed = seed * 1664525u + 1013904223u;  // a small fixed generator: same sound every run
      // Drops the low 8 bits; the remaining 24 fit a float exactly and map to -1 up to just below
      // 1.
      const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
      const float share = static_cast<float>(i) / static_cast<float>(length);
      // The cut can fall as well: from 500 to 180 Hz it stands at 340 half way.
      const float cut = from + (to - from) * share;
      // The part of the gap to the new noise value that is closed per sample, about 0.13 at 500
      // Hz. A lower cut closes less of it and sounds duller.
      const float pole = 1 - std::exp(-kTwoPi * cut / kSampleRate);
      smooth += pole * (white - smooth);
      const float t = static_cast<float>(i) / kSampleRate;
      const float rise = std::min(1.0f, t / 0.003f);
      samples[first + i] += gain * smooth * rise * std::exp(-decay * t) * (1 - share);
    }
  }

  Pcm Finish() const {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // An all-silent mix keeps a gain of 0 and avoids a division by zero.
    const float gain = loudest > 0 ? kPeak / loudest : 0;
    Pcm pcm;
    pcm.sampleRate = kSampleRate;
    // The loudest sample lands at about 0.8 * 32767 = 26214, so the conversion to 16 bits cannot
    // overflow.
    for (const float sample : samples)
      pcm.samples.push_back(static_cast<int16_t>(std::lround(sample * gain * 32767)));
    return pcm;
  }
};

// A bell's partials are not whole multiples of its note.
constexpr std::initializer_list<std::pair<float, float>> kBell{
    {1, 1}, {2.76f, 0.5f}, {5.4f, 0.25f}, {8.93f, 0.12f}};
// Whole multiples of the note blend into one pitch, unlike the bell's.
constexpr std::initializer_list<std::pair<float, float>> kBright{{1, 1}, {2, 0.3f}, {3, 0.12f}};

Pcm ButtonPress() {
  Mix mix(0.08f);
  mix.Tone(0, 0.06f, 1400, 0.5f, 70, kBright);
  // 20 ms of noise with a steady cut gives the tone its click.
  mix.Noise(0, 0.02f, 0.3f, 150, 3000, 3000, 7);
  return mix.Finish();
}

Pcm CoinsCredited() {
  Mix mix(0.55f);
  // The notes start 0.07 s apart and overlap; the last ends at 0.54 s, just inside the mix.
  const float notes[] = {1319, 1760, 2093};
  for (int i = 0; i < 3; ++i)
    mix.Tone(0.07f * static_cast<float>(i), 0.4f, notes[i], 0.5f, 9, kBell);
  return mix.Finish();
}

Pcm PurchaseRefused() {
  Mix mix(0.4f);
  // Odd partials alone give a hollow buzz, and the second note is lower than the first.
  mix.Tone(0, 0.16f, 233, 0.6f, 6, {{1, 1}, {3, 0.33f}, {5, 0.2f}});
  mix.Tone(0.18f, 0.2f, 185, 0.6f, 6, {{1, 1}, {3, 0.33f}, {5, 0.2f}});
  return mix.Finish();
}

Pcm Upgrade() {
  Mix mix(0.6f);
  const float notes[] = {523, 659, 784, 1047};
  for (int i = 0; i < 4; ++i)
    mix.Tone(0.075f * static_cast<float>(i), 0.3f, notes[i], 0.45f, 8, kBright);
  return mix.Finish();
}

Pcm RaceStartBell() {
  Mix mix(1.8f);
  // The third ring starts at 0.44 s and would last until 1.84 s; the end of the mix cuts its final
  // 0.04 s, where it has almost faded.
  for (int ring = 0; ring < 3; ++ring)
    mix.Tone(0.22f * static_cast<float>(ring), 1.4f, 880, 0.5f, 2.5f, kBell);
  return mix.Finish();
}

// One stride: four hoof falls close together, then the horse in the air.
Pcm Hooves() {
  constexpr float kStride = 0.48f;
  Mix mix(kStride);
  // The last fall ends at 0.30 s, which leaves 0.18 s of silence in the stride. It is also the
  // loudest, and separate seeds keep the four from sounding alike.
  const float falls[] = {0, 0.07f, 0.15f, 0.21f};
  for (int i = 0; i < 4; ++i)
    mix.Noise(falls[i], 0.09f, i == 3 ? 0.9f : 0.7f, 45, 500, 180, 11u + static_cast<uint32_t>(i));
  return mix.Finish();
}

Pcm Sprint() {
  Mix mix(0.6f);
  // The cut climbs from 400 to 4000 Hz, so the rush brightens as it fades.
  mix.Noise(0, 0.6f, 0.8f, 2, 400, 4000, 23);
  mix.Tone(0, 0.3f, 660, 0.2f, 8, kBright);
  return mix.Finish();
}

Pcm Finish() {
  Mix mix(1.6f);
  const float notes[] = {392, 523, 659, 784};
  for (int i = 0; i < 4; ++i) {
    // The last note is held for 1.1 s with a slower decay and ends at 1.52 s, inside the mix.
    const bool last = i == 3;
    mix.Tone(0.14f * static_cast<float>(i), last ? 1.1f : 0.2f, notes[i], 0.45f, last ? 2 : 6,
             kBright);
  }
  return mix.Finish();
}

Pcm StarEarned() {
  Mix mix(0.9f);
  // Bells 0.06 s apart that ring for 0.6 s each, so all four sound together from 0.18 s on.
  const float notes[] = {1568, 2093, 2637, 3136};
  for (int i = 0; i < 4; ++i)
    mix.Tone(0.06f * static_cast<float>(i), 0.6f, notes[i], 0.35f, 6, kBell);
  return mix.Finish();
}

// A boot on grass: a soft thud and the crunch of the blades, a little different each variant.
Pcm BootStep(uint32_t variant) {
  Mix mix(0.16f);
  // Raises the cut of the thud by 12% per variant: variant 2 starts at 900 * 1.24 = 1116 Hz.
  const float lift = 1 + 0.12f * static_cast<float>(variant);
  mix.Noise(0, 0.12f, 0.8f, 35, 900 * lift, 300 * lift, 31u + variant);
  mix.Noise(0.01f, 0.06f, 0.35f, 70, 3200, 2200, 41u + variant);
  return mix.Finish();
}

// A hoof on turf: a deep knock with a short body to it.
Pcm HoofStep(uint32_t variant) {
  Mix mix(0.18f);
  // Shifts knock and body together: variant 1 turns the 110 Hz tone into 126.5 Hz.
  const float lift = 1 + 0.15f * static_cast<float>(variant);
  mix.Noise(0, 0.11f, 0.9f, 40, 520 * lift, 170 * lift, 53u + variant);
  mix.Tone(0, 0.09f, 110 * lift, 0.35f, 45);
  return mix.Finish();
}

// A foot in shallow water: a rush that brightens, and a few droplets after it.
Pcm Splash(uint32_t variant) {
  Mix mix(0.42f);
  mix.Noise(0, 0.32f, 0.8f, 9, 1200, 5200, 61u + variant);
  // Each droplet is 420 Hz above the one before. A higher variant moves them all 0.02 s later and
  // one step up, so the last is at 2640 Hz in variant 0 and 3060 Hz in variant 1.
  const float drops[] = {0.12f, 0.19f, 0.27f};
  for (int i = 0; i < 3; ++i)
    mix.Tone(drops[i] + 0.02f * static_cast<float>(variant), 0.06f,
             1800 + 420 * static_cast<float>(i + static_cast<int>(variant)), 0.2f, 60);
  return mix.Finish();
}

// The guide's glow setting off: a soft rising shimmer of bells.
Pcm GuideTrail() {
  Mix mix(1.0f);
  const float notes[] = {1175, 1480, 1760, 2349};
  for (int i = 0; i < 4; ++i)
    mix.Tone(0.08f * static_cast<float>(i), 0.7f, notes[i], 0.3f, 5, kBell);
  // At a gain of 0.08 against 0.3, the noise is only a breath under the bells.
  mix.Noise(0, 0.8f, 0.08f, 3, 5000, 7000, 71);
  return mix.Finish();
}

Pcm Synthesise(SoundEffect effect) {
  // Variants count from 0 while the names count from 1, so BootStep3 passes 2. A value outside the
  // listed cases falls through to the button sound.
  switch (effect) {
    case SoundEffect::ButtonPress:
      return ButtonPress();
    case SoundEffect::CoinsCredited:
      return CoinsCredited();
    case SoundEffect::PurchaseRefused:
      return PurchaseRefused();
    case SoundEffect::Upgrade:
      return Upgrade();
    case SoundEffect::RaceStartBell:
      return RaceStartBell();
    case SoundEffect::Hooves:
      return Hooves();
    case SoundEffect::Sprint:
      return Sprint();
    case SoundEffect::Finish:
      return Finish();
    case SoundEffect::StarEarned:
      return StarEarned();
    case SoundEffect::BootStep1:
      return BootStep(0);
    case SoundEffect::BootStep2:
      return BootStep(1);
    case SoundEffect::BootStep3:
      return BootStep(2);
    case SoundEffect::HoofStep1:
      return HoofStep(0);
    case SoundEffect::HoofStep2:
      return HoofStep(1);
    case SoundEffect::Splash1:
      return Splash(0);
    case SoundEffect::Splash2:
      return Splash(1);
    case SoundEffect::GuideTrail:
      return GuideTrail();
  }
  return ButtonPress();
}

}  // namespace

std::optional<Pcm> SynthesiseEffect(std::string_view clipName) {
  for (const SoundEffect effect : furlong::sound::kAllSoundEffects)
    if (furlong::sound::ClipOf(effect) == clipName) return Synthesise(effect);
  return std::nullopt;
}

}  // namespace app
