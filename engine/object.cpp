/*
 * Implements components and the object tree: enabling, routines, parenting, poses and attachment.
 * A change of state is recorded at once, while the lifecycle callbacks that follow from it go
 * through World::Dispatch, and they are left out while the scene is being built. Whether an object
 * is active depends on itself and its ancestors, so changes run from parent to children. Routines
 * live in their component and are advanced from outside through AdvanceRoutines.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/detail/lifecycle.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

using detail::Lifecycle;

Component::~Component() = default;

World& Component::world() const {
  return _gameObject->world();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // While the scene is being built, only the flag is recorded.
  if (_gameObject->scene()._building) return;
  // A callback may destroy this very component; the destruction waits until it has returned.
  world().Dispatch([this, enabled] {
    if (enabled)
      Lifecycle::Activate(*this);
    else
      Lifecycle::Deactivate(*this);
  });
}

RoutineId Component::StartRoutine(Routine routine) {
  // A return value of 0 tells the caller that nothing was started.
  if (!_live) {
    LogError("Routine not started: " + _gameObject->name + " is inactive");
    return 0;
  }
  const RoutineId id = _nextRoutineId++;
  routine.Begin(world().clock());
  // A routine that finished during Begin is never stored, yet its caller still gets an id;
  // stopping that id later matches nothing.
  if (routine.Done()) return id;
  // A routine that stopped every routine of its owner while starting stops itself too.
  if (!_live) return id;
  if (!_listedAsRoutineOwner) {
    _listedAsRoutineOwner = true;
    world().AddRoutineOwner(*this);
  }
  // Adding to _routines during AdvanceRoutines could reallocate the vector under its loop, so new
  // routines wait in a second list.
  auto& target = _advancing ? _startedWhileAdvancing : _routines;
  target.push_back({id, std::move(routine)});
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto* list : {&_routines, &_startedWhileAdvancing})
    for (auto& running : *list)
      if (running.id == id) running.stopped = true;
  // During an advance, the mark alone must do, as erasing could destroy the routine that is
  // running right now. Outside an advance, the second list is empty, so cleaning _routines is
  // enough.
  if (!_advancing) std::erase_if(_routines, [](const auto& r) { return r.stopped; });
}

void Component::StopAllRoutines() {
  for (auto* list : {&_routines, &_startedWhileAdvancing})
    for (auto& running : *list) running.stopped = true;
  if (!_advancing) _routines.clear();
}

// Routines started during the current advance are counted only after it has ended.
size_t Component::RunningRoutines() const {
  return static_cast<size_t>(
      std::count_if(_routines.begin(), _routines.end(), [](const auto& r) { return !r.stopped; }));
}

// A routine may stop or start routines of its owner while it runs; those changes are applied
// after the loop so that no routine frame is destroyed while it executes.
void Component::AdvanceRoutines(bool endOfFramePhase) {
  if (_routines.empty()) return;
  _advancing = true;
  for (auto& running : _routines) {
    // A routine stopped by one earlier in the list is skipped in the same pass.
    if (running.stopped) continue;
    if (running.routine.Advance(endOfFramePhase)) running.stopped = true;
  }
  _advancing = false;
  std::erase_if(_routines, [](const auto& r) { return r.stopped; });
  // Joined after the loop, so these routines advance for the first time in the next call.
  for (auto& started : _startedWhileAdvancing)
    if (!started.stopped) _routines.push_back(std::move(started));
  _startedWhileAdvancing.clear();
}

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), _scene(&scene) {}

GameObject::~GameObject() = default;

World& GameObject::world() const {
  return _scene->world();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  world().Dispatch([this] { RefreshActiveInHierarchy(); });
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // The children depend on this value alone, so if it is unchanged the whole subtree can be
  // skipped.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  // During building or after destruction the flags still change, but no callback runs.
  if (!_scene->_building && !_destroyed) {
    for (const auto& component : _components) {
      if (now)
        Lifecycle::Activate(*component);
      else
        Lifecycle::Deactivate(*component);
    }
  }
  for (auto* child : _children) child->RefreshActiveInHierarchy();
}

// Keeps the local pose, so the world pose usually changes. The object is detached before MoveTree,
// which therefore moves it as a root, and it becomes the last child of the new parent.
void GameObject::SetParent(GameObject* parent) {
  if (_parent == parent || parent == this) return;
  if (_parent) std::erase(_parent->_children, this);
  _parent = nullptr;
  if (parent && &parent->scene() != _scene) world().MoveTree(*this, parent->scene());
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  world().Dispatch([this] { RefreshActiveInHierarchy(); });
}

// The world pose has to be read before the parent changes, as it is derived from the parent.
void GameObject::SetParentKeepingWorldPose(GameObject* parent) {
  const Vec3 position = WorldPosition();
  const Quat rotation = WorldRotation();
  SetParent(parent);
  SetWorldPose(position, rotation);
}

void GameObject::SetRootOf(Scene& scene) {
  SetParentKeepingWorldPose(nullptr);
  if (&scene != _scene) world().MoveTree(*this, scene);
}

size_t GameObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index refers to the list without this object: moving A to 1 in A, B, C gives B, A, C. An
// index past the end places it last; a root is left alone.
void GameObject::SetSiblingIndex(size_t index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  this);
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match can
// win over a later direct child.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (auto* child : _children) {
    if (child->name == childName) return child;
    if (auto* deeper = child->FindChild(childName)) return deeper;
  }
  return nullptr;
}

// Only the direct parent's scale stretches the offset. With the parent at (10, 0, 0), unrotated
// and scaled by 2, a local (1, 0, 0) lies at (12, 0, 0).
Vec3 GameObject::WorldPosition() const {
  if (!_parent) return localPosition;
  const Vec3 scaled = localPosition * _parent->localScale;
  return _parent->WorldPosition() + _parent->WorldRotation().Rotate(scaled);
}

Quat GameObject::WorldRotation() const {
  return _parent ? _parent->WorldRotation() * localRotation : localRotation;
}

void GameObject::SetWorldPosition(Vec3 position) {
  if (!_parent) {
    localPosition = position;
    return;
  }
  const Vec3 local = Inverse(_parent->WorldRotation()).Rotate(position - _parent->WorldPosition());
  const Vec3 scale = _parent->localScale;
  // Undoes the parent's scale. On an axis with scale 0 no local value could reach the position, so
  // 0 is stored instead of dividing.
  localPosition = {scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0,
                   scale.z != 0 ? local.z / scale.z : 0};
}

void GameObject::SetWorldRotation(Quat rotation) {
  localRotation = _parent ? Inverse(_parent->WorldRotation()) * rotation : rotation;
}

void GameObject::SetWorldPose(Vec3 position, Quat rotation) {
  SetWorldPosition(position);
  SetWorldRotation(rotation);
}

// Gives the same pose as WorldPosition and WorldRotation but climbs the tree once, whereas
// WorldPosition asks for the parent's rotation again at each level.
GameObject::Pose GameObject::WorldPose() const {
  if (!_parent) return {localPosition, localRotation};
  const Pose above = _parent->WorldPose();
  return {above.position + above.rotation.Rotate(localPosition * _parent->localScale),
          above.rotation * localRotation};
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->_gameObject = this;
  component->_order = world().NextComponentOrder();
  Component* raw = component.get();
  // These flags are only ever raised here: attaching another component does not reset them.
  _everHadUiRect = _everHadUiRect || dynamic_cast<const UiRect*>(raw);
  _everHadGroup = _everHadGroup || dynamic_cast<const Group*>(raw);
  _components.push_back(std::move(component));
  // The scene's list holds a plain pointer; the shared_ptr in _components keeps the component
  // alive.
  _scene->_components.push_back(raw);
  if (!_scene->_building) world().Dispatch([raw] { Lifecycle::Activate(*raw); });
}

// For example, "items" and 2 give "items[2]".
std::string Indexed(std::string_view field, size_t index) {
  return std::string(field).append("[").append(std::to_string(index)).append("]");
}

}  // namespace engine
