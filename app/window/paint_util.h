/*
 * Converts the engine's colours and canvas points into the packed colours and vectors that Dear
 * ImGui's draw lists take.
 */
#pragma once

#include <imgui.h>

#include "app/canvas_view.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace app {

inline ImU32 ToImColor(engine::Color color) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

inline ImVec2 ToWindow(const CanvasView& view, engine::Vec2 canvasPoint) {
  const engine::Vec2 point = view.ToWindow(canvasPoint);
  return {point.x, point.y};
}

}  // namespace app
