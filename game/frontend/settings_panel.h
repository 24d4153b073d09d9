#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace furlong::frontend {

// Full screen on or off, saved and made so at once.
void SetFullScreen(engine::World& world, bool fullScreen);
// Makes the saved volumes heard and the saved screen mode so; the first scene calls it.
void ApplySavedSettings(engine::World& world);

// The settings panel the main menu's settings button opens: the volume of every sound (the
// splash's control, which also stores "mute"), of the music and of the effects, full screen on
// or off, and the race's keys. Every change is saved at once. Its close control shuts it.
class SettingsPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Slider> volumeSlider, musicVolumeSlider, effectsVolumeSlider;
  engine::Ref<engine::Button> fullScreenButton, closeButton;

  // Opens the panel with the controls set to what is saved.
  void Show();
  void Close();
  void ToggleFullScreen();

 protected:
  void Start() override;

 private:
  void ShowFullScreenCaption();
};

}  // namespace furlong::frontend
