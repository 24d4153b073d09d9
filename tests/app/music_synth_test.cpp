/*
 * Checks the music for a named clip from samples to file: the synthesised loop, its WAV encoding
 * and the copy kept on disk. A name must give the same loop on every call, and the store test
 * leans on that when it compares a written file with a fresh encoding. Each store test works in
 * its own temporary folder, so no clip is left over from another test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/clip_store.h"
#include "app/music_synth.h"
#include "engine/files.h"
#include "tests/support/temp_folder.h"

namespace {

// Builds the number from its highest byte down, so bytes 40 1F 00 00 give 0x1F40, or 8000. The
// cast to unsigned char keeps a byte such as FF from being sign-extended over the bytes already
// read. The bytes from at to at + size - 1 must lie inside the string.
uint32_t ReadLittleEndian(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

TEST(MusicSynth, TheSameNameGivesTheSameTuneAndOtherNamesOtherTunes) {
  const app::Pcm menu = app::SynthesiseLoop("menu");
  EXPECT_EQ(app::SynthesiseLoop("menu").samples, menu.samples);
  EXPECT_NE(app::SynthesiseLoop("race1").samples, menu.samples);
}

TEST(MusicSynth, ALoopLastsSecondsAndIsNeitherSilentNorClipped) {
  const app::Pcm loop = app::SynthesiseLoop("menu");
  const double seconds = static_cast<double>(loop.samples.size()) / loop.sampleRate;
  EXPECT_GT(seconds, 4);
  EXPECT_LT(seconds, 20);
  const auto [quietest, loudest] = std::ranges::minmax(loop.samples);
  EXPECT_GT(loudest, 16000);
  EXPECT_LT(loudest, 32767);
  EXPECT_LT(quietest, -16000);
  EXPECT_GT(quietest, -32767);
}

TEST(MusicSynth, TheEndRunsOnIntoTheStartWithoutAClick) {
  const app::Pcm loop = app::SynthesiseLoop("menu");
  // The seam should jump no more than neighbouring samples do inside the loop.
  int largestStep = 0;
  for (size_t i = 1; i < loop.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 1]));
  EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), largestStep);
}

TEST(MusicSynth, WavHeaderDescribesMonoSixteenBitSound) {
  app::Pcm pcm;
  pcm.sampleRate = 8000;
  pcm.samples = {0, 1, -1, 32767};
  const std::string wav = app::EncodeWav(pcm);
  // Four samples of two bytes follow a 44-byte header. The RIFF size leaves out the first 8 bytes,
  // so it is 44 of these 52.
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(ReadLittleEndian(wav, 4, 4), 36u + 8u);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(ReadLittleEndian(wav, 20, 2), 1u);      // integer PCM
  EXPECT_EQ(ReadLittleEndian(wav, 22, 2), 1u);      // one channel
  EXPECT_EQ(ReadLittleEndian(wav, 24, 4), 8000u);   // frames a second
  EXPECT_EQ(ReadLittleEndian(wav, 28, 4), 16000u);  // bytes a second
  EXPECT_EQ(ReadLittleEndian(wav, 34, 2), 16u);     // bits a sample
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(ReadLittleEndian(wav, 40, 4), 8u);
  EXPECT_EQ(ReadLittleEndian(wav, 46, 2), 1u);
  // Samples start at byte 44, so this is the third one: -1 in two's complement.
  EXPECT_EQ(ReadLittleEndian(wav, 48, 2), 0xFFFFu);
  EXPECT_EQ(ReadLittleEndian(wav, 50, 2), 0x7FFFu);
}

TEST(ClipStore, SynthesisesAClipOnceIntoTheAudioFolder) {
  const testing_support::TempFolder folder;
  const auto file = app::ClipFile(folder.Path(), "menu");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, folder.Path() / "audio" / "menu.wav");
  EXPECT_EQ(engine::ReadFileBytes(*file), app::EncodeWav(app::SynthesiseLoop("menu")));
}

TEST(ClipStore, KeepsAFileThatIsAlreadyThere) {
  const testing_support::TempFolder folder;
  ASSERT_TRUE(engine::CreateDirectories(folder.Path() / "audio"));
  // Text that is no WAV shows that an existing file is kept whatever it holds.
  ASSERT_TRUE(engine::WriteFileAtomic(folder.Path() / "audio" / "menu.wav", "my own recording"));
  const auto file = app::ClipFile(folder.Path(), "menu");
  ASSERT_TRUE(file);
  EXPECT_EQ(engine::ReadFileBytes(*file), "my own recording");
}

TEST(ClipStore, KeepsClipNamesInsideTheAudioFolder) {
  const testing_support::TempFolder folder;
  // Both dots, the slash and the space each turn into an underscore, so the name cannot climb out
  // of the folder.
  const auto file = app::ClipFile(folder.Path(), "../race 1");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, folder.Path() / "audio" / "___race_1.wav");
}

TEST(ClipStore, GivesNothingWhenTheFolderCannotBeWritten) {
  const testing_support::TempFolder folder;
  ASSERT_TRUE(engine::WriteFileAtomic(folder.Path() / "audio", "a file in the folder's place"));
  EXPECT_FALSE(app::ClipFile(folder.Path(), "menu"));
}

}  // namespace
