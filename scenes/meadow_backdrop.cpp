#include "scenes/meadow_backdrop.h"

#include <algorithm>

#include "scenes/ui_kit.h"

namespace scenes::ui {
namespace {

constexpr engine::Color kSky{0.52f, 0.76f, 0.93f, 1};
constexpr engine::Color kFarHills{0.44f, 0.66f, 0.40f, 1};
constexpr engine::Color kGrass{0.33f, 0.57f, 0.27f, 1};
constexpr engine::Color kRail{0.97f, 0.97f, 0.95f, 1};
constexpr engine::Color kTrack{0.74f, 0.58f, 0.38f, 1};
constexpr engine::Color kTrackEdge{0.64f, 0.49f, 0.31f, 1};
constexpr engine::Color kTitleShadow{0.08f, 0.16f, 0.1f, 0.6f};
constexpr engine::Color kHintEdge{0.55f, 0.36f, 0.05f, 1};

constexpr float kRailPostSpacing = 80;
constexpr int kRailPosts = 24;  // enough for a canvas widened to 16:9 and beyond

// A full-width band whose bottom edge sits `bottom` units above the canvas bottom.
engine::RectLayout BottomBand(float bottom, float height) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -bottom}, {0, height}};
}

engine::Color Lighter(engine::Color colour, float amount) {
  return {std::min(1.0f, colour.r + amount), std::min(1.0f, colour.g + amount),
          std::min(1.0f, colour.b + amount), colour.a};
}

}  // namespace

engine::GameObject& MeadowBackdrop(engine::Scene& scene) {
  auto& sky = Panel(scene, nullptr, "backdrop", Fill(), kSky, false);
  Panel(scene, &sky, "farHills", BottomBand(0, 300), kFarHills, false);
  Panel(scene, &sky, "grass", BottomBand(0, 220), kGrass, false);
  Panel(scene, &sky, "railTop", BottomBand(170, 8), kRail, false);
  Panel(scene, &sky, "railMiddle", BottomBand(150, 5), kRail, false);
  for (int post = 0; post < kRailPosts; ++post) {
    const engine::RectLayout layout{{0, 1},
                                    {0, 1},
                                    {0.5f, 1},
                                    {40 + kRailPostSpacing * static_cast<float>(post), -130},
                                    {8, 48}};
    Panel(scene, &sky, "railPost" + std::to_string(post), layout, kRail, false);
  }
  Panel(scene, &sky, "trackEdge", BottomBand(120, 10), kTrackEdge, false);
  Panel(scene, &sky, "track", BottomBand(0, 120), kTrack, false);
  return sky;
}

void TitleText(engine::Scene& scene, std::string name, float top, float height, std::string text,
               float fontSize) {
  const auto at = [&](float offset) {
    return engine::RectLayout{
        {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {offset, top + offset}, {900, height}};
  };
  Text(scene, nullptr, name + "Shadow", at(std::max(1.5f, fontSize * 0.04f)), text, fontSize,
       kTitleShadow);
  Text(scene, nullptr, std::move(name), at(0), std::move(text), fontSize, theme::kLightText);
}

engine::Button& ColouredButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                               engine::RectLayout layout, std::string caption,
                               engine::Color colour) {
  auto& button = MakeButton(scene, parent, std::move(name), layout, std::move(caption));
  button.colors.normal = colour;
  button.colors.hover = Lighter(colour, 0.08f);
  button.colors.pressed = Lighter(colour, -0.15f);
  return button;
}

engine::Button& BigButton(engine::Scene& scene, std::string name, engine::RectLayout layout,
                          std::string caption, engine::Color colour, float fontSize) {
  auto& button = ColouredButton(scene, nullptr, name, layout, "", colour);
  Text(scene, &button.gameObject(), name + "Text", Fill(), std::move(caption), fontSize);
  return button;
}

engine::GameObject& DismissablePanel(engine::Scene& scene, const std::string& name,
                                     std::string message, const std::string& closeName) {
  auto& panel = MessagePanel(scene, nullptr, name, std::move(message), closeName);
  scene.Find(closeName)->GetComponent<engine::Button>()->onClick.AddListener(
      [target = engine::Ref<engine::GameObject>(panel)] { engine::SetShown(target, false); });
  panel.SetActive(false);
  return panel;
}

engine::GameObject& PointerHint(engine::Scene& scene, std::string name, engine::RectLayout layout,
                                const std::string& text, HintSide side) {
  auto& edge = Panel(scene, nullptr, name, layout, kHintEdge, false);
  auto& box = Panel(scene, &edge, name + "Box", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6}},
                    theme::kPointer, false);
  const std::string shown = side == HintSide::Left ? std::string("\u00AB ").append(text) : text;
  Text(scene, &box, name + "Text", Fill(), shown, 22, theme::kText);
  return edge;
}

}  // namespace scenes::ui
