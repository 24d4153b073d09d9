/*
 * Turns pointer positions into UI events by walking the object trees back to front and taking the
 * last match under the point. VisitUi hands group state down each tree, and UiPointer remembers
 * between Down, Move and Up which control is held. A held stick, look pad or slider owns the moves
 * until Up. Button and slider handlers run inside World::Dispatch, so objects they destroy and
 * scenes they load wait until the handler has returned.
 */
#include "engine/ui_input.h"

#include <algorithm>

namespace engine {
namespace {

// The group state is passed by value, so a group affects its own object and subtree but not its
// siblings; nested alphas of 0.5 and 0.5 give 0.25. Reporting the object before its children is
// what puts the children on top.
void VisitTree(GameObject& object, Vec2 canvasSize, float alpha, bool interactable, bool raycasts,
               const std::function<void(const UiVisit&)>& fn) {
  if (!object.activeInHierarchy()) return;
  auto* group = object.everHadGroup() ? object.GetComponent<Group>() : nullptr;
  if (group && group->isActiveAndEnabled()) {
    alpha *= group->alpha;
    interactable = interactable && group->interactable;
    raycasts = raycasts && group->blocksRaycasts;
  }
  if (auto* rect = object.everHadUiRect() ? object.GetComponent<UiRect>() : nullptr)
    fn(UiVisit{object, rect->Resolve(canvasSize), alpha, interactable, raycasts});
  for (auto* child : object.children())
    VisitTree(*child, canvasSize, alpha, interactable, raycasts, fn);
}

// A button or slider takes the pointer even when its interactable flag is off, so it still covers
// what lies beneath. Sticks and look pads are not looked for: without, say, a raycast target image
// on their object, Down never finds them.
bool TakesPointer(const UiVisit& visit) {
  if (!visit.raycasts) return false;
  if (auto* button = visit.object.GetComponent<Button>(); button && button->isActiveAndEnabled())
    return true;
  if (auto* slider = visit.object.GetComponent<Slider>(); slider && slider->isActiveAndEnabled())
    return true;
  auto* image = visit.object.GetComponent<Image>();
  return image && image->isActiveAndEnabled() && image->raycastTarget;
}

struct HitResult {
  GameObject* object = nullptr;
  bool interactable = false;
};

HitResult Hit(const World& world, Vec2 canvasSize, Vec2 point) {
  HitResult top;
  VisitUi(world, canvasSize, [&](const UiVisit& visit) {
    // Visits run back to front, so each later match overwrites the one below it.
    if (TakesPointer(visit) && visit.rect.Contains(point))
      top = {&visit.object, visit.interactable};
  });
  return top;
}

}  // namespace

void VisitUi(const World& world, Vec2 canvasSize, const std::function<void(const UiVisit&)>& fn) {
  world.ForEachObject([&](GameObject& object) {
    // ForEachObject yields children too; starting only at roots keeps an object from being visited
    // twice.
    if (!object.parent()) VisitTree(object, canvasSize, 1.0f, true, true, fn);
  });
}

std::string Describe(ClickOutcome outcome) {
  switch (outcome) {
    case ClickOutcome::Clicked:
      return "clicked";
    case ClickOutcome::Inactive:
      return "not active";
    case ClickOutcome::NotInteractable:
      return "not interactable";
    case ClickOutcome::Covered:
      return "covered by a panel that blocks input";
  }
  return "unknown";
}

GameObject* UiPointer::HitTest(Vec2 point) const {
  return Hit(_world, canvasSize(), point).object;
}

Button* UiPointer::InteractableButtonAt(Vec2 point) const {
  const HitResult hit = Hit(_world, canvasSize(), point);
  // Only the topmost object counts: a panel over a button yields null instead of falling through
  // to the button.
  if (!hit.object || !hit.interactable) return nullptr;
  auto* button = hit.object->GetComponent<Button>();
  return button && button->interactable ? button : nullptr;
}

bool UiPointer::EffectivelyInteractable(const Button& button) const {
  if (!button.interactable) return false;
  // Stays false when the walk never meets the object, as when it is inactive or has no UiRect.
  bool groupsAllow = false;
  VisitUi(_world, canvasSize(), [&](const UiVisit& visit) {
    if (&visit.object == &button.gameObject()) groupsAllow = visit.interactable;
  });
  return groupsAllow;
}

ClickOutcome UiPointer::Reachable(const Button& button) const {
  if (!button.isActiveAndEnabled() || button.gameObject().destroyed())
    return ClickOutcome::Inactive;
  if (!EffectivelyInteractable(button)) return ClickOutcome::NotInteractable;
  auto* rect = button.gameObject().GetComponent<UiRect>();
  if (!rect) return ClickOutcome::Covered;
  // Only the centre is tested, so a button covered at its edges alone still counts as reachable.
  const GameObject* top = HitTest(rect->Resolve(canvasSize()).Center());
  return top == &button.gameObject() ? ClickOutcome::Clicked : ClickOutcome::Covered;
}

void UiPointer::DragTo(Vec2 point) {
  Slider* slider = _dragged.get();
  auto* rect = slider ? slider->gameObject().GetComponent<UiRect>() : nullptr;
  if (!rect) return;
  const Rect area = rect->Resolve(canvasSize());
  // A track that starts at x 100 and is 200 wide, touched at 150, gives 0.25, so a range of 0 to
  // 10 becomes 2.5. Points off the ends clamp, and a track without width gives the minimum.
  const float fraction =
      area.width > 0 ? std::clamp((point.x - area.x) / area.width, 0.0f, 1.0f) : 0;
  _world.Dispatch([&] {
    slider->SetValue(slider->minValue + fraction * (slider->maxValue - slider->minValue));
  });
}

void UiPointer::Move(Vec2 point) {
  if (TouchStick* stick = _stick.get()) {
    if (const auto* rect = stick->gameObject().GetComponent<UiRect>())
      stick->Drag(rect->Resolve(canvasSize()), point);
    return;
  }
  if (TouchLookPad* pad = _pad.get()) {
    pad->Drag(point);
    return;
  }
  if (_dragged) {
    DragTo(point);
    return;
  }
  const HitResult hit = Hit(_world, canvasSize(), point);
  _hovered = hit.object ? hit.object->GetComponent<Button>() : nullptr;
}

void UiPointer::Down(Vec2 point) {
  if (const HitResult hit = Hit(_world, canvasSize(), point); hit.object && hit.interactable) {
    if (auto* stick = hit.object->GetComponent<TouchStick>()) {
      _stick = stick;
      Move(point);
      return;
    }
    if (auto* pad = hit.object->GetComponent<TouchLookPad>()) {
      _pad = pad;
      pad->Press(point);
      return;
    }
    if (auto* slider = hit.object->GetComponent<Slider>(); slider && slider->interactable) {
      _dragged = slider;
      DragTo(point);
      return;
    }
  }
  Button* button = InteractableButtonAt(point);
  if (!button) return;
  _pressed = button;
  _pressPoint = point;
  _world.Dispatch([&] {
    button->onPress.Invoke();
    _world.buttonPressed().Invoke(*button);
  });
}

void UiPointer::Up(Vec2 point) {
  _dragged = nullptr;
  if (TouchStick* stick = _stick.get()) stick->Release();
  if (TouchLookPad* pad = _pad.get()) pad->Release();
  _stick = nullptr;
  _pad = nullptr;
  Button* button = _pressed.get();
  // Cleared before any handler runs, so a handler that uses this pointer again finds no stale
  // press.
  _pressed = nullptr;
  if (!button) return;
  // Judged before onRelease, which may move or hide the button.
  const bool stillOver = InteractableButtonAt(point) == button;
  _world.Dispatch([&] {
    button->onRelease.Invoke();
    // onRelease may have switched the button off or destroyed it.
    if (stillOver && button->isActiveAndEnabled()) button->onClick.Invoke();
  });
}

ClickOutcome UiPointer::Click(Button& button) {
  const ClickOutcome outcome = Press(button);
  if (outcome == ClickOutcome::Clicked) Up(_pressPoint);
  return outcome;
}

ClickOutcome UiPointer::Press(Button& button) {
  const ClickOutcome outcome = Reachable(button);
  if (outcome != ClickOutcome::Clicked) return outcome;
  Down(button.gameObject().GetComponent<UiRect>()->Resolve(canvasSize()).Center());
  return outcome;
}

void UiPointer::Release() {
  if (Button* button = _pressed.get()) {
    const auto* rect = button->gameObject().GetComponent<UiRect>();
    // The centre is resolved anew, so a button that moved while held can still get its click.
    Up(rect ? rect->Resolve(canvasSize()).Center() : _pressPoint);
  }
}

}  // namespace engine
