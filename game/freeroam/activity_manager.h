#pragma once

#include "engine/event.h"
#include "engine/instance.h"
#include "engine/object.h"

namespace furlong::freeroam {

// The seam the mission sequence hangs on: NextActivity moves the sequence on. Until missions
// exist, moving on is what listeners of onNextActivity do.
class ActivityManager : public engine::Component {
 public:
  static ActivityManager* Instance() { return _lookup.Get(); }

  engine::Event<> onNextActivity;
  int activitiesStarted = 0;

  void NextActivity() {
    ++activitiesStarted;
    onNextActivity.Invoke();
  }

 private:
  static inline thread_local engine::InstanceLookup<ActivityManager> _lookup;
};

}  // namespace furlong::freeroam
