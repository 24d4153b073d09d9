#pragma once

#include <functional>
#include <optional>

#include "app/canvas_view.h"
#include "app/picture_textures.h"
#include "app/window/font_set.h"
#include "engine/render.h"
#include "engine/ui_input.h"
#include "engine/world.h"

struct ImDrawList;

namespace app {

// Draws a horse model that stands on the interface, inside that canvas rectangle, at its
// place in the interface's order.
using MountedPainter =
    std::function<void(ImDrawList& draw, const engine::Renderer& body, engine::Rect rect)>;

// Draws every active UI object of the loaded scenes back to front: images and panels (pictures
// through their textures), buttons in their normal, hover, pressed and disabled looks, sliders
// and labels, faded by their groups, and the horse models standing on them; a scene's objects
// only inside its area. What a later opaque panel covers is left out, and
// opaque panels draw without blending. Returns the backdrop's colour when one covers the whole
// canvas: the frame is to be cleared to it, with nothing of the world beneath.
std::optional<engine::Color> PaintUi(ImDrawList& draw, const engine::World& world,
                                     const engine::UiPointer& pointer, const CanvasView& view,
                                     const FontSet& fonts, PictureTextures& pictures,
                                     const MountedPainter& mounted);

}  // namespace app
