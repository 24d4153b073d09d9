#pragma once

#include <cstdint>
#include <optional>

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace furlong::race {

class Racer;

// A racer's sensor: after every frame it casts three rays from its object along its own axes,
// ahead, right and left, against the racers' sensors, and tells its racer which sides are
// blocked and how fast the racer ahead goes. It never reports the back.
class RacerDetector : public engine::Component {
 public:
  float detectionDistanceFront = 0;
  float detectionDistanceRight = 0;
  float detectionDistanceLeft = 0;
  // Drawn as a guide only; no backward ray is cast.
  float detectionDistanceBack = 0;
  // The layers the rays can hit.
  uint32_t opponentRacer = 0;
  std::optional<engine::RaycastHit> frontHit, rightHit, leftHit;

  void SetRacer(Racer& racer) { _racer = &racer; }
  Racer* racer() const { return _racer.get(); }
  // Speed of the racer the forward ray hit last; it keeps its value while the ray misses.
  float frontRacerSpeed() const { return _frontRacerSpeed; }

  // Sets the racer's speed to that of the racer ahead.
  void SetReducedSpeed();
  void SetSpeed(float speed);

 protected:
  void Start() override { _ownCollider = gameObject().GetComponent<engine::Collider>(); }
  void LateUpdate() override { CheckSurrounding(); }

 private:
  void CheckSurrounding();
  // The racer whose sensor the forward ray hit; none for anything else, such as a rail.
  Racer* RacerHit(const engine::RaycastHit& hit);

  engine::Ref<Racer> _racer;
  // The sensor's own box, which its rays pass over.
  engine::Ref<engine::Collider> _ownCollider;
  // The object the forward ray hit last, and its sensor, if it has one.
  engine::Ref<engine::GameObject> _aheadObject;
  engine::Ref<RacerDetector> _aheadDetector;
  float _frontRacerSpeed = 0;
  bool _frontWasBlocked = false;
};

}  // namespace furlong::race
