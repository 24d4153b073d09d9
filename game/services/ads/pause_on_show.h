#pragma once

#include "engine/object.h"

namespace furlong::services {

// On a panel that pauses the game while it is shown: audio pauses and the time scale drops to
// kPausedTimeScale, and both come back when the panel is hidden.
class PauseOnShow : public engine::Component {
 public:
  static constexpr double kPausedTimeScale = 0.0001;

  // True pauses and remembers the time scale; false resumes and restores it. A pause while
  // paused keeps the first remembered scale, and a resume without a pause changes nothing.
  void PauseApp(bool state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _paused = false;
  double _rememberedTimeScale = 1;
};

}  // namespace furlong::services
