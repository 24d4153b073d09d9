#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class World;
class Scene;
class GameObject;
class Collider;

namespace detail {
class Lifecycle;
// The callbacks that the world calls pass by pass, each from its own list of components.
enum Callback : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kFocus, kCallbackCount };
}  // namespace detail

using RoutineId = uint64_t;

// Behaviour attached to a scene object. The world calls the callbacks in this order:
// Awake (object first active) -> OnEnable -> Start (before its first frame) -> FixedUpdate /
// Update / LateUpdate every frame -> OnDisable -> OnDestroy.
// The default FixedUpdate, Update, LateUpdate and OnApplicationFocus tell the world that the
// component has no such callback, and it is not called for it again; so an override never calls
// them.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  World& world() const;
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return _live; }

  // Runs the routine at once up to its first wait; the component resumes it every frame.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  size_t RunningRoutines() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() { Lacks(detail::kUpdate); }
  virtual void LateUpdate() { Lacks(detail::kLateUpdate); }
  virtual void FixedUpdate() { Lacks(detail::kFixedUpdate); }
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationFocus(bool) { Lacks(detail::kFocus); }
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class detail::Lifecycle;

  struct RunningRoutine {
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };
  void AdvanceRoutines(bool endOfFramePhase);
  void Lacks(detail::Callback callback) { _lacking |= static_cast<uint8_t>(1u << callback); }

  GameObject* _gameObject = nullptr;
  // One bit per detail::Callback that the component turned out not to have.
  uint8_t _lacking = 0;
  // Rises with each component attached (or moved to the persistent scene): the scene's order.
  uint64_t _order = 0;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;
  bool _started = false;
  bool _destroyed = false;
  bool _advancing = false;
  bool _listedAsRoutineOwner = false;
  RoutineId _nextRoutineId = 1;
  std::vector<RunningRoutine> _routines;
  std::vector<RunningRoutine> _startedWhileAdvancing;
};

// A named scene object with a transform, a place in the hierarchy and components.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1, 1, 1};

  Scene& scene() const { return *_scene; }
  World& world() const;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool destroyed() const { return _destroyed; }

  GameObject* parent() const { return _parent; }
  const std::vector<GameObject*>& children() const { return _children; }
  // Keeps the local pose, so the object moves with its new parent. A parent in another scene
  // takes the object and its children into that scene.
  void SetParent(GameObject* parent);
  // Keeps the world pose instead, as reparenting in place does.
  void SetParentKeepingWorldPose(GameObject* parent);
  // Makes the object a root of `scene`, keeping its world pose; its children go with it.
  void SetRootOf(Scene& scene);
  // Position among the parent's children; 0 for a root object.
  size_t SiblingIndex() const;
  // Moves the object to that position among its parent's children, or last when it is past
  // the end; a root object keeps its place.
  void SetSiblingIndex(size_t index);
  // First descendant with that name, depth first.
  GameObject* FindChild(std::string_view childName) const;
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  void SetWorldPosition(Vec3 position);
  void SetWorldRotation(Quat rotation);
  void SetWorldPose(Vec3 position, Quat rotation);
  Vec3 Forward() const { return WorldRotation().Rotate({0, 0, 1}); }
  Vec3 Right() const { return WorldRotation().Rotate({1, 0, 0}); }
  Vec3 Up() const { return WorldRotation().Rotate({0, 1, 0}); }
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  // WorldPosition and WorldRotation together, in one walk up the hierarchy.
  Pose WorldPose() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren() const {
    if (auto* own = GetComponent<T>()) return own;
    for (const auto* child : _children)
      if (auto* match = child->GetComponentInChildren<T>()) return match;
    return nullptr;
  }

  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }
  // False while no UiRect, or no Group, was ever attached: the pointer's hit tests pass over the
  // many objects of the 3D world without looking through their components.
  bool everHadUiRect() const { return _everHadUiRect; }
  bool everHadGroup() const { return _everHadGroup; }

 private:
  friend class Scene;
  friend class World;
  friend class detail::Lifecycle;

  void Attach(std::shared_ptr<Component> component);
  void RefreshActiveInHierarchy();

  Scene* _scene;
  GameObject* _parent = nullptr;
  std::vector<GameObject*> _children;
  std::vector<std::shared_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyed = false;
  bool _everHadUiRect = false;
  bool _everHadGroup = false;
};

// Name of element `index` of a list field, as scripts and tests find it: "field[index]", from 0.
std::string Indexed(std::string_view field, size_t index);

}  // namespace engine
