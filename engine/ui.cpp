/*
 * Works out where UI rectangles fall on the canvas and implements small widget behaviours. Resolve
 * climbs through the parents to a root area, which SceneArea shrinks to fit under the top band
 * unless the object is in the persistent scene. TopBandHolder closes the loop by giving the world
 * the bottom edge of its own rectangle as a band while it is enabled.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/world.h"

namespace engine {
namespace {

Rect RootRect(const GameObject& object, Vec2 canvasSize) {
  const World& world = object.scene().world();
  if (&object.scene() == &world.persistentScene()) return {0, 0, canvasSize.x, canvasSize.y};
  return SceneArea(world, canvasSize);
}

}  // namespace

Rect UiRect::Resolve(Vec2 canvasSize) const {
  Rect parentRect = RootRect(gameObject(), canvasSize);
  // A parent without a UiRect ends the climb, and the root area is used even if a higher ancestor
  // has one.
  if (auto* parent = gameObject().parent())
    if (auto* parentUi = parent->GetComponent<UiRect>()) parentRect = parentUi->Resolve(canvasSize);
  const Vec2 origin{parentRect.x, parentRect.y};
  const Vec2 span{parentRect.width, parentRect.height};
  const Vec2 anchorFrom = origin + span * layout.anchorMin;
  const Vec2 anchorTo = origin + span * layout.anchorMax;
  // The size adds to the stretch between the anchors. In a parent 1000 wide, with both anchors and
  // the pivot at 1, position -16 and size 420, the pivot lands at 984 and the left edge at 564.
  const Vec2 size = (anchorTo - anchorFrom) + layout.size;
  const Vec2 pivotPoint = anchorFrom + (anchorTo - anchorFrom) * layout.pivot + layout.position;
  const Vec2 topLeft = pivotPoint - size * layout.pivot;
  return {topLeft.x, topLeft.y, size.x, size.y};
}

Rect SceneArea(const World& world, Vec2 canvasSize) {
  const float band = std::min(world.topBand(), canvasSize.y);
  if (band <= 0 || canvasSize.y <= 0) return {0, 0, canvasSize.x, canvasSize.y};
  const float height = canvasSize.y - band;
  // Width shrinks in proportion to height to keep the canvas's shape. An 800 by 600 canvas with a
  // band of 60 gives 720 by 540, centred at x 40.
  const float width = canvasSize.x * height / canvasSize.y;
  return {(canvasSize.x - width) / 2, band, width, height};
}

Vec2 FitCanvas(Vec2 canvasSize, float topBand) {
  if (topBand <= 0 || canvasSize.y <= 0) return canvasSize;
  // Grows the canvas so that the area under the band keeps its full size: 800 by 600 with a band
  // of 60 becomes 880 by 660, where SceneArea yields 800 by 600 again.
  return canvasSize * ((canvasSize.y + topBand) / canvasSize.y);
}

void TopBandHolder::OnEnable() {
  const auto* rect = gameObject().GetComponent<UiRect>();
  if (!rect) return;
  const Rect area = rect->Resolve(kCanvasSize);
  world().HoldTopBand(this, std::max(0.0f, area.y + area.height));
}

void TopBandHolder::OnDisable() {
  world().ReleaseTopBand(this);
}

void Slider::SetValue(float value) {
  // std::clamp needs its upper bound to be no lower than its lower one, so reversed limits
  // collapse to minValue.
  const float clamped = std::clamp(value, minValue, std::max(minValue, maxValue));
  // An unchanged value raises no event, so a listener that sets the same value again does not
  // loop.
  if (clamped == _value) return;
  _value = clamped;
  onValueChanged.Invoke(_value);
}

// Sets the limits and the value together without raising onValueChanged.
void Slider::Initialize(float minVal, float maxVal, float val) {
  minValue = minVal;
  maxValue = maxVal;
  _value = std::clamp(val, minVal, std::max(minVal, maxVal));
}

float Slider::FillShare() const {
  const float span = maxValue - minValue;
  if (span <= 0) return 0;
  // The exponent bends the fill: halfway through the range with an exponent of 2, the share is
  // 0.25.
  return std::pow(std::clamp((_value - minValue) / span, 0.0f, 1.0f), fillExponent);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// Removes the listeners already on the button, so binding again replaces the handler instead of
// running both.
void Bind(Button& button, std::function<void()> handler) {
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(std::move(handler));
}

void Bind(const Ref<Button>& button, std::function<void()> handler) {
  if (button) Bind(*button, std::move(handler));
}

}  // namespace engine
