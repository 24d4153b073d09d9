#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace furlong::frontend {

// The music player. It lives in the splash scene, which loads once, and survives every later
// load, so the music never restarts on a scene change unless a screen asks for a track.
class BGMController : public engine::Component {
 public:
  // Track 0 is the menu music, track r + 1 the music of race r of a tier.
  std::vector<std::string> clips;
  engine::Ref<engine::AudioSource> audioSource;

  // The cached player while it exists, else the first one among the loaded objects.
  static BGMController* Instance() { return _instance.Get(); }
  // Changes the track of the running player; logs the error "BGM not found" when there is
  // none, as a race scene started on its own has.
  static void ChangeTrackOfInstance(int index);

  // Plays entry `index` of clips from its start, looping. An index outside clips logs an
  // error and leaves the music as it is.
  void ChangeTrack(int index);

 protected:
  void Start() override;

 private:
  static inline thread_local engine::InstanceLookup<BGMController> _instance;
};

}  // namespace furlong::frontend
