#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {

class World;

// The reference canvas every layout is written for.
inline constexpr Vec2 kCanvasSize{1280, 720};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// Place of a UI object inside its parent's rectangle (y grows downwards, anchors from the
// top-left corner). With equal anchors the object keeps its size and sticks to the anchor.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;        // offset of the pivot from the anchor point
  Vec2 size{100, 100};  // added to the anchors' span
};

// Every UI object carries one; the rectangle resolves against the parent's. A root object of a
// loaded scene resolves against the scene area, one of the persistent scene against the canvas.
class UiRect : public Component {
 public:
  RectLayout layout;
  Rect Resolve(Vec2 canvasSize) const;
};

// The loaded scenes' share of the canvas: below the world's top band, centred, and of the size
// the canvas had before FitCanvas made room for the band.
Rect SceneArea(const World& world, Vec2 canvasSize);
// The canvas grown in proportion to make room for a top band above its scenes.
Vec2 FitCanvas(Vec2 canvasSize, float topBand);

// Holds the world's top band while its object is shown, down to the bottom of the object's
// rectangle, so that no scene lays out beneath it: the banner above every scene carries one.
class TopBandHolder : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A coloured or textured rectangle. A raycast target stops the pointer reaching what lies
// beneath it.
class Image : public Component {
 public:
  Color color;
  std::string texture;
  bool raycastTarget = false;
};

enum class TextAlign { Left, Center, Right };

class Label : public Component {
 public:
  std::string text;
  float fontSize = 24;
  Color color{0.1f, 0.1f, 0.1f, 1};
  TextAlign align = TextAlign::Center;
};

struct ButtonColors {
  Color normal{0.93f, 0.93f, 0.93f, 1};
  Color hover{1, 1, 1, 1};
  Color pressed{0.75f, 0.75f, 0.75f, 1};
  Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
};

class Button : public Component {
 public:
  std::string caption;
  bool interactable = true;
  // Whether a press is heard; the race's held controls are not.
  bool clickSound = true;
  ButtonColors colors;
  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;
};

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  // How the fill grows with the value: it covers the value's share of the range raised to
  // this power, so below 1 the low values spread out.
  float fillExponent = 1;
  Event<float> onValueChanged;

  float value() const { return _value; }
  // Clamps into [minValue, maxValue]; raises onValueChanged when the value changes.
  void SetValue(float value);
  // Sets the range and the value without raising onValueChanged.
  void Initialize(float minVal, float maxVal, float val);
  // How much of the track the fill covers, 0 to 1; 0 for an empty range.
  float FillShare() const;

 private:
  float _value = 0;
};

// Fades and gates a whole subtree.
class Group : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Sets a slider's minimum, maximum and value in one call.
inline void InitializeSlider(Slider& slider, float minVal, float maxVal, float val) {
  slider.Initialize(minVal, maxVal, val);
}

// A scene may leave a reference empty, and its target may be destroyed: the helpers below that
// take a reference skip such a one instead of failing.

// Shows or hides the referenced object, or the object that carries the referenced component.
template <class T>
void SetShown(const Ref<T>& target, bool shown) {
  T* found = target.get();
  if (!found) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    found->SetActive(shown);
  } else {
    found->gameObject().SetActive(shown);
  }
}

// Replaces the label's text.
void SetText(const Ref<Label>& label, std::string text);

// Gives the button this one handler: removes every handler it had, then adds this one.
void Bind(Button& button, std::function<void()> handler);
void Bind(const Ref<Button>& button, std::function<void()> handler);

}  // namespace engine
