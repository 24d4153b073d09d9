/*
 * Builds the UI objects for a full-screen ad, a banner or rectangle view and the debugger page.
 * Each builder makes a root in the given scene, hangs the labels and buttons under it and returns
 * references to the parts the caller has to fill, bind or show. Nothing is bound to the buttons
 * here. A view panel also carries its original layout, which SetExpanded needs to put it back.
 */
#include "engine/sdk/detail/ad_panels.h"

#include <string>
#include <utility>

#include "engine/detail/panel_parts.h"

namespace engine::sdk::detail {
namespace {

using engine::detail::At;
using engine::detail::Backdrop;
using engine::detail::Fill;
using engine::detail::MakeButton;
using engine::detail::Text;

constexpr Color kScreen{0.05f, 0.06f, 0.09f, 0.96f};
constexpr Color kCreative{0.2f, 0.45f, 0.85f, 1};
constexpr Color kViewBackground{0.12f, 0.14f, 0.2f, 1};
constexpr Color kBrightText{0.96f, 0.96f, 0.98f, 1};
constexpr Color kFaintText{0.7f, 0.72f, 0.78f, 1};

Vec2 ViewSize(AdFormat format) {
  // Formats other than MRec get the banner's size.
  return format == AdFormat::MRec ? Vec2{300, 250} : Vec2{728, 90};
}

// Gives the position as fractions of the screen: x runs from 0 at the left to 1 at the right, y
// from 0 at the top to 1 at the bottom.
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
  // Reached only by a value outside the enum, which is placed like TopCenter.
  return {0.5f, 0};
}

}  // namespace

FullScreenAdPanel BuildFullScreenAdPanel(Scene& scene) {
  auto& root = Backdrop(scene, "adNetworkFullScreen", Fill(), kScreen);
  Text(scene, root, "adTitle", At(0.5f, 0, 0, 40, 800, 60), "Advertisement", 44, kBrightText);
  // Starts empty, as does the countdown; the caller writes both through the returned panel.
  auto& format = Text(scene, root, "adFormat", At(0.5f, 0, 0, 100, 800, 40), "", 26, kFaintText);
  auto& creative = MakeButton(scene, root, "adCreative", At(0.5f, 0.5f, 0, 10, 760, 360),
                              "Simulated ad - a tap counts as a click", kCreative);
  auto& countdown =
      Text(scene, root, "adCountdown", At(0.5f, 1, 0, -120, 600, 40), "", 26, kFaintText);
  auto& close = MakeButton(scene, root, kCloseButtonName, At(1, 0, -30, 30, 150, 64), "Close",
                           Color{0.93f, 0.93f, 0.93f, 1});
  // The order must follow the fields of FullScreenAdPanel, not the order of building. Format and
  // countdown are both labels, and creative and close both buttons, so a swap would still compile.
  return {root, format, countdown, creative, close};
}

ViewAdPanel BuildViewAdPanel(Scene& scene, AdFormat format, AdPosition position) {
  const Vec2 anchor = Anchor(position);
  const Vec2 size = ViewSize(format);
  const RectLayout placed = At(anchor.x, anchor.y, 0, 0, size.x, size.y);
  const char* name = format == AdFormat::MRec ? "adNetworkMRec" : "adNetworkBanner";
  auto& root = Backdrop(scene, name, placed, kViewBackground);
  // Fill ties the creative to its root, so it grows and shrinks with the view when only the root's
  // layout changes.
  auto& creative = MakeButton(scene, root, "adCreative", Fill(),
                              format == AdFormat::MRec ? "Advertisement\nsimulated rectangle"
                                                       : "Advertisement - simulated banner",
                              kCreative);
  auto& close = MakeButton(scene, root, kCloseButtonName, At(1, 0, -30, 30, 150, 64), "Close",
                           Color{0.93f, 0.93f, 0.93f, 1});
  // The view starts in its place, where there is nothing to close; SetExpanded switches the button
  // on.
  close.gameObject().SetActive(false);
  return {root, creative, close, placed};
}

void SetExpanded(ViewAdPanel& panel, bool expanded) {
  // The layout is set outright from Fill or the stored placement, so repeating a call with the
  // same value changes nothing. A panel not built yet has empty references, and each part is
  // checked before use.
  if (auto* rect = panel.root ? panel.root->GetComponent<UiRect>() : nullptr)
    rect->layout = expanded ? Fill() : panel.placed;
  if (panel.close) panel.close->gameObject().SetActive(expanded);
  // An expanded creative takes no taps, which leaves the close button as the panel's only working
  // control.
  if (panel.creative) panel.creative->interactable = !expanded;
}

DebuggerPanel BuildDebuggerPanel(Scene& scene) {
  auto& root = Backdrop(scene, "adNetworkDebugger", Fill(), kScreen);
  Text(scene, root, "adDebuggerTitle", At(0.5f, 0, 0, 40, 800, 60), "Mediation Debugger", 40,
       kBrightText);
  auto& text =
      Text(scene, root, "adDebuggerText", At(0.5f, 0.5f, 0, 30, 1000, 520), "", 24, kBrightText);
  // The text is meant for several lines, which then share one left edge.
  text.align = TextAlign::Left;
  auto& close = MakeButton(scene, root, kCloseButtonName, At(1, 0, -30, 30, 150, 64), "Close",
                           Color{0.93f, 0.93f, 0.93f, 1});
  return {root, text, close};
}

}  // namespace engine::sdk::detail
