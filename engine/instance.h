#pragma once

#include "engine/ref.h"
#include "engine/world.h"

namespace engine {

// "The cached instance while it still exists, else the first one found in the loaded scenes,
// which is then cached."
template <class T>
class InstanceLookup {
 public:
  T* Get() {
    if (T* cached = _cached.get()) return cached;
    World* world = World::Current();
    T* found = world ? world->FindObjectOfType<T>() : nullptr;
    _cached = found;
    return found;
  }

 private:
  Ref<T> _cached;
};

// A singleton slot that the first live instance keeps; later instances lose the claim.
template <class T>
class FirstInstance {
 public:
  bool Claim(T* candidate) {
    if (T* current = _instance.get(); current && current != candidate) return false;
    _instance = candidate;
    return true;
  }
  T* Get() const { return _instance.get(); }

 private:
  Ref<T> _instance;
};

}  // namespace engine
