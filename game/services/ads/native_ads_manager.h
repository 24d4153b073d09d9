#pragma once

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace furlong::services {

// For kWatchSeconds real seconds after a native screen closes, hides the smart banner (when
// the build shows no banner of its own) and the native unit as soon as they appear.
class NativeAdsManager : public engine::Component {
 public:
  static constexpr double kWatchSeconds = 5;

  static NativeAdsManager* Instance() { return _instance.Get(); }

  bool CheckBanner = false;
  bool CheckNative = false;

  // Restarts the watch: both flags clear kWatchSeconds real seconds from now.
  void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine ClearFlags();

  static inline thread_local engine::FirstInstance<NativeAdsManager> _instance;
  engine::RoutineId _watch = 0;
};

}  // namespace furlong::services
