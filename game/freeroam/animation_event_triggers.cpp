/*
 * Finds an animation event by exact, case-sensitive name and fires it; an unknown name does
 * nothing.
 */
#include "game/freeroam/animation_event_triggers.h"

namespace furlong::freeroam {

void AnimationEventTriggers::EventTrigger(const std::string& str) const {
  for (const AnimationEvents& entry : AnimationCallBacks) {
    if (entry.EventCallBack != str) continue;
    entry.OnEventCallBack.Invoke();
    return;
  }
}

}  // namespace furlong::freeroam
