#include "game/race/racer_detector.h"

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
  const Ray ray{sensor.WorldPosition(), sensor.WorldRotation(),
                sensor.GetComponent<engine::Collider>()};
  frontHit = Cast(ray, {0, 0, 1}, detectionDistanceFront);
  Racer* ahead = frontHit ? RacerHit(*frontHit) : nullptr;
  own->FrontBlocked(ahead != nullptr);
  if (ahead) {
    // Logged as the blockage begins rather than on every frame of it.
    if (!_frontWasBlocked) engine::Log(frontHit->gameObject()->name + " hit front");
    _frontRacerSpeed = ahead->GetSpeed();
  }
  _frontWasBlocked = ahead != nullptr;
  rightHit = Cast(ray, {1, 0, 0}, detectionDistanceRight);
  own->RightBlocked(rightHit.has_value());
  leftHit = Cast(ray, {-1, 0, 0}, detectionDistanceLeft);
  own->LeftBlocked(leftHit.has_value());
}

std::optional<engine::RaycastHit> RacerDetector::Cast(const Ray& ray, engine::Vec3 localAxis,
                                                      float distance) const {
  return world().physics().Raycast(ray.origin, ray.rotation.Rotate(localAxis), distance,
                                   opponentRacer, ray.own);
}

Racer* RacerDetector::RacerHit(const engine::RaycastHit& hit) {
  const engine::GameObject* object = hit.gameObject();
  const auto* detector = object ? object->GetComponent<RacerDetector>() : nullptr;
  return detector ? detector->racer() : nullptr;
}

}  // namespace furlong::race
