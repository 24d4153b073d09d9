#include "engine/detail/placement_inputs.h"

#include <cstring>

#include "engine/object.h"

namespace engine::detail {
namespace {

// Bit for bit, so that a change of sign on a zero or a NaN counts as a change too.
template <class T>
bool Take(T& held, const T& now) {
  if (std::memcmp(&held, &now, sizeof(T)) == 0) return false;
  held = now;
  return true;
}

}  // namespace

bool PlacementInputs::Refresh(const Collider& collider) {
  bool changed = Take(_own.shape, collider.shape);
  changed |= Take(_own.center, collider.center);
  changed |= Take(_own.size, collider.size);
  changed |= Take(_own.radius, collider.radius);
  changed |= Take(_own.height, collider.height);
  uint8_t count = 0;
  for (const GameObject* object = &collider.gameObject(); object; object = object->parent()) {
    if (count == kHeldLinks) {
      _linkCount = kUnknown;
      return true;
    }
    Link& link = _links[count++];
    changed |= Take(link.position, object->localPosition);
    changed |= Take(link.rotation, object->localRotation);
    changed |= Take(link.scale, object->localScale);
  }
  changed |= Take(_linkCount, count);
  return changed;
}

}  // namespace engine::detail
