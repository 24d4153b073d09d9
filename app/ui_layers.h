#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/ui_input.h"

namespace app {

// One interface object as the painter draws it, in draw order.
struct UiLayer {
  engine::Rect extent;    // everything the object draws lies inside
  engine::Color fill;     // its background's colour, faded by its groups; clear when it has none
  bool plain = false;     // the background is a plain rectangle over the whole extent
  bool fillOnly = false;  // and it draws nothing else: no caption, text or slider
};

// What of the interface needs drawing. The last opaque fill over the whole canvas is a
// backdrop: the frame is cleared to its colour instead, with the translucent fills over the
// whole canvas that come right after it (a dimming layer over a backdrop) mixed into that
// colour, and nothing under it (the 3D world included) is drawn. A layer that a later plain
// opaque layer covers entirely is not drawn either.
struct UiPlan {
  std::optional<engine::Color> backdrop;
  std::vector<bool> hidden;  // by layer
  // The plain opaque layers, which need no blending.
  std::vector<bool> opaque;
};

// An image's colour times its texture's.
engine::Color ImageColour(const engine::Image& image, const engine::TextureLibrary& textures);

// The layer a visited object draws: an image's rectangle in its colour times its texture's;
// a button's rounded face; a slider, whose handle reaches half its height past either end.
UiLayer LayerOf(const engine::UiVisit& visit, const engine::TextureLibrary& textures);

UiPlan PlanUi(const std::vector<UiLayer>& layers, engine::Vec2 canvasSize);

}  // namespace app
