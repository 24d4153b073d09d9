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
  const engine::GameObject& sensor = gameObject();
  const engine::Quat facing = sensor.WorldRotation();
  const std::array<engine::Physics::Ray, 3> rays{{
      {facing.Rotate({0, 0, 1}), detectionDistanceFront},
      {facing.Rotate({1, 0, 0}), detectionDistanceRight},
      {facing.Rotate({-1, 0, 0}), detectionDistanceLeft},
  }};
  std::array<std::optional<engine::RaycastHit>, 3> hits;
  world().physics().RaycastFan(sensor.WorldPosition(), rays, opponentRacer, _ownCollider.get(),
                               hits);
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

Racer* RacerDetector::RacerHit(const engine::RaycastHit& hit) {
  const engine::GameObject* object = hit.gameObject();
  const auto* detector = object ? object->GetComponent<RacerDetector>() : nullptr;
  return detector ? detector->racer() : nullptr;
}

}  // namespace furlong::race
