#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/freeroam/activity.h"
#include "game/freeroam/singleton.h"

namespace furlong::freeroam {

// Shows the activity of the level that "Activity" names, one at a time.
class ActivityManager : public engine::Component {
 public:
  static ActivityManager* Instance() { return _instance.Get(); }

  engine::Ref<furlong::freeroam::Activity> currentActivity;
  std::vector<ActivityData> Activity;

  void Init() { NextActivity(); }
  // Hides every activity and shows the first whose LevelIndex is "Activity"; with none,
  // nothing is shown and currentActivity stays.
  void NextActivity();
  // Completes the current activity as a skip; before any was shown it only logs.
  void CurrentActivityComplete();
  // Raises "UnlockLevel" by one when "Level" has reached it.
  void NexActivityUnlock();

 protected:
  void Awake() override { _instance.Register(*this); }

 private:
  static inline thread_local Singleton<ActivityManager> _instance;
};

}  // namespace furlong::freeroam
