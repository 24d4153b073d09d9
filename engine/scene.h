#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

// A set of objects loaded together. Owns its objects; creation order is traversal order.
class Scene {
 public:
  Scene(World& world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  World& world() const { return _world; }

  // Creates an object, under the parent when one is given.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // First object with that name, active or not.
  GameObject* Find(std::string_view name) const;

  const std::vector<std::shared_ptr<GameObject>>& objects() const { return _objects; }
  const std::vector<Component*>& components() const { return _components; }

 private:
  friend class World;
  friend class GameObject;
  friend class Component;
  friend class detail::Lifecycle;

  World& _world;
  std::string _name;
  std::vector<std::shared_ptr<GameObject>> _objects;
  std::vector<Component*> _components;
  // The live components that have one callback, in _components order. Each change bumps the
  // version, so that a pass that is reading the list finds its place again.
  struct CallbackList {
    std::vector<Component*> live;
    uint64_t version = 0;
  };
  // By detail::Callback.
  std::array<CallbackList, detail::kCallbackCount> _callbackLists;
  bool _building = false;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
