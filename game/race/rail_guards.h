#pragma once

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace furlong::race {

// The two rails as one racer's sensor meets them: a box at each rail riding along on the
// racer's cart, where the side rays find it. A rail box is in the physics world only while the
// horse is within reach of it, so the rest of the time no ray and no trigger check looks at it.
// It sits on the cart, ahead of the racer, so it is placed before the sensor looks.
class RailGuards : public engine::Component {
 public:
  // The racer object that moves sideways across the cart.
  engine::Ref<engine::GameObject> horse;
  engine::Ref<engine::Collider> inside, outside;
  // From the cart's centre line to each rail.
  float railOffset = 0;
  // How near the horse's centre comes to a rail before that rail is needed.
  float reach = 0;

 protected:
  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace furlong::race
