#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/object.h"

namespace engine {

// What the player hears of every source. The world holds the one listener.
struct AudioListener {
  float volume = 1;  // 0 to 1, applied to every source
  bool pause = false;
};

// Every clip started, latest last, as a record that tests and scripted runs read. It keeps
// the latest kKept names.
class PlayedClips {
 public:
  static constexpr size_t kKept = 256;

  void Add(std::string clip);
  const std::deque<std::string>& clips() const { return _clips; }
  // How many were ever started, so a reader can tell which are new since it last looked.
  uint64_t total() const { return _total; }

 private:
  std::deque<std::string> _clips;
  uint64_t _total = 0;
};

// Plays a named clip. Headless keeps only this state; the window plays it through the
// sound device. A clip that does not loop is heard once per Play, while isPlaying stays
// true until Stop.
class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1;
  // Playback rate: 2 plays twice as fast and an octave higher.
  float pitch = 1;
  bool playOnAwake = false;
  // 0 heard the same everywhere, 1 fully placed in the world; between, a blend of the two.
  float spatialBlend = 0;
  // Placed sound is at full volume within minDistance and falls as minDistance / distance
  // beyond it, to nothing at maxDistance.
  float minDistance = 1;
  float maxDistance = 50;

  // The share of `volume` heard by a listener standing at `listener`, 0 to 1.
  float SpatialGain(Vec3 listener) const;

  // Starts the clip from its beginning, also when it was already playing, and enters it in
  // the world's record of played clips.
  void Play();
  void Stop();
  bool isPlaying() const { return _playing; }
  // Counts the calls to Play, so a player can tell a restart from a clip still running.
  uint64_t playCount() const { return _playCount; }
  // The frame of the latest Play; 0 before the first.
  uint64_t playedInFrame() const { return _playedInFrame; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _playing = false;
  uint64_t _playCount = 0;
  uint64_t _playedInFrame = 0;
};

}  // namespace engine
