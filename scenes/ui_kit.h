#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"

// Small constructors that scene builders use to lay out UI objects on the 1280x720 canvas.
namespace scenes::ui {

namespace theme {
inline constexpr engine::Color kBackdrop{0.11f, 0.16f, 0.13f, 1};
inline constexpr engine::Color kPanel{0.96f, 0.93f, 0.85f, 0.97f};
inline constexpr engine::Color kDimmer{0, 0, 0, 0.55f};
inline constexpr engine::Color kText{0.12f, 0.1f, 0.08f, 1};
inline constexpr engine::Color kLightText{0.98f, 0.96f, 0.9f, 1};
inline constexpr engine::Color kAccent{0.85f, 0.55f, 0.12f, 1};
inline constexpr engine::Color kPointer{1.0f, 0.85f, 0.1f, 1};
}  // namespace theme

// Layout from the top-left corner of the parent, in canvas units.
engine::RectLayout TopLeft(float x, float y, float width, float height);
// Layout centred on the parent's centre, offset by (x, y).
engine::RectLayout Centered(float x, float y, float width, float height);
// Layout whose pivot sits on its anchor, a corner or an edge's middle of the parent (0..1 each
// way), so the object keeps to that corner or edge.
engine::RectLayout Pinned(float anchorX, float anchorY, float x, float y, float width,
                          float height);
// Layout that fills the parent.
engine::RectLayout Fill();
// Layout anchored at a fractional point of the parent (0..1 each way), pivot at its centre.
engine::RectLayout AnchoredAt(float anchorX, float anchorY, float x, float y, float width,
                              float height);

// An empty rectangle that groups children.
engine::GameObject& Node(engine::Scene& scene, engine::GameObject* parent, std::string name,
                         engine::RectLayout layout);
// A coloured rectangle; `blocksInput` stops the pointer reaching what lies beneath it.
engine::GameObject& Panel(engine::Scene& scene, engine::GameObject* parent, std::string name,
                          engine::RectLayout layout, engine::Color color, bool blocksInput);
engine::Label& Text(engine::Scene& scene, engine::GameObject* parent, std::string name,
                    engine::RectLayout layout, std::string text, float fontSize = 24,
                    engine::Color color = theme::kText,
                    engine::TextAlign align = engine::TextAlign::Center);
engine::Button& MakeButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, std::string caption);
engine::Slider& MakeSlider(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, float minValue, float maxValue, float value);
engine::Image& Picture(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::RectLayout layout, std::string texture);
// The full-screen overlay every screen shows while it starts up or switches scene.
engine::GameObject& LoadingOverlay(engine::Scene& scene, engine::GameObject* parent);
// A full-screen dimmer with a centred message card and a close button named `closeName`.
// Returns the dimmer; the card is its child "<name>Card".
engine::GameObject& MessagePanel(engine::Scene& scene, engine::GameObject* parent, std::string name,
                                 std::string message, std::string closeName);

}  // namespace scenes::ui
