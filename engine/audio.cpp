#include "engine/audio.h"

namespace engine {

void AudioSource::Play() {
  _playing = true;
  ++_playCount;
}

void AudioSource::Stop() {
  _playing = false;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
