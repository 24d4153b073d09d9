#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"

namespace furlong::freeroam {

// One named animation event and what it fires.
struct AnimationEvents {
  std::string EventCallBack;
  engine::Event<> OnEventCallBack;
};

// Relays an action's animation events: the first entry of the name fires, later ones do not.
class AnimationEventTriggers : public engine::Component {
 public:
  std::vector<AnimationEvents> AnimationCallBacks;

  void EventTrigger(const std::string& str) const;
};

}  // namespace furlong::freeroam
