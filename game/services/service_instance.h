#pragma once

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/world.h"

namespace furlong::services {

// Called from Awake: the first service created keeps the slot and its object lives for the
// whole run. A later copy stays inert. Returns whether the candidate won.
template <class Service>
bool ClaimServiceInstance(engine::FirstInstance<Service>& slot, Service& candidate) {
  if (!slot.Claim(&candidate)) return false;
  candidate.world().DontDestroyOnLoad(candidate.gameObject());
  return true;
}

// Called from Start: a losing copy (a scene loaded again brings one) removes its own object.
// Not from Awake, because an object must not be torn down while it is still being created.
template <class Service>
void RemoveLosingCopy(const engine::FirstInstance<Service>& slot, Service& candidate) {
  if (slot.Get() != &candidate) candidate.world().Destroy(candidate.gameObject());
}

}  // namespace furlong::services
