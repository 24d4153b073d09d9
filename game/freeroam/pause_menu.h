#pragma once

#include "engine/ui.h"

namespace furlong::freeroam {

// Our own pause: the pause button or the "Cancel" input stops time and shows the panel;
// Resume carries on, Leave goes to the mode selection through the UI manager's load.
class PauseMenu : public engine::Component {
 public:
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::Button> resumeButton;
  engine::Ref<engine::Button> leaveButton;

  void Pause();
  void Resume();
  void Leave();
  bool paused() const { return _paused; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _paused = false;
};

}  // namespace furlong::freeroam
