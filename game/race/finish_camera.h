#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/race/racer.h"

namespace furlong::race {

// A finish camera that follows the player past the line: it stands outside the track beside
// the player's horse, far enough back to hold the horses running near it, and looks at the
// middle of that group. It moves only while its object is shown.
class FinishCamera : public engine::Component {
 public:
  // Along the track from the player, in world units: horses within this reach are framed.
  static constexpr float kReach = 0.5f;
  static constexpr float kNearest = 0.28f;
  static constexpr float kHeight = 0.07f;
  // Half the angle the framed horses may spread over, seen from the camera; narrower than any
  // view the game is drawn with.
  static constexpr float kHalfSpreadDegrees = 28;

  engine::Ref<Racer> player;
  std::vector<engine::Ref<Racer>> field;

  // Where the camera wants to be and what it looks at, for the player and field as they stand.
  struct Shot {
    engine::Vec3 position;
    engine::Vec3 target;
  };
  Shot Frame() const;

 protected:
  void OnEnable() override { _placed = false; }
  void LateUpdate() override;

 private:
  engine::Vec3 _position;
  bool _placed = false;
};

}  // namespace furlong::race
