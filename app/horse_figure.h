#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {

// A horse model as the window draws it: a 2D figure standing on a point of the canvas.
struct HorseFigure {
  engine::Vec2 ground;  // canvas point under the middle of the body
  float unit = 0;       // canvas pixels per world unit at the model's scale
  bool facingLeft = false;
  engine::Color body;
  engine::Color bodyShade;
  // Only when the model has an active tail.
  std::optional<engine::Color> tail;
  std::optional<engine::Color> tailShade;
  // Only when a jockey rides the model: its silks.
  std::optional<engine::Color> jockey;
};

// Every active horse body (a Renderer with mesh kHorseBodyMesh) that the active camera sees,
// farthest first, projected through that camera onto a canvas of that size. The body takes
// the colour of its material's "_MainTex" texture times the material colour, shaded by its
// "_MatCapMask" texture. The tail is a Renderer with mesh kHorseTailMesh on an object beside
// the body (same parent) and takes the colour of the texture in its own "_MatCapMask" slot.
// The jockey is a Renderer with mesh kJockeyMesh beside the body too and shows its material's
// main colour.
std::vector<HorseFigure> SeenHorseFigures(const engine::World& world, engine::Vec2 canvasSize);

}  // namespace app
