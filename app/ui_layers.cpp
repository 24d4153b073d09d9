/*
 * Works out which interface objects need drawing. LayerOf reduces each visited object to a
 * rectangle, a colour and two flags, and PlanUi takes those layers in draw order to find a
 * backdrop and hide what is covered. An object counts as covering others only when its whole
 * extent is known to be filled.
 */
#include "app/ui_layers.h"

#include "app/ui_look.h"

namespace app {
namespace {

// Shared edges count as inside, so a rectangle contains its equal.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// A fill and nothing else, over the whole canvas.
bool Covers(const UiLayer& layer, engine::Vec2 canvasSize) {
  return layer.plain && layer.fillOnly &&
         Contains(layer.extent, {0, 0, canvasSize.x, canvasSize.y});
}

bool Opaque(const UiLayer& layer) {
  return layer.plain && layer.fill.a >= 1;
}

// Blends onto a colour taken as opaque: black at 0.5 over white gives mid grey with alpha 1.
engine::Color Over(engine::Color below, engine::Color above) {
  const float a = above.a;
  return {below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a,
          below.b + (above.b - below.b) * a, 1};
}

// A disabled component counts as absent, so it neither draws nor stops its object from covering
// others.
template <class T>
const T* Shown(const engine::GameObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->isActiveAndEnabled() ? component : nullptr;
}

}  // namespace

engine::Color ImageColour(const engine::Image& image, const engine::TextureLibrary& textures) {
  return Multiply(image.color,
                  image.texture.empty() ? engine::Color{} : textures.Find(image.texture).color);
}

UiLayer LayerOf(const engine::UiVisit& visit, const engine::TextureLibrary& textures) {
  const engine::GameObject& object = visit.object;
  const auto* image = Shown<engine::Image>(object);
  const auto* button = Shown<engine::Button>(object);
  const auto* slider = Shown<engine::Slider>(object);
  const auto* label = Shown<engine::Label>(object);
  UiLayer layer{visit.rect, {0, 0, 0, 0}, false, !button && !slider && !label};
  // A button's face has rounded corners, so its layer stays not plain and hides nothing beneath
  // it.
  if (image && !button) {
    layer.fill = Faded(ImageColour(*image, textures), visit.alpha);
    // A picture may show through in places: only a plain colour covers what lies beneath.
    layer.plain = image->texture.empty() || !textures.Find(image->texture).picture;
  }
  if (slider) {
    // A slider 200 wide and 20 high at x 100 gets an extent from 90 to 310.
    const float reach = visit.rect.height / 2;
    layer.extent = {visit.rect.x - reach, visit.rect.y, visit.rect.width + 2 * reach,
                    visit.rect.height};
  }
  return layer;
}

UiPlan PlanUi(const std::vector<UiLayer>& layers, engine::Vec2 canvasSize) {
  UiPlan plan;
  plan.hidden.assign(layers.size(), false);
  plan.opaque.assign(layers.size(), false);
  size_t first = 0;
  // Searches from the top down for the last backdrop. With one at index 2, layers 0 to 2 are
  // hidden and first becomes 3; with none, first stays 0.
  for (size_t i = layers.size(); i-- > 0;) {
    if (Opaque(layers[i]) && Covers(layers[i], canvasSize)) {
      plan.backdrop = layers[i].fill;
      first = i + 1;
      break;
    }
  }
  for (size_t i = 0; i < first; ++i) plan.hidden[i] = true;
  // A translucent fill with nothing between it and the backdrop only tints the backdrop.
  while (plan.backdrop && first < layers.size() && Covers(layers[first], canvasSize) &&
         layers[first].fill.a < 1) {
    plan.backdrop = Over(*plan.backdrop, layers[first].fill);
    plan.hidden[first++] = true;
  }
  for (size_t i = first; i < layers.size(); ++i) {
    plan.opaque[i] = Opaque(layers[i]);
    // One layer must cover the other alone; two halves side by side do not count. A covering layer
    // may itself be hidden, since whatever hides it also contains everything inside it.
    for (size_t above = i + 1; above < layers.size() && !plan.hidden[i]; ++above)
      plan.hidden[i] = Opaque(layers[above]) && Contains(layers[above].extent, layers[i].extent);
  }
  return plan;
}

}  // namespace app
