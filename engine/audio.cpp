/*
 * Keeps each source's play state and a bounded log of started clips, and works out how loud a
 * placed source is.
 */
#include "engine/audio.h"

#include "engine/world.h"

namespace engine {

void PlayedClips::Add(std::string clip) {
  _clips.push_back(std::move(clip));
  if (_clips.size() > kKept) _clips.pop_front();
  ++_total;
}

void AudioSource::Play() {
  _playing = true;
  ++_playCount;
  _playedInFrame = world().clock().frameCount;
  if (!clip.empty()) world().playedClips().Add(clip);
}

float AudioSource::SpatialGain(Vec3 listener) const {
  const float distance = (gameObject().WorldPosition() - listener).Length();
  float placed = 0;
  // With minDistance 2 and maxDistance 50, a listener 8 away gets 2 / 8 = 0.25, which a
  // spatialBlend of 0.5 turns into 0.625.
  if (distance < maxDistance) placed = distance <= minDistance ? 1 : minDistance / distance;
  return LerpFloat(1, placed, Clamp01(spatialBlend));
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
