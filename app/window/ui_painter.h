#pragma once

#include "app/canvas_view.h"
#include "app/picture_textures.h"
#include "app/window/font_set.h"
#include "engine/ui_input.h"
#include "engine/world.h"

struct ImDrawList;

namespace app {

// Draws every active UI object of the loaded scenes back to front: images and panels (pictures
// through their textures), buttons in their normal, hover, pressed and disabled looks, sliders
// and labels, faded by their groups.
void PaintUi(ImDrawList& draw, const engine::World& world, const engine::UiPointer& pointer,
             const CanvasView& view, const FontSet& fonts, PictureTextures& pictures);

}  // namespace app
