#include "engine/detail/lifecycle.h"

#include "engine/scene.h"
#include "engine/world.h"

namespace engine::detail {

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
    if (!component._started) component.world().QueueStart(component);
    component.OnEnable();
  }
}

void Lifecycle::Deactivate(Component& component) {
  if (!component._live) return;
  component._live = false;
  component.StopAllRoutines();
  component.OnDisable();
}

void Lifecycle::StartIfPending(Component& component) {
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

void Lifecycle::DestroyTree(GameObject& object) {
  if (object._destroyed) return;
  object._destroyed = true;
  for (auto* child : object.children()) DestroyTree(*child);
  for (const auto& component : object.components()) DestroyComponent(*component);
}

}  // namespace engine::detail
