#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace furlong {

// The loading overlay's bar: from the moment the overlay shows it fills over the wait the
// screen showed it for, in that wait's time, so the player sees how far the load has come.
// An overlay shown without a known wait fills over kMomentSeconds of real time.
class LoadingProgress : public engine::Component {
 public:
  static constexpr double kMomentSeconds = 0.75;

  engine::Ref<engine::Slider> bar;

  // The wait the overlay now stands for: that many seconds of game time, or of real time.
  void Begin(double seconds, bool realTime);
  // How much of the wait has passed, 0 to 1.
  float Share() const;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  double Now() const;

  double _startedAt = 0;
  double _seconds = kMomentSeconds;
  bool _realTime = true;
};

}  // namespace furlong
