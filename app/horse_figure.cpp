/*
 * Projects the horse bodies that the active camera sees onto the canvas as flat figures with their
 * colours worked out. SeenHorseFigures walks the world's objects, turns each body's position into
 * camera space, reads colours from the body and from the tail and jockey beside it, then sorts by
 * depth. With no active camera the result is empty.
 */
#include "app/horse_figure.h"

#include <algorithm>

#include "app/ui_look.h"
#include "engine/render.h"

namespace app {
namespace {

struct PartColours {
  engine::Color lit;
  engine::Color shade;
};

// A shade of 0.3 makes the dark colour 0.7 of the lit one, with the same alpha.
PartColours Shaded(engine::Color lit, float shade) {
  const float dim = 1 - std::clamp(shade, 0.0f, 1.0f);
  return {lit, {lit.r * dim, lit.g * dim, lit.b * dim, lit.a}};
}

const engine::Material* FirstMaterial(const engine::Renderer& renderer) {
  return renderer.sharedMaterials.empty() ? nullptr : renderer.sharedMaterials.front().get();
}

// The body shows its colour texture, shaded by its mask texture.
PartColours BodyColours(const engine::Renderer& body, const engine::TextureLibrary& textures) {
  const engine::Material* material = FirstMaterial(body);
  if (!material) return {};
  const engine::TextureInfo main = textures.Find(material->GetTexture(engine::kMainTexSlot));
  const engine::TextureInfo mask = textures.Find(material->GetTexture(engine::kMatCapMaskSlot));
  return Shaded(Multiply(main.color, material->color), mask.shade);
}

// The tail shows the texture its own mask slot holds, which dressing sets to the body's
// colour texture; a tail whose mask slot is empty shows its colour texture.
PartColours TailColours(const engine::Renderer& tail, const engine::TextureLibrary& textures) {
  const engine::Material* material = FirstMaterial(tail);
  if (!material) return {};
  const std::string& mask = material->GetTexture(engine::kMatCapMaskSlot);
  const engine::TextureInfo shown =
      textures.Find(mask.empty() ? material->GetTexture(engine::kMainTexSlot) : mask);
  return Shaded(Multiply(shown.color, material->color), shown.shade);
}

// An active renderer of that mesh among the object's siblings.
const engine::Renderer* Beside(const engine::GameObject& object, std::string_view mesh) {
  // Without a parent there are no siblings to search. Otherwise the first match in child order
  // wins.
  if (!object.parent()) return nullptr;
  for (const auto* sibling : object.parent()->children()) {
    const auto* renderer = sibling->GetComponent<engine::Renderer>();
    if (renderer && renderer->isActiveAndEnabled() && renderer->mesh == mesh) return renderer;
  }
  return nullptr;
}

// Multiplies the y scales from the object up to its root, so 0.5 under a parent of 2 gives 1.
// Scaling in x or z has no effect on a figure's size.
float WorldScale(const engine::GameObject& object) {
  float scale = object.localScale.y;
  for (const auto* up = object.parent(); up; up = up->parent()) scale *= up->localScale.y;
  return scale;
}

// Keeps the view depth next to the figure for sorting; the caller never receives it.
struct Placed {
  float depth;
  HorseFigure figure;
};

}  // namespace

std::vector<HorseFigure> SeenHorseFigures(const engine::World& world, engine::Vec2 canvasSize) {
  const engine::Camera* camera = engine::ActiveCamera(world);
  if (!camera) return {};
  const engine::GameObject& eye = camera->gameObject();
  const engine::Quat toView = Inverse(eye.WorldRotation());
  const engine::Vec3 eyePosition = eye.WorldPosition();
  // The camera looks at the middle of the scene area, below any banner's band.
  const engine::Vec2 centre = engine::SceneArea(world, canvasSize).Center();

  std::vector<Placed> placed;
  world.ForEachObject([&](engine::GameObject& object) {
    const auto* body = object.GetComponent<engine::Renderer>();
    if (!body || !body->isActiveAndEnabled() || body->mesh != engine::kHorseBodyMesh) return;
    if (!camera->Sees(object)) return;
    const engine::Vec3 view = toView.Rotate(object.WorldPosition() - eyePosition);
    // The model faces along its own +Z. Only the sign of x in camera space counts, so a horse with
    // x = 0 is not facing left.
    const engine::Vec3 forward = toView.Rotate(object.WorldRotation().Rotate({0, 0, 1}));
    const PartColours bodyColours = BodyColours(*body, world.textures());

    HorseFigure figure;
    // View y grows upwards and canvas y downwards, hence the minus. Depth plays no part, so
    // distance does not shrink a figure. At 100 pixels per unit, a view of (2, 1) lands 200 right
    // of the centre and 100 above it.
    figure.ground = centre + engine::Vec2{view.x, -view.y} * camera->pixelsPerUnit;
    figure.unit = camera->pixelsPerUnit * WorldScale(object);
    figure.facingLeft = forward.x < 0;
    figure.body = bodyColours.lit;
    figure.bodyShade = bodyColours.shade;
    if (const auto* tail = Beside(object, engine::kHorseTailMesh)) {
      const PartColours tailColours = TailColours(*tail, world.textures());
      figure.tail = tailColours.lit;
      figure.tailShade = tailColours.shade;
    }
    // A jockey without a material leaves the silks unset, just as if nobody rode.
    if (const auto* jockey = Beside(object, engine::kJockeyMesh))
      if (const engine::Material* silks = FirstMaterial(*jockey)) figure.jockey = silks->color;
    placed.push_back({view.z, figure});
  });
  // Larger view z is farther away and comes first, so figures drawn in this order overlap
  // correctly. The stable sort keeps horses of equal depth in the order the walk found them.
  std::ranges::stable_sort(placed,
                           [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

  std::vector<HorseFigure> figures;
  figures.reserve(placed.size());
  for (auto& entry : placed) figures.push_back(entry.figure);
  return figures;
}

}  // namespace app
