/*
 * Creates the objects of a scene and finds them by name, walking a list that keeps creation order.
 */
#include "engine/scene.h"

#include "engine/world.h"

namespace engine {

Scene::Scene(World& world, std::string name) : _world(world), _name(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& result = *object;
  _objects.push_back(std::move(object));
  if (parent) result.SetParent(parent);
  return result;
}

GameObject* Scene::Find(std::string_view name) const {
  // A slot can be empty, and destroyed objects can still be listed, so both are skipped.
  for (const auto& object : _objects)
    if (object && !object->destroyed() && object->name == name) return object.get();
  return nullptr;
}

}  // namespace engine
