#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/services/type_name.h"

namespace furlong::services {

// A scene singleton: T derives from Singleton<T>. Instance() is the cached component while it
// exists, else the one in the loaded scenes, else a new one on its own object that lives for
// the whole run. While the world shuts down it refuses, so nothing is created on the way out.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance();

 private:
  static std::vector<T*> FindAll(const engine::World& world);

  static inline thread_local engine::Ref<T> _instance;
  static inline std::mutex _lock;
};

template <class T>
T* Singleton<T>::Instance() {
  const std::string name = ShortTypeName(typeid(T));
  engine::World* world = engine::World::Current();
  if (!world || world->shuttingDown()) {
    engine::Log("[Singleton] Instance '" + name +
                "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  const std::lock_guard guard(_lock);
  if (T* cached = _instance.get()) return cached;
  const std::vector<T*> found = FindAll(*world);
  if (found.size() > 1) {
    _instance = found.front();
    engine::LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopenning the scene might fix it.");
    return _instance.get();
  }
  if (found.size() == 1) {
    _instance = found.front();
    engine::Log("[Singleton] Using instance already created: " + found.front()->gameObject().name);
    return _instance.get();
  }
  engine::GameObject& object = world->CreateObject("~" + name);
  _instance = &object.AddComponent<T>();
  world->DontDestroyOnLoad(object);
  engine::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" + object.name +
              "' was created with DontDestroyOnLoad.");
  return _instance.get();
}

template <class T>
std::vector<T*> Singleton<T>::FindAll(const engine::World& world) {
  std::vector<T*> found;
  world.ForEachObject([&found](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (T* component = object.GetComponent<T>()) found.push_back(component);
  });
  return found;
}

}  // namespace furlong::services
