#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui.h"
#include "engine/ui_input_controls.h"
#include "engine/world.h"

namespace engine {

// One UI object as the canvas shows it: its rectangle and what its groups make of it.
struct UiVisit {
  GameObject& object;
  Rect rect;
  float alpha;        // product of the group alphas above it
  bool interactable;  // false below a non-interactable group
  bool raycasts;      // false below a group that lets the pointer through
};

// Visits every active UI object back to front: scenes in load order (the persistent scene
// last), each hierarchy depth first, later siblings above earlier ones.
void VisitUi(const World& world, Vec2 canvasSize, const std::function<void(const UiVisit&)>& fn);

enum class ClickOutcome { Clicked, Inactive, NotInteractable, Covered };
std::string Describe(ClickOutcome outcome);

// Routes a pointer the way a touch screen does.
//
//   event   | pointer target (topmost raycast target)      | effect
//   --------+----------------------------------------------+-----------------------------------
//   move    | any                                          | hover = target if it is a button
//   down    | interactable button                          | pressed = it; onPress
//   down    | anything else (blocking panel, label, empty) | nothing
//   up      | pressed button, still the target             | onRelease, then onClick
//   up      | pressed button, pointer moved off it         | onRelease only
//   up      | nothing pressed                              | nothing
//   down    | interactable slider                          | dragged = it; value from x
//   move    | while a slider is dragged                    | value from x
//   up      | while a slider is dragged                    | dragging ends
//   down    | stick (TouchStick)                           | held = it; axes from the offset
//   move    | while a stick is held                        | axes from the offset
//   up      | while a stick is held                        | axes back to 0
//   down    | look pad (TouchLookPad)                      | held = it
//   move    | while a look pad is held                     | axes = this move × sensitivity
//   up      | while a look pad is held                     | axes back to 0
//
// A button is interactable when its flag is set and no group above it says otherwise.
class UiPointer {
 public:
  explicit UiPointer(World& world) : _world(world) {}

  // The window sets the canvas it shows, top band included.
  void SetCanvasSize(Vec2 size) { _canvasSize = size; }
  // The canvas set; until one is, the reference canvas grown for the world's top band.
  Vec2 canvasSize() const {
    return _canvasSize ? *_canvasSize : FitCanvas(kCanvasSize, _world.topBand());
  }

  // Topmost active object under the point that takes the pointer: a button, or an image that
  // is a raycast target. Null when the point hits nothing.
  GameObject* HitTest(Vec2 point) const;
  // The effective state of a button: whether a click at its centre would reach it.
  ClickOutcome Reachable(const Button& button) const;

  void Move(Vec2 point);
  void Down(Vec2 point);
  void Up(Vec2 point);
  // A person's tap at the button's centre: down then up. Does nothing unless it is reachable.
  ClickOutcome Click(Button& button);
  // Holds or lets go of a reachable button, as a finger resting on it would.
  ClickOutcome Press(Button& button);
  void Release();

  Button* hovered() const { return _hovered.get(); }
  Button* pressed() const { return _pressed.get(); }
  Slider* dragged() const { return _dragged.get(); }

 private:
  void DragTo(Vec2 point);
  Button* InteractableButtonAt(Vec2 point) const;
  bool EffectivelyInteractable(const Button& button) const;

  World& _world;
  std::optional<Vec2> _canvasSize;
  Ref<Button> _hovered;
  Ref<Button> _pressed;
  Ref<Slider> _dragged;
  Ref<TouchStick> _stick;
  Ref<TouchLookPad> _pad;
  Vec2 _pressPoint;
};

}  // namespace engine
