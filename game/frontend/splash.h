#pragma once

#include <memory>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace furlong::frontend {

// The first scene's controller: sets the frame pace, keeps the screen awake and goes on to
// the main menu. It has no loading overlay and no buttons, so it is not a screen controller.
class Splash : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr double kSplashSeconds = 10;

  // Fills over the wait and the menu's load after it.
  engine::Ref<engine::Slider> loadingBar;

  // The volume control's handler: sets the listener volume (0 to 1) and stores "mute", and
  // keeps the volume for the next run and the settings panel.
  void Sound(float value);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadMainMenu();
  // The wait is most of the bar; the menu's load fills the rest.
  float LoadShare() const;

  double _startedAt = 0;
  std::shared_ptr<engine::AsyncLoad> _load;
};

}  // namespace furlong::frontend
