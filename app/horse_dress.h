#pragma once

#include <array>
#include <optional>

#include "app/horse_rig.h"
#include "engine/render.h"
#include "engine/world.h"

namespace app {

// A colour for each Look of a horse and its jockey.
using Palette = std::array<engine::Color, static_cast<size_t>(Look::Count)>;

// How a horse model is dressed, read from its renderers' materials.
struct HorseDress {
  Palette palette;
  float shade = 0.3f;  // how strongly light and shade show on the coat, from its mask
  bool tail = false;
  bool ridden = false;
};

// The horse whose body renderer that is (mesh kHorseBodyMesh). Its siblings under the model
// dress it: the coat is the body's "_MainTex" texture times the material colour, shaded as its
// "_MatCapMask" texture says; mane and tail show the tail's "_MatCapMask" texture (its
// "_MainTex" when the mask slot is empty) and only an active tail is drawn; the pattern layer's
// "_MainTex" colours the blaze and hind socks and, as strongly as its mask texture says, the spots;
// an active jockey renderer rides it in its material's main colour.
HorseDress DressOf(const engine::Renderer& body, const engine::TextureLibrary& textures);

engine::Color ColourOf(const Palette& palette, Look look);

}  // namespace app
