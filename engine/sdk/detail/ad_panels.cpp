#include "engine/sdk/detail/ad_panels.h"

#include <string>
#include <utility>

namespace engine::sdk::detail {
namespace {

constexpr Color kScreen{0.05f, 0.06f, 0.09f, 0.96f};
constexpr Color kCreative{0.2f, 0.45f, 0.85f, 1};
constexpr Color kViewBackground{0.12f, 0.14f, 0.2f, 1};
constexpr Color kBrightText{0.96f, 0.96f, 0.98f, 1};
constexpr Color kFaintText{0.7f, 0.72f, 0.78f, 1};

RectLayout Fill() {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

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

Vec2 ViewSize(AdFormat format) {
  return format == AdFormat::MRec ? Vec2{300, 250} : Vec2{728, 90};
}

Vec2 Anchor(AdPosition position) {
  switch (position) {
    case AdPosition::TopLeft:
      return {0, 0};
    case AdPosition::TopCenter:
      return {0.5f, 0};
    case AdPosition::TopRight:
      return {1, 0};
    case AdPosition::CenterLeft:
      return {0, 0.5f};
    case AdPosition::Centered:
      return {0.5f, 0.5f};
    case AdPosition::CenterRight:
      return {1, 0.5f};
    case AdPosition::BottomLeft:
      return {0, 1};
    case AdPosition::BottomCenter:
      return {0.5f, 1};
    case AdPosition::BottomRight:
      return {1, 1};
  }
  return {0.5f, 0};
}

}  // namespace

FullScreenAdPanel BuildFullScreenAdPanel(Scene& scene) {
  auto& root = Backdrop(scene, "adNetworkFullScreen", Fill(), kScreen);
  Text(scene, root, "adTitle", At(0.5f, 0, 0, 40, 800, 60), "Advertisement", 44, kBrightText);
  auto& format = Text(scene, root, "adFormat", At(0.5f, 0, 0, 100, 800, 40), "", 26, kFaintText);
  auto& creative = MakeButton(scene, root, "adCreative", At(0.5f, 0.5f, 0, 10, 760, 360),
                              "Simulated ad - a tap counts as a click", kCreative);
  auto& countdown =
      Text(scene, root, "adCountdown", At(0.5f, 1, 0, -120, 600, 40), "", 26, kFaintText);
  auto& close = MakeButton(scene, root, kCloseButtonName, At(1, 0, -30, 30, 150, 64), "Close",
                           Color{0.93f, 0.93f, 0.93f, 1});
  return {root, format, countdown, creative, close};
}

ViewAdPanel BuildViewAdPanel(Scene& scene, AdFormat format, AdPosition position) {
  const Vec2 anchor = Anchor(position);
  const Vec2 size = ViewSize(format);
  const RectLayout placed = At(anchor.x, anchor.y, 0, 0, size.x, size.y);
  const char* name = format == AdFormat::MRec ? "adNetworkMRec" : "adNetworkBanner";
  auto& root = Backdrop(scene, name, placed, kViewBackground);
  auto& creative = MakeButton(scene, root, "adCreative", Fill(),
                              format == AdFormat::MRec ? "Advertisement\nsimulated rectangle"
                                                       : "Advertisement - simulated banner",
                              kCreative);
  auto& close = MakeButton(scene, root, kCloseButtonName, At(1, 0, -30, 30, 150, 64), "Close",
                           Color{0.93f, 0.93f, 0.93f, 1});
  close.gameObject().SetActive(false);
  return {root, creative, close, placed};
}

void SetExpanded(ViewAdPanel& panel, bool expanded) {
  if (auto* rect = panel.root ? panel.root->GetComponent<UiRect>() : nullptr)
    rect->layout = expanded ? Fill() : panel.placed;
  if (panel.close) panel.close->gameObject().SetActive(expanded);
  if (panel.creative) panel.creative->interactable = !expanded;
}

DebuggerPanel BuildDebuggerPanel(Scene& scene) {
  auto& root = Backdrop(scene, "adNetworkDebugger", Fill(), kScreen);
  Text(scene, root, "adDebuggerTitle", At(0.5f, 0, 0, 40, 800, 60), "Mediation Debugger", 40,
       kBrightText);
  auto& text =
      Text(scene, root, "adDebuggerText", At(0.5f, 0.5f, 0, 30, 1000, 520), "", 24, kBrightText);
  text.align = TextAlign::Left;
  auto& close = MakeButton(scene, root, kCloseButtonName, At(1, 0, -30, 30, 150, 64), "Close",
                           Color{0.93f, 0.93f, 0.93f, 1});
  return {root, text, close};
}

}  // namespace engine::sdk::detail
