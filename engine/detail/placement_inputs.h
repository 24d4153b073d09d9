#pragma once

#include <array>
#include <cstdint>

#include "engine/math.h"
#include "engine/physics.h"

namespace engine::detail {

// Everything a collider's placement is worked out from: its own fields, and the local pose and
// scale of its object and of each object above it. A placement is a plain function of these,
// so while they hold bit for bit the last placement still stands.
class PlacementInputs {
 public:
  // Takes the collider's inputs as they are now; true when they differ from the ones held,
  // or could not all be held (the first time, or a hierarchy deeper than kHeldLinks).
  bool Refresh(const Collider& collider);

 private:
  static constexpr uint8_t kHeldLinks = 4;
  static constexpr uint8_t kUnknown = kHeldLinks + 1;
  struct Link {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  struct Own {
    ColliderShape shape;
    Vec3 center, size;
    float radius, height;
  };

  static_assert(sizeof(Vec3) == 3 * sizeof(float) && sizeof(Quat) == 4 * sizeof(float),
                "compared byte for byte");

  Own _own{};
  std::array<Link, kHeldLinks> _links{};
  uint8_t _linkCount = kUnknown;
};

}  // namespace engine::detail
