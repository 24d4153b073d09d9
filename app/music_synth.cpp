#include "app/music_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace app {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kBars = 4;
constexpr int kBeatsPerBar = 4;
constexpr float kPeak = 0.8f;

// Chord roots as steps above the key, one chord per bar.
constexpr std::array<std::array<int, kBars>, 4> kProgressions{{
    {0, 7, 9, 5},  // I V vi IV
    {0, 9, 5, 7},  // I vi IV V
    {9, 5, 0, 7},  // vi IV I V
    {0, 5, 7, 5},  // I IV V IV
}};
constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
constexpr std::array<int, 4> kTempos{88, 96, 104, 112};

uint64_t NameHash(std::string_view name) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

float Frequency(int midiNote) {
  return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

// Adds one plucked note; what runs past the end of the loop wraps round to its start.
void AddNote(std::vector<float>& mix, size_t start, float seconds, float frequency, float gain,
             bool soft) {
  const size_t length = static_cast<size_t>(seconds * kSampleRate);
  const float attack = 0.008f * kSampleRate;
  for (size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float phase = 2 * std::numbers::pi_v<float> * frequency * t;
    // A soft tone is a pure sine; the others get two overtones for a brighter pluck.
    const float wave =
        soft ? std::sin(phase)
             : std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase);
    const float rise = std::min(1.0f, static_cast<float>(i) / attack);
    const float fall = std::exp(-3.5f * t / seconds) * (1 - static_cast<float>(i) / length);
    mix[(start + i) % mix.size()] += gain * wave * rise * fall;
  }
}

}  // namespace

Pcm SynthesiseLoop(std::string_view clipName) {
  std::mt19937 draw(static_cast<uint32_t>(NameHash(clipName)));
  const auto pick = [&](size_t count) { return static_cast<size_t>(draw() % count); };
  const float beat = 60.0f / static_cast<float>(kTempos[pick(kTempos.size())]);
  const int key = 55 + static_cast<int>(pick(7));
  const auto& progression = kProgressions[pick(kProgressions.size())];
  const size_t beatSamples = static_cast<size_t>(beat * kSampleRate);
  std::vector<float> mix(beatSamples * kBars * kBeatsPerBar, 0.0f);

  const int scaleSteps = static_cast<int>(kPentatonic.size());
  int melodyStep = static_cast<int>(pick(kPentatonic.size()));
  for (int bar = 0; bar < kBars; ++bar) {
    const int root = key + progression[bar];
    const size_t barStart = static_cast<size_t>(bar) * kBeatsPerBar * beatSamples;
    for (const int interval : {0, 4, 7})
      AddNote(mix, barStart, beat * kBeatsPerBar, Frequency(root + interval), 0.12f, true);
    for (int half = 0; half < 2; ++half)
      AddNote(mix, barStart + static_cast<size_t>(half) * 2 * beatSamples, beat * 2,
              Frequency(root - 12), 0.35f, true);
    // Eighth notes wandering over two octaves of the key's pentatonic scale, with a few rests.
    for (int eighth = 0; eighth < kBeatsPerBar * 2; ++eighth) {
      melodyStep = std::clamp(melodyStep + static_cast<int>(pick(3)) - 1, 0, 2 * scaleSteps - 1);
      if (pick(5) == 0) continue;
      const int note =
          key + 12 * (1 + melodyStep / scaleSteps) + kPentatonic[melodyStep % scaleSteps];
      AddNote(mix, barStart + static_cast<size_t>(eighth) * beatSamples / 2, beat * 0.9f,
              Frequency(note), 0.22f, false);
    }
  }

  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  const float gain = loudest > 0 ? kPeak / loudest : 0;
  Pcm pcm;
  pcm.sampleRate = kSampleRate;
  pcm.samples.reserve(mix.size());
  for (const float sample : mix)
    pcm.samples.push_back(static_cast<int16_t>(std::lround(sample * gain * 32767)));
  return pcm;
}

std::string EncodeWav(const Pcm& pcm) {
  std::string bytes;
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const uint32_t dataSize = static_cast<uint32_t>(pcm.samples.size() * sizeof(int16_t));
  bytes += "RIFF";
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // format chunk size
  put(1, 2);   // integer PCM
  put(1, 2);   // mono
  put(static_cast<uint32_t>(pcm.sampleRate), 4);
  put(static_cast<uint32_t>(pcm.sampleRate) * 2, 4);  // bytes per second
  put(2, 2);                                          // bytes per frame
  put(16, 2);                                         // bits per sample
  bytes += "data";
  put(dataSize, 4);
  for (const int16_t sample : pcm.samples) put(static_cast<uint16_t>(sample), 2);
  return bytes;
}

}  // namespace app
