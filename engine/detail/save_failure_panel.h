#pragma once

#include <functional>

#include "engine/scene.h"

namespace engine::detail {

inline constexpr const char* kSaveFailedPanelName = "saveFailedPanel";
inline constexpr const char* kSaveFailedOkButtonName = "saveFailedOkButton";

// Shows the panel that tells the player a save failed, building it in the scene the first time.
// It covers the whole screen until OK is pressed, which hides it and then calls onOk.
void ShowSaveFailurePanel(Scene& scene, std::function<void()> onOk);

}  // namespace engine::detail
