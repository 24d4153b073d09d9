/*
 * Builds ready-made UI pieces inside a scene and hands back the object or component the caller
 * goes on to wire up. Node creates the object and its rectangle; the small builders add one
 * component to it, and the larger widgets are assembled from those builders, with child names
 * derived from the widget's own name. The builders keep no state between calls: the result lives
 * in the scene passed in. What has to change while the screen runs is left to components attached
 * here, which are given references to the label or slider they drive.
 */
#include "scenes/ui_kit_widgets.h"

#include <cmath>

#include <algorithm>
#include <array>

#include "game/frontend/coin_counter.h"
#include "game/screen/loading_progress.h"
#include "scenes/ui_kit_layout.h"

namespace scenes::ui {
namespace {

// Shifts the three colour channels by the same amount and leaves alpha alone. Negative amounts
// darken, and clamping keeps the ends in range: 0.95 raised by 0.08 gives 1, and 0.1 lowered by
// 0.15 gives 0.
engine::Color Lighter(engine::Color colour, float amount) {
  return {std::clamp(colour.r + amount, 0.0f, 1.0f), std::clamp(colour.g + amount, 0.0f, 1.0f),
          std::clamp(colour.b + amount, 0.0f, 1.0f), colour.a};
}

}  // namespace

std::string Part(size_t n) {
  return "part" + std::to_string(n);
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

engine::Image& Picture(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::RectLayout layout, std::string texture) {
  auto& image = Node(scene, parent, std::move(name), layout).AddComponent<engine::Image>();
  image.texture = std::move(texture);
  return image;
}

void TitleText(engine::Scene& scene, std::string name, float top, float height, std::string text,
               float fontSize) {
  // The offset is applied both rightwards and downwards, so shadow and title share one layout and
  // differ only by that shift. The box is 900 wide and hangs from the middle of the canvas's top
  // edge.
  const auto at = [&](float offset) {
    return engine::RectLayout{
        {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {offset, top + offset}, {900, height}};
  };
  // The shadow shift is 4% of the font size but at least 1.5: size 60 gives 2.4, size 24 would
  // give 0.96 and gets 1.5. This call copies `name` and `text`; the one after it moves them, so
  // the two cannot swap places as written.
  Text(scene, nullptr, name + "Shadow", at(std::max(1.5f, fontSize * 0.04f)), text, fontSize,
       theme::kTitleShadow);
  Text(scene, nullptr, std::move(name), at(0), std::move(text), fontSize, theme::kLightText);
}

engine::Button& MakeButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, std::string caption) {
  auto& button = Node(scene, parent, std::move(name), layout).AddComponent<engine::Button>();
  button.caption = std::move(caption);
  return button;
}

engine::Button& ColouredButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                               engine::RectLayout layout, std::string caption,
                               engine::Color colour) {
  auto& button = MakeButton(scene, parent, std::move(name), layout, std::move(caption));
  Recolour(button, colour);
  return button;
}

// Replaces all three state colours together, so a button can be recoloured repeatedly without the
// shades drifting: hover and pressed derive from the colour given, not from the current one.
void Recolour(engine::Button& button, engine::Color colour) {
  button.colors.normal = colour;
  button.colors.hover = Lighter(colour, 0.08f);
  button.colors.pressed = Lighter(colour, -0.15f);
}

engine::Button& BigButton(engine::Scene& scene, std::string name, engine::RectLayout layout,
                          std::string caption, engine::Color colour, float fontSize) {
  // `name` is copied here because the label's name is still to be built from it.
  auto& button = ColouredButton(scene, nullptr, name, layout, "", colour);
  Text(scene, &button.gameObject(), name + "Text", Fill(), std::move(caption), fontSize);
  return button;
}

// The listener carries a Ref instead of the plain reference, since a click may come long after
// this call, when the target could be gone.
void ClosesOnClick(engine::Button& button, engine::GameObject& target) {
  button.onClick.AddListener(
      [panel = engine::Ref<engine::GameObject>(target)] { engine::SetShown(panel, false); });
}

engine::Slider& MakeSlider(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, float minValue, float maxValue, float value) {
  auto& slider = Node(scene, parent, std::move(name), layout).AddComponent<engine::Slider>();
  slider.Initialize(minValue, maxValue, value);
  return slider;
}

engine::GameObject& Star(engine::Scene& scene, engine::GameObject* parent, std::string name,
                         engine::RectLayout layout, engine::Color colour) {
  struct Block {
    float left, top, right, bottom;
  };
  // Shares of the star's box as left, top, right, bottom, mirrored about the middle at 0.5. The
  // rows meet edge to edge: the tip widens to the full-width arms at 0.36 to 0.5, the body narrows
  // below them, and from 0.74 down two legs split apart. A changed bottom needs the same change in
  // the top of the row beneath.
  constexpr std::array<Block, 9> kBlocks{{
      {0.42f, 0.0f, 0.58f, 0.2f},
      {0.34f, 0.2f, 0.66f, 0.36f},
      {0.0f, 0.36f, 1.0f, 0.5f},
      {0.14f, 0.5f, 0.86f, 0.62f},
      {0.24f, 0.62f, 0.76f, 0.74f},
      {0.16f, 0.74f, 0.42f, 0.88f},
      {0.58f, 0.74f, 0.84f, 0.88f},
      {0.06f, 0.88f, 0.3f, 1.0f},
      {0.7f, 0.88f, 0.94f, 1.0f},
  }};
  auto& star = Node(scene, parent, std::move(name), layout);
  for (size_t i = 0; i < kBlocks.size(); ++i) {
    const auto& [left, top, right, bottom] = kBlocks[i];
    Panel(scene, &star, Part(i), Fraction(left, top, right, bottom), colour, false);
  }
  return star;
}

engine::GameObject& PointerHint(engine::Scene& scene, engine::GameObject* parent, std::string name,
                                engine::RectLayout layout, const std::string& text, HintSide side) {
  auto& edge = Panel(scene, parent, name, layout, theme::kHintEdge, false);
  // Stretched over its parent and 6 units smaller each way around a centred pivot, the box leaves
  // a 3-unit rim of the edge colour showing on each side.
  auto& box = Panel(scene, &edge, name + "Box", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6}},
                    theme::kPointer, false);
  const std::string shown = side == HintSide::Left ? std::string("\u00AB ").append(text) : text;
  Text(scene, &box, name + "Text", Fill(), shown, 22, theme::kText);
  // Only the outer object is switched off; the box and text are its descendants and are shown or
  // hidden with it.
  edge.SetActive(false);
  return edge;
}

