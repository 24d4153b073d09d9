#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"

namespace engine {

// What the player hears of every source. The world holds the one listener.
struct AudioListener {
  float volume = 1;  // 0 to 1, applied to every source
  bool pause = false;
};

// Plays a named clip. Headless keeps only this state; the window plays it through the
// sound device. A clip that does not loop is heard once per Play, while isPlaying stays
// true until Stop.
class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;

  // Starts the clip from its beginning, also when it was already playing.
  void Play();
  void Stop();
  bool isPlaying() const { return _playing; }
  // Counts the calls to Play, so a player can tell a restart from a clip still running.
  uint64_t playCount() const { return _playCount; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _playing = false;
  uint64_t _playCount = 0;
};

}  // namespace engine
