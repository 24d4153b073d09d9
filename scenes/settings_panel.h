#pragma once

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/frontend_content.h"
#include "game/frontend/settings_panel.h"

namespace scenes {

// The name of the settings panel's close control, which the Esc key presses too.
inline constexpr const char* kSettingsCloseButton = "settingsPanelClose";

// The settings panel, built hidden over the screen: three volume sliders, the full-screen
// switch and the race's keys. The opening button shows it.
furlong::frontend::SettingsPanel& BuildSettingsPanel(
    engine::Scene& scene, engine::Button& openButton,
    const furlong::frontend::SettingsContent& content);

}  // namespace scenes
