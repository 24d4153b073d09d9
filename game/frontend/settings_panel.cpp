/*
 * Ties three volume sliders and a full screen button to the preference store and the running game.
 * Start attaches the handlers, and after that a slider's change goes straight to the matching
 * sound setter. Show reads the saved volumes into the sliders before it reveals the panel, while
 * the button's caption follows the live display state.
 */
#include "game/frontend/settings_panel.h"

#include "game/progress/pref_keys.h"
#include "game/sound/sound_settings.h"

namespace furlong::frontend {
namespace {

void Listen(const engine::Ref<engine::Slider>& slider, engine::World& world,
            void (*set)(engine::World&, float)) {
  // The handler keeps a reference to the world, so the world must outlive the slider's listeners.
  // A slider that is not set is skipped.
  if (slider) slider->onValueChanged.AddListener([&world, set](float value) { set(world, value); });
}

void ShowValue(const engine::Ref<engine::Slider>& slider, float value) {
  if (slider) slider->Initialize(0, 1, value);
}

}  // namespace

void SetFullScreen(engine::World& world, bool fullScreen) {
  world.display().fullScreen = fullScreen;
  // Stored as exactly 1 or 0, because IsSet takes no other value than 1 as on when the setting is
  // applied again.
  progress::Write(world.prefs(), progress::kFullScreen, fullScreen ? 1 : 0);
}

void ApplySavedSettings(engine::World& world) {
  sound::ApplyVolumes(world);
  world.display().fullScreen = progress::IsSet(world.prefs(), progress::kFullScreen);
}

void SettingsPanel::Start() {
  Listen(volumeSlider, world(), &sound::SetVolume);
  Listen(musicVolumeSlider, world(), &sound::SetMusicVolume);
  Listen(effectsVolumeSlider, world(), &sound::SetEffectsVolume);
  Bind(fullScreenButton, [this] { ToggleFullScreen(); });
  Bind(closeButton, [this] { Close(); });
}

void SettingsPanel::Show() {
  const sound::Volumes volumes = sound::ReadVolumes(world().prefs());
  ShowValue(volumeSlider, volumes.all);
  ShowValue(musicVolumeSlider, volumes.music);
  ShowValue(effectsVolumeSlider, volumes.effects);
  ShowFullScreenCaption();
  SetShown(panel, true);
}

void SettingsPanel::Close() {
  SetShown(panel, false);
}

void SettingsPanel::ToggleFullScreen() {
  SetFullScreen(world(), !world().display().fullScreen);
  ShowFullScreenCaption();
}

void SettingsPanel::ShowFullScreenCaption() {
  if (fullScreenButton)
    fullScreenButton->caption =
        world().display().fullScreen ? "Full screen: On" : "Full screen: Off";
}

}  // namespace furlong::frontend
