/*
 * Builds the pieces of a UI panel. Fill and At make layouts; Node creates an object carrying one,
 * and the other builders add an image, label or button to such an object and return it for further
 * changes.
 */
#include "engine/detail/panel_parts.h"

#include <utility>

namespace engine::detail {

RectLayout Fill() {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// The first two pairs are equal here, where Fill spans 0 to 1, so the piece does not stretch with
// its parent.
RectLayout At(float anchorX, float anchorY, float x, float y, float width, float height) {
  return {{anchorX, anchorY}, {anchorX, anchorY}, {anchorX, anchorY}, {x, y}, {width, height}};
}

GameObject& Node(Scene& scene, GameObject* parent, std::string name, RectLayout layout) {
  auto& object = scene.CreateObject(std::move(name), parent);
  object.AddComponent<UiRect>().layout = layout;
  return object;
}

GameObject& Backdrop(Scene& scene, std::string name, RectLayout layout, Color color) {
  auto& object = Node(scene, nullptr, std::move(name), layout);
  auto& image = object.AddComponent<Image>();
  image.color = color;
  image.raycastTarget = true;
  // Starts hidden so that children can be added before it shows; the caller has to activate it.
  object.SetActive(false);
  return object;
}

Label& Text(Scene& scene, GameObject& parent, std::string name, RectLayout layout, std::string text,
            float fontSize, Color color) {
  auto& label = Node(scene, &parent, std::move(name), layout).AddComponent<Label>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Button& MakeButton(Scene& scene, GameObject& parent, std::string name, RectLayout layout,
                   std::string caption, Color color) {
  auto& button = Node(scene, &parent, std::move(name), layout).AddComponent<Button>();
  button.caption = std::move(caption);
  button.colors.normal = color;
  return button;
}

}  // namespace engine::detail
