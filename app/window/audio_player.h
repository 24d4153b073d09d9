#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace app {

// Plays the world's audio sources through the sound device. Without a device the game runs
// silent after one log line.
class AudioPlayer {
 public:
  explicit AudioPlayer(std::filesystem::path dataFolder);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Starts, restarts, stops and sets the loudness of voices to match the sources and the
  // listener. Call once a frame.
  void Sync(engine::World& world);

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;  // in the device's format

  struct Voice {
    engine::Ref<engine::AudioSource> source;
    std::string clip;
    uint64_t playCount = 0;
    Samples samples;
    // In frames of the device, advanced by the pitch each frame.
    double position = 0;
    float pitch = 1;
    bool loop = false;
    float gain = 1;
    bool seen = false;
  };

  // Opens and starts the sound device; nothing when it plays, otherwise why not.
  std::optional<std::string> OpenDevice();
  static void MixCallback(void* self, Uint8* stream, int length);
  void Mix(float* out, size_t count);
  Samples Clip(const std::string& name);
  Voice* VoiceOf(const engine::AudioSource& source);

  std::filesystem::path _dataFolder;
  SDL_AudioDeviceID _device = 0;
  SDL_AudioSpec _spec{};
  std::map<std::string, Samples> _clips;
  // Shared with the device's thread; changed only under SDL_LockAudioDevice.
  std::vector<Voice> _voices;
  bool _paused = false;
};

}  // namespace app
