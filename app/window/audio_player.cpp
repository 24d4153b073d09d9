/*
 * Mixes the world's playing audio sources into the sound device. Once a frame Sync matches a list
 * of voices to the sources, and the device's thread calls Mix to add those voices up. The two
 * share the voices and the pause flag, which Sync changes under the device's lock; SDL holds the
 * same lock during the callback. Clips are loaded and converted once, to the device's format, and
 * shared between voices as read-only samples.
 */
#include "app/window/audio_player.h"

#include <algorithm>
#include <cstring>

#include "app/app_log.h"
#include "app/clip_store.h"
#include "engine/log.h"
#include "engine/render.h"

namespace app {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;

// Holds the device's lock for one block.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
  ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
  // A copy would unlock the device a second time.
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID _device;
};

}  // namespace

AudioPlayer::AudioPlayer(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
  if (const auto problem = OpenDevice())
    engine::Log("No sound device (" + *problem + "); the game runs silent");
}

std::optional<std::string> AudioPlayer::OpenDevice() {
  // ALSA and PulseAudio print pages of their own while SDL tries them; the one line above says
  // what a player needs to know.
  const StderrToLog quiet(_dataFolder);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &AudioPlayer::MixCallback;
  wanted.userdata = this;
  // Allowing no changes makes SDL convert to the hardware itself, so the callback gets the float
  // format asked for.
  _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &_spec, 0);
  if (_device == 0) {
    std::string problem = SDL_GetError();
    // Undoes the initialisation here, because the destructor does nothing when there is no device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return problem;
  }
  // SDL opens a device paused; the callback starts running from here.
  SDL_PauseAudioDevice(_device, 0);
  return std::nullopt;
}

AudioPlayer::~AudioPlayer() {
  if (_device == 0) return;
  // Closing ends the callbacks before the voices they read are destroyed.
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::MixCallback(void* self, Uint8* stream, int length) {
  static_cast<AudioPlayer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                       static_cast<size_t>(length) / sizeof(float));
}

void AudioPlayer::Mix(float* out, size_t count) {
  // Voices are added onto the buffer, so it must start silent. When paused it stays so, and the
  // voices keep their positions.
  std::fill(out, out + count, 0.0f);
  if (_paused) return;
  const size_t channels = std::max<size_t>(_spec.channels, 1);
  for (Voice& voice : _voices) {
    if (!voice.samples || voice.samples->empty()) continue;
    const std::vector<float>& samples = *voice.samples;
    const double frames = static_cast<double>(samples.size() / channels);
    for (size_t frame = 0; frame < count / channels; ++frame) {
      // Subtracting the length keeps the overshoot: in a clip of 1000 frames, 1001.5 becomes 1.5.
      // It repeats because a high pitch may step past a very short clip more than once.
      if (voice.loop)
        while (voice.position >= frames) voice.position -= frames;
      // A clip that has ended adds nothing more, but its voice stays until Sync drops it.
      if (voice.position >= frames) break;
      // Takes the frame at or before the position, without blending: 10.75 in stereo reads samples
      // 20 and 21.
      const size_t at = static_cast<size_t>(voice.position) * channels;
      for (size_t c = 0; c < channels; ++c)
        out[frame * channels + c] += samples[at + c] * voice.gain;
      voice.position += voice.pitch;
    }
  }
  // Clamped after the sum, since voices together may pass full volume: 0.8 and 0.6 give 1.4, cut
  // to 1.
  for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

AudioPlayer::Samples AudioPlayer::Clip(const std::string& name) {
  if (const auto known = _clips.find(name); known != _clips.end()) return known->second;
  Samples& samples = _clips[name];  // a clip that fails stays empty and is not retried
  const auto file = ClipFile(_dataFolder, name);
  SDL_AudioSpec clip{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!file || !SDL_LoadWAV(file->c_str(), &clip, &buffer, &length)) {
    engine::LogError("Cannot load the sound clip '" + name + "': " + SDL_GetError());
    return samples;
  }
  SDL_AudioCVT convert;
  const int built = SDL_BuildAudioCVT(&convert, clip.format, clip.channels, clip.freq, _spec.format,
                                      _spec.channels, _spec.freq);
  std::vector<Uint8> bytes;
  if (built >= 0) {
    // SDL converts in place and may need more room than the source takes, so the buffer is sized
    // by its multiplier.
    bytes.resize(static_cast<size_t>(length) * static_cast<size_t>(convert.len_mult));
    std::memcpy(bytes.data(), buffer, length);
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
  }
  SDL_FreeWAV(buffer);
  // The build result is negative on failure, 0 when the clip already has the device's format and 1
  // when it must be converted.
  if (built < 0 || (built == 1 && SDL_ConvertAudio(&convert) != 0)) {
    engine::LogError("Cannot convert the sound clip '" + name + "': " + SDL_GetError());
    return samples;
  }
  const size_t converted = static_cast<size_t>(built == 1 ? convert.len_cvt : convert.len);
  const auto* floats = reinterpret_cast<const float*>(bytes.data());
  samples = std::make_shared<const std::vector<float>>(floats, floats + converted / sizeof(float));
  return samples;
}

AudioPlayer::Voice* AudioPlayer::VoiceOf(const engine::AudioSource& source) {
  for (Voice& voice : _voices)
    if (voice.source.get() == &source) return &voice;
  return nullptr;
}

void AudioPlayer::Sync(engine::World& world) {
  if (_device == 0) return;
  std::vector<engine::AudioSource*> playing;
  world.ForEachObject([&](engine::GameObject& object) {
    for (const auto& component : object.components())
      if (auto* source = dynamic_cast<engine::AudioSource*>(component.get());
          source && source->isActiveAndEnabled() && source->isPlaying() && !source->clip.empty())
        playing.push_back(source);
  });
  // Clips load outside the lock: the first use of one may synthesise it.
  std::vector<Samples> clips;
  // Kept in step with the playing sources, so one index serves both lists.
  for (auto* source : playing) clips.push_back(Clip(source->clip));

  const engine::AudioListener& listener = world.audioListener();
  // The listener rides on the camera: placed sounds fall off with their distance from it.
  const engine::Camera* camera = engine::ActiveCamera(world);
  const engine::Vec3 ear = camera ? camera->gameObject().WorldPosition() : engine::Vec3{};
  const DeviceLock lock(_device);
  _paused = listener.pause;
  for (Voice& voice : _voices) voice.seen = false;
  for (size_t i = 0; i < playing.size(); ++i) {
    engine::AudioSource& source = *playing[i];
    Voice* voice = VoiceOf(source);
    if (!voice) voice = &_voices.emplace_back();
    // A new voice has no source and so is filled here. A changed play count or clip replaces the
    // voice, which starts it again from position 0.
    if (voice->source.get() != &source || voice->playCount != source.playCount() ||
        voice->clip != source.clip) {
      *voice = Voice{&source, source.clip, source.playCount(), clips[i]};
    }
    // Set every frame without touching the position, so changes are heard while the clip plays on.
    voice->loop = source.loop;
    voice->pitch = std::clamp(source.pitch, 0.25f, 4.0f);
    voice->gain = std::clamp(source.volume, 0.0f, 1.0f) * std::clamp(listener.volume, 0.0f, 1.0f) *
                  source.SpatialGain(ear);
    voice->seen = true;
  }
  // Drops the voices whose sources have stopped, been disabled or gone since the last call.
  std::erase_if(_voices, [](const Voice& voice) { return !voice.seen; });
}

}  // namespace app
