#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/timeline.h"

namespace furlong::stable {

// The handle of one cut-scene: game code calls Play() on it, the scene's TimelineManager plays.
class TimelineController : public engine::Component {
 public:
  bool SetPlayer = true;
  engine::Ref<engine::TimelineDirector> playableDirector;

  void Play();
  // Walks the bindings of the cut-scene's tracks and reports, in the log, a track whose bound
  // object is gone; it changes nothing.
  void PlayerSet() const;
};

}  // namespace furlong::stable
