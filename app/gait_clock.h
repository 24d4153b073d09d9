#pragma once

#include <memory>
#include <unordered_map>

#include "app/horse_rig.h"
#include "engine/object.h"

namespace app {

// Keeps each drawn horse's stride going: its speed comes from how far it moved over the game
// time since it was last seen, its gait from that speed, and its stride advances with the
// gait's frequency, so legs never jump when the speed changes. A standing horse's small moves
// step eight times a second.
class GaitClock {
 public:
  // The horse's pose at that game time. metresPerUnit turns its world movement into metres.
  HorsePose Advance(const engine::GameObject& horse, engine::Vec3 position, double time,
                    float metresPerUnit);
  // Drops horses not seen since that time.
  void ForgetBefore(double time);

 private:
  struct Track {
    std::weak_ptr<const engine::Object> horse;
    engine::Vec3 position;
    double time = 0;
    float speed = 0;  // metres a second, smoothed
    float phase = 0;
    float clockOffset = 0;
  };
  std::unordered_map<const engine::GameObject*, Track> _tracks;
};

}  // namespace app
