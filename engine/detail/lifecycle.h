#pragma once

#include "engine/object.h"

namespace engine::detail {

// The one place that calls component callbacks in their written order.
class Lifecycle {
 public:
  // Awake once the object is active in the hierarchy, then OnEnable when enabled.
  static void Activate(Component& component);
  // OnDisable when live; its routines end first.
  static void Deactivate(Component& component);
  static void StartIfPending(Component& component);
  // Disables, then OnDestroy for every awoken component of the object and its children,
  // children first. The objects stay in their scene until it is compacted.
  static void DestroyTree(GameObject& object);
  static void DestroyComponent(Component& component);

  static void CallUpdate(Component& c) { c.Update(); }
  static void CallLateUpdate(Component& c) { c.LateUpdate(); }
  static void CallFixedUpdate(Component& c) { c.FixedUpdate(); }
  static void CallFocus(Component& c, bool focused) { c.OnApplicationFocus(focused); }
  static void CallTriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
  static void CallTriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
  static void AdvanceRoutines(Component& c, bool endOfFrame) { c.AdvanceRoutines(endOfFrame); }
  // True when the world may drop the component from its list of routine owners.
  static bool ReleaseIfIdle(Component& c) {
    if (c.RunningRoutines() > 0 || !c._startedWhileAdvancing.empty()) return false;
    c._listedAsRoutineOwner = false;
    return true;
  }
  static bool Lacks(const Component& c, Callback callback) { return (c._lacking >> callback) & 1u; }
  static uint64_t Order(const Component& c) { return c._order; }
  // Puts a live component on its scene's list of each callback it may have, in scene order.
  static void List(Component& c);
  // Takes the component off its scene's lists, or off one of them.
  static void Unlist(Component& c);
  static void Unlist(Component& c, Callback callback);
  // Moves the component to the end of the scene order, for a move to the persistent scene.
  static void Reorder(Component& c);
  static bool IsDestroyed(const Component& c) { return c._destroyed; }
  static bool IsLive(const Component& c) { return c._live; }
};

}  // namespace engine::detail
