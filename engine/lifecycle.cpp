/*
 * Carries components through Awake, OnEnable, Start, OnDisable and OnDestroy, and keeps live ones
 * in their scene's callback lists. Activate and Deactivate switch the _live flag; destruction goes
 * through Deactivate, so a live component is unlisted and disabled before its OnDestroy. Flags
 * change before the matching callback runs, because that callback may call back in here.
 */
#include "engine/detail/lifecycle.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/world.h"

namespace engine::detail {
namespace {

bool Earlier(const Component* a, const Component* b) {
  return Lifecycle::Order(*a) < Lifecycle::Order(*b);
}

}  // namespace

void Lifecycle::List(Component& component) {
  for (size_t callback = 0; callback < kCallbackCount; ++callback) {
    if (Lacks(component, static_cast<Callback>(callback))) continue;
    auto& list = component.gameObject().scene()._callbackLists[callback];
    // Inserting after equal orders keeps the list sorted, which the binary search in Unlist
    // depends on.
    list.live.insert(std::ranges::upper_bound(list.live, &component, Earlier), &component);
    ++list.version;
  }
}

void Lifecycle::Unlist(Component& component) {
  for (size_t callback = 0; callback < kCallbackCount; ++callback)
    Unlist(component, static_cast<Callback>(callback));
}

void Lifecycle::Unlist(Component& component, Callback callback) {
  auto& list = component.gameObject().scene()._callbackLists[callback];
  const auto found = std::ranges::lower_bound(list.live, &component, Earlier);
  // The order only finds the place; the pointer test leaves the list alone when this component is
  // not in it.
  if (found == list.live.end() || *found != &component) return;
  list.live.erase(found);
  ++list.version;
}

void Lifecycle::Reorder(Component& component) {
  // Unlist searches by order, so a component must be off the lists while its order changes.
  component._order = component.world().NextComponentOrder();
}

void Lifecycle::Activate(Component& component) {
  if (component._destroyed || !component.gameObject().activeInHierarchy()) return;
  if (!component._awoken) {
    component._awoken = true;
    component.Awake();
  }
  // Awake may have switched the object or the component off.
  if (component._enabled && !component._live && !component._destroyed &&
      component.gameObject().activeInHierarchy()) {
    component._live = true;
    List(component);
    if (!component._started) component.world().QueueStart(component);
    component.OnEnable();
  }
}

void Lifecycle::Deactivate(Component& component) {
  if (!component._live) return;
  component._live = false;
  Unlist(component);
  component.StopAllRoutines();
  component.OnDisable();
}

void Lifecycle::StartIfPending(Component& component) {
  // Switching off and on before Start can queue a component twice; _started lets one call through.
  if (!component._live || component._started || component._destroyed) return;
  component._started = true;
  component.Start();
}

void Lifecycle::DestroyComponent(Component& component) {
  if (component._destroyed) return;
  Deactivate(component);
  component._destroyed = true;
  if (component._awoken) component.OnDestroy();
}

// The object's own components go first: one may hand a child over to another parent, and a
// child handed over lives on.
void Lifecycle::DestroyTree(GameObject& object) {
  if (object._destroyed) return;
  object._destroyed = true;
  for (const auto& component : object.components()) DestroyComponent(*component);
  // Copied because destroying a child may change the object's own list during the loop.
  const std::vector<GameObject*> children = object.children();
  for (auto* child : children)
    if (child->parent() == &object) DestroyTree(*child);
}

}  // namespace engine::detail
