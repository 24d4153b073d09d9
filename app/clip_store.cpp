/*
 * Finds a clip's sound file by name, and makes it when it does not exist yet. An existing file is
 * returned before any synthesis, so a replaced sound stays. Otherwise the effect synthesiser is
 * asked first, and a name it does not know becomes a music loop.
 */
#include "app/clip_store.h"

#include <cctype>
#include <string>
#include <utility>

#include "app/effect_synth.h"
#include "app/music_synth.h"
#include "engine/files.h"

namespace app {
namespace {

// Clip names come from content; only plain characters reach the file system.
std::string FileStem(std::string_view clipName) {
  // "Jump 1.a" becomes "Jump_1_a"; an empty name becomes "_".
  std::string stem;
  for (const char c : clipName)
    stem.push_back(std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_');
  return stem.empty() ? "_" : stem;
}

}  // namespace

std::optional<std::filesystem::path> ClipFile(const std::filesystem::path& dataFolder,
                                              std::string_view clipName) {
  const std::filesystem::path folder = dataFolder / "audio";
  const std::filesystem::path file = folder / (FileStem(clipName) + ".wav");
  if (engine::FileExists(file)) return file;
  if (!engine::CreateDirectories(folder)) return std::nullopt;
  auto effect = SynthesiseEffect(clipName);
  const Pcm sound = effect ? std::move(*effect) : SynthesiseLoop(clipName);
  if (!engine::WriteFileAtomic(file, EncodeWav(sound))) return std::nullopt;
  return file;
}

}  // namespace app
