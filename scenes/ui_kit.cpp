/*
 * Creates the UI objects that the scene builders ask for, each from a layout, a name and a parent.
 * The layout functions only compute a RectLayout; Node turns one into a scene object, and the
 * widget functions go through Node and then add and fill their own component. LoadingOverlay and
 * MessagePanel are put together from those widgets. The scene creates the objects, and callers get
 * references to them.
 */
#include "scenes/ui_kit.h"

namespace scenes::ui {

engine::RectLayout TopLeft(float x, float y, float width, float height) {
  return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height}};
}

engine::RectLayout Centered(float x, float y, float width, float height) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// Pinned(1, 1, -20, -20, 100, 50) on a 1280x720 parent spans x 1160 to 1260 and y 650 to 700: the
// object's own bottom-right corner is placed, 20 in from the parent's.
engine::RectLayout Pinned(float anchorX, float anchorY, float x, float y, float width,
                          float height) {
  return {{anchorX, anchorY}, {anchorX, anchorY}, {anchorX, anchorY}, {x, y}, {width, height}};
}

// The anchors already span the parent, and the size is added to that span, so it has to be zero
// for an exact fit.
engine::RectLayout Fill() {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// Unlike Pinned, this places the object's centre: 62 above the bottom edge, a 22-high object spans
// 51 to 73 above it.
engine::RectLayout AnchoredAt(float anchorX, float anchorY, float x, float y, float width,
                              float height) {
  return {{anchorX, anchorY}, {anchorX, anchorY}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

engine::GameObject& Node(engine::Scene& scene, engine::GameObject* parent, std::string name,
                         engine::RectLayout layout) {
  auto& object = scene.CreateObject(std::move(name), parent);
  object.AddComponent<engine::UiRect>().layout = layout;
  return object;
}

engine::GameObject& Panel(engine::Scene& scene, engine::GameObject* parent, std::string name,
                          engine::RectLayout layout, engine::Color color, bool blocksInput) {
  auto& object = Node(scene, parent, std::move(name), layout);
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  // Decides whether the panel catches presses or lets them through to what lies beneath.
  // Full-screen covers need true.
  image.raycastTarget = blocksInput;
  return object;
}

engine::Label& Text(engine::Scene& scene, engine::GameObject* parent, std::string name,
                    engine::RectLayout layout, std::string text, float fontSize,
                    engine::Color color, engine::TextAlign align) {
  auto& label = Node(scene, parent, std::move(name), layout).AddComponent<engine::Label>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.align = align;
  return label;
}

engine::Button& MakeButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, std::string caption) {
  auto& button = Node(scene, parent, std::move(name), layout).AddComponent<engine::Button>();
  button.caption = std::move(caption);
  return button;
}

engine::Slider& MakeSlider(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, float minValue, float maxValue, float value) {
  auto& slider = Node(scene, parent, std::move(name), layout).AddComponent<engine::Slider>();
  slider.Initialize(minValue, maxValue, value);
  return slider;
}

engine::Image& Picture(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::RectLayout layout, std::string texture) {
  auto& image = Node(scene, parent, std::move(name), layout).AddComponent<engine::Image>();
  image.texture = std::move(texture);
  return image;
}

// Opaque and input-blocking over its whole parent. It is not hidden here, so a caller that wants
// it hidden at first must switch it off.
engine::GameObject& LoadingOverlay(engine::Scene& scene, engine::GameObject* parent) {
  auto& overlay = Panel(scene, parent, "loading", Fill(), theme::kBackdrop, true);
  Text(scene, &overlay, "loadingText", Centered(0, 0, 600, 80), "Loading...", 44,
       theme::kLightText);
  return overlay;
}

engine::GameObject& MessagePanel(engine::Scene& scene, engine::GameObject* parent, std::string name,
                                 std::string message, std::string closeName) {
  // The name is copied, not moved, because the next two calls still build on it: "help" gives
  // "helpCard" and "helpText".
  auto& dimmer = Panel(scene, parent, name, Fill(), theme::kDimmer, true);
  auto& card = Panel(scene, &dimmer, name + "Card", Centered(0, 0, 620, 320), theme::kPanel, true);
  Text(scene, &card, name + "Text", Centered(0, -40, 560, 180), std::move(message), 28);
  MakeButton(scene, &card, std::move(closeName), Centered(0, 105, 220, 64), "OK");
  // The card, text and button are all below the dimmer, so switching this one object hides or
  // shows the whole message.
  return dimmer;
}

}  // namespace scenes::ui