engine::GameObject& MessagePanel(engine::Scene& scene, engine::GameObject* parent,
                                 const std::string& name, std::string message,
                                 const std::string& closeName) {
  auto& dimmer = Panel(scene, parent, name, Fill(), theme::kDimmer, true);
  auto& card = Panel(scene, &dimmer, name + "Card", Centered(0, 0, 620, 320), theme::kPanel, true);
  Text(scene, &card, name + "Text", Centered(0, -40, 560, 180), std::move(message), 28);
  MakeButton(scene, &card, closeName, Centered(0, 105, 220, 64), "OK");
  return dimmer;
}

engine::GameObject& DismissablePanel(engine::Scene& scene, engine::GameObject* parent,
                                     const std::string& name, std::string message,
                                     const std::string& closeName) {
  auto& panel = MessagePanel(scene, parent, name, std::move(message), closeName);
  // The button is looked up by the name MessagePanel has just given it, two levels down inside the
  // card. `closeName` therefore has to differ from the panel's other names, "<name>Card" and
  // "<name>Text".
  ClosesOnClick(*panel.FindChild(closeName)->GetComponent<engine::Button>(), panel);
  panel.SetActive(false);
  return panel;
}

engine::Slider& StatBar(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                        engine::RectLayout layout, float maxValue) {
  constexpr float kRootScale = 0.5f;
  auto& bar = MakeSlider(scene, parent, name, layout, 0, maxValue, 0);
  bar.interactable = false;
  // With the exponent 0.5, a value of 25 on a bar of 100 fills half of it, and a value of 1
  // already fills a tenth.
  bar.fillExponent = kRootScale;
  // The height also sets the label's box and its font, 16 for a bar 20 high, so `layout` needs a
  // real height in its size and not one that comes from stretched anchors.
  const float height = layout.size.y;
  auto& value = Text(scene, &bar.gameObject(), name + "Value",
                     {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {48, height}}, "0", height * 0.8f,
                     theme::kLightText, engine::TextAlign::Left);
  auto& follower = bar.gameObject().AddComponent<BarValueLabel>();
  follower.slider = &bar;
  follower.label = &value;
  return bar;
}

// Rewrites text and position on each call, so whoever sets the slider has nothing to notify. Does
// nothing until both references are set. Halves round away from zero: 6.5 shows as 7.
void BarValueLabel::LateUpdate() {
  if (!slider || !label) return;
  label->text = std::to_string(std::lround(slider->value()));
  if (auto* rect = label->gameObject().GetComponent<engine::UiRect>()) {
    const float share = slider->FillShare();
    // Both anchors move to the same share, which keeps the label's width fixed; its left edge
    // stays 6 units past the end of the fill.
    rect->layout.anchorMin.x = share;
    rect->layout.anchorMax.x = share;
  }
}

engine::Label& CoinBalance(engine::Scene& scene, engine::GameObject* parent,
                           const std::string& name, engine::RectLayout layout) {
  auto& pill = Panel(scene, parent, name + "Pill", layout, theme::kPill, false);
  const float width = layout.size.x;
  const float height = layout.size.y;
  Text(scene, &pill, name + "Caption", TopLeft(14, 0, 80, height), "Coins", 20, theme::kGold,
       engine::TextAlign::Left);
  // On a pill 300 wide the number's box runs from 86 to 286, leaving the same 14 units on the
  // right as the caption has on the left. The width must be well over 100 for the number to have
  // room.
  auto& balance = Text(scene, &pill, name, TopLeft(86, 0, width - 100, height), "0", 30,
                       theme::kLightText, engine::TextAlign::Right);
  balance.gameObject().AddComponent<furlong::frontend::CoinCounter>().label = &balance;
  return balance;
}

engine::GameObject& LoadingOverlay(engine::Scene& scene, engine::GameObject* parent) {
  auto& overlay = Panel(scene, parent, "loading", Fill(), theme::kBackdrop, true);
  Text(scene, &overlay, "loadingText", Centered(0, -20, 600, 80), "Loading...", 44,
       theme::kLightText);
  auto& bar = MakeSlider(scene, &overlay, "loadingBar", Centered(0, 50, 480, 22), 0, 1, 0);
  // The bar only reports progress from 0 to 1, which LoadingProgress is given it for, so the
  // player must not drag it.
  bar.interactable = false;
  overlay.AddComponent<furlong::LoadingProgress>().bar = &bar;
  return overlay;
}

}  // namespace scenes::ui
