/*
 * Builds a jockey on a horse model and paints it from a palette, with either the saved colour or a
 * random one. AddJockey only fills in the component; the colour is chosen in Start.
 */
#include "game/frontend/apply_selected_color.h"

#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"

namespace furlong::frontend {

int32_t SavedColorIndex(const engine::Prefs& prefs, size_t paletteSize) {
  const int32_t saved = progress::Read(prefs, progress::kCurrentPlayerColor);
  // With five colours a saved 4 is kept, while 5 or -1 becomes 0. The sign is tested first, since
  // a negative number cast to size_t would turn huge.
  return saved >= 0 && static_cast<size_t>(saved) < paletteSize ? saved : 0;
}

void ApplySelectedColor::Start() {
  // SavedColorIndex returns 0 even for an empty palette, so the look-up below needs at least one
  // colour.
  if (colors.empty()) {
    engine::LogError("ApplySelectedColor: no colours to paint " + gameObject().name);
    return;
  }
  const int32_t index = applyRandom ? world().random().Range(0, static_cast<int>(colors.size()))
                                    : SavedColorIndex(world().prefs(), colors.size());
  for (const auto& mesh : meshes)
    if (engine::Renderer* renderer = mesh.get())
      if (engine::Material* silks = renderer->material())
        silks->color = colors[static_cast<size_t>(index)];
}

ApplySelectedColor& AddJockey(engine::Scene& scene, engine::GameObject& horseModel,
                              std::vector<engine::Color> colors, bool applyRandom) {
  engine::GameObject& jockey = scene.CreateObject(horseModel.name + "Jockey", &horseModel);
  auto& renderer = jockey.AddComponent<engine::Renderer>();
  renderer.mesh = engine::kJockeyMesh;
  auto silks = std::make_shared<engine::Material>();
  silks->name = "jockeySilks";
  renderer.sharedMaterials = {std::move(silks)};
  auto& paint = jockey.AddComponent<ApplySelectedColor>();
  paint.meshes = {renderer};
  // The palette must be in place before Start reads it.
  paint.colors = std::move(colors);
  paint.applyRandom = applyRandom;
  return paint;
}

}  // namespace furlong::frontend
