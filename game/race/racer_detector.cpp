#include "game/race/racer_detector.h"

#include <array>
#include <utility>

#include "engine/log.h"
#include "engine/world.h"
#include "game/race/racer.h"

namespace furlong::race {

void RacerDetector::SetReducedSpeed() {
  if (Racer* own = _racer.get()) own->SetSpeed(_frontRacerSpeed);
}

void RacerDetector::SetSpeed(float speed) {
  if (Racer* own = _racer.get()) own->SetSpeed(speed);
}

// A forward hit on anything but a racer's sensor (the rails share the sensors' layers so that
// the side rays find them) counts as clear: there is no speed to follow.
void RacerDetector::CheckSurrounding() {
  Racer* own = _racer.get();
  if (!own) return;
  const engine::GameObject::Pose sensor = gameObject().WorldPose();
  const engine::Quat facing = sensor.rotation;
  const std::array<engine::Physics::Ray, 3> rays{{
      {facing.Rotate({0, 0, 1}), detectionDistanceFront},
      {facing.Rotate({1, 0, 0}), detectionDistanceRight},
      {facing.Rotate({-1, 0, 0}), detectionDistanceLeft},
  }};
  std::array<std::optional<engine::RaycastHit>, 3> hits;
  world().physics().RaycastFan(sensor.position, rays, opponentRacer, _ownCollider.get(), hits);
  frontHit = std::move(hits[0]);
  rightHit = std::move(hits[1]);
  leftHit = std::move(hits[2]);

  Racer* ahead = frontHit ? RacerHit(*frontHit) : nullptr;
  own->FrontBlocked(ahead != nullptr);
  if (ahead) {
    // Logged as the blockage begins rather than on every frame of it.
    if (!_frontWasBlocked) engine::Log(frontHit->gameObject()->name + " hit front");
    _frontRacerSpeed = ahead->GetSpeed();
  }
  _frontWasBlocked = ahead != nullptr;
  own->RightBlocked(rightHit.has_value());
  own->LeftBlocked(leftHit.has_value());
}

// The same few sensors come up ahead frame after frame, so the last one seen is remembered.
Racer* RacerDetector::RacerHit(const engine::RaycastHit& hit) {
  engine::GameObject* object = hit.gameObject();
  if (!object) return nullptr;
  if (_aheadObject.get() != object || !_aheadDetector) {
    _aheadObject = object;
    _aheadDetector = object->GetComponent<RacerDetector>();
  }
  const RacerDetector* detector = _aheadDetector.get();
  return detector ? detector->racer() : nullptr;
}

}  // namespace furlong::race
