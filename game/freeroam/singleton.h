#pragma once

#include "engine/instance.h"

namespace furlong::freeroam {

// The free-roam managers' instance: the first one created registers itself; without one the
// loaded scenes are searched, and what is found is kept.
template <class T>
class Singleton {
 public:
  void Register(T& candidate) { _registered.Claim(&candidate); }
  T* Get() {
    if (T* registered = _registered.Get()) return registered;
    T* found = _lookup.Get();
    if (found) _registered.Claim(found);
    return found;
  }

 private:
  engine::FirstInstance<T> _registered;
  engine::InstanceLookup<T> _lookup;
};

}  // namespace furlong::freeroam
