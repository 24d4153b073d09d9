#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace furlong::frontend {

// Sits on every jockey model and paints it once, when the model starts: in the player's saved
// colour, or, for a computer-controlled rider, in a random colour of the palette (which may be
// the player's).
class ApplySelectedColor : public engine::Component {
 public:
  // The renderers of one jockey model; each gets its own material instance.
  std::vector<engine::Ref<engine::Renderer>> meshes;
  bool applyRandom = false;
  // The palette, in the colour shop's order.
  std::vector<engine::Color> colors;

 protected:
  void Start() override;
};

// "currentPlayerColor", or 0 when the saved index lies outside a palette of that size.
int32_t SavedColorIndex(const engine::Prefs& prefs, size_t paletteSize);

// Seats a jockey on a horse model: a child of the model beside its body, named after the model
// with "Jockey" added, with one renderer of mesh engine::kJockeyMesh and the component that
// paints it.
ApplySelectedColor& AddJockey(engine::Scene& scene, engine::GameObject& horseModel,
                              std::vector<engine::Color> colors, bool applyRandom);

}  // namespace furlong::frontend
