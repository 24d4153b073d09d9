#pragma once

#include "engine/object.h"
#include "engine/routine.h"

namespace furlong::frontend {

// The first scene's controller: sets the frame pace, keeps the screen awake and goes on to
// the main menu. It has no loading overlay and no buttons, so it is not a screen controller.
class Splash : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr double kSplashSeconds = 10;

  // The volume control's handler: sets the listener volume (0 to 1) and stores "mute", and
  // keeps the volume for the next run and the settings panel.
  void Sound(float value);

 protected:
  void Start() override;

 private:
  engine::Routine LoadMainMenu();
};

}  // namespace furlong::frontend
