#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Mono 16-bit sound.
struct Pcm {
  int sampleRate = 22050;
  std::vector<int16_t> samples;
};

// A short music loop made from the clip's name: the same name always gives the same tune, and
// the last sample runs on into the first, so it repeats without a click.
Pcm SynthesiseLoop(std::string_view clipName);

// The bytes of a RIFF WAVE file holding the sound.
std::string EncodeWav(const Pcm& pcm);

}  // namespace app
