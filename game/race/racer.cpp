#include "game/race/racer.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/race/ai_decision.h"
#include "game/race/racer_detector.h"

namespace furlong::race {
namespace {

// Stat scaling from horse skills to racer units.
constexpr float kMaxSpeedBase = 40;
constexpr float kAccelerationScale = 0.08f;
constexpr float kMaxStaminaBase = 20;
constexpr float kSprintForceScale = 3;

constexpr float kStartingStaminaShare = 0.25f;
// Sprinting adds speed only above this much stamina.
constexpr float kSprintStaminaFloor = 2;
// Braking applies up to this far above the top speed.
constexpr float kBrakingMargin = 1;
constexpr float kLongestDecisionWait = 8;
// By Racer::Parameter.
constexpr const char* kAnimationNames[] = {"running", "sprinting", "moveLeft", "moveRight"};

}  // namespace

void Racer::SetHorseStats(const roster::HorseData& horse) {
  maxSpeed = horse.maxSpeed + kMaxSpeedBase;
  acceleration = horse.acceleration * kAccelerationScale;
  maxStamina = horse.maxStamina + kMaxStaminaBase;
  sprintForce = horse.sprintForce * kSprintForceScale;
  jumpForce = horse.jumpForce;
}

void Racer::Start() {
  Initialize();
}

// Uses the scene's maxStamina: the horse's stats arrive later, with the race set-up. A
// computer-controlled racer starts at nine tenths of its own maximum starting speed.
void Racer::Initialize() {
  _stamina = maxStamina * kStartingStaminaShare;
  if (is_AI) _startupSpeed = maxStartingSpeed / 10 * 9;
}

void Racer::StartRace() {
  _raceStarted = true;
  _speed = _startupSpeed;
  SetAnimation(kRunning, true);
  if (is_AI) StartRoutine(AiMakeDecision());
}

void Racer::FixedUpdate() {
  if (!_raceStarted) return;
  const auto dt = static_cast<float>(engine::Clock::kFixedDeltaTime);
  CalculateAcceleration(dt);
  CalculateMovement(dt);
}

void Racer::CalculateAcceleration(float dt) {
  if (_speed < maxSpeed && !_slowDown) {
    _speed += acceleration * dt;
  } else if (_speed <= maxSpeed + kBrakingMargin && _slowDown && !_backBlocked) {
    _speed -= breakingForce * dt;
    if (_speed < _startupSpeed) _speed = _startupSpeed;
  }
  if (_frontBlocked) _speed = FrontRacerSpeed();

  if (_isSprinting && _stamina > 0) {
    if (_stamina > kSprintStaminaFloor && _frontBlocked) {
      // Running up behind another horse ends the sprint; the player has to press again.
      _isSprinting = false;
      _speed = FrontRacerSpeed();
      engine::Log("blocked");
    } else if (_stamina > kSprintStaminaFloor) {
      SetCartSpeed(sprintForce + _speed);
      if (!is_AI) ShowTrail(true);
      SetAnimation(kSprinting, true);
    }
    ConsumeStatmina(dt);
    return;
  }
  RecoverStamina(dt);
  if (_frontBlocked) _speed = FrontRacerSpeed();
  SetCartSpeed(_speed);
  if (!is_AI) ShowTrail(false);
  SetAnimation(kSprinting, false);
}

// Left and right held together move right and then left in one step.
void Racer::CalculateMovement(float dt) {
  const float step = dt * strafeSpeed;
  if (_moveRight) {
    if (!_rightBlocked) ShiftMesh(step);
    if (!is_AI) ShowOnly(rightCam);
    SetAnimation(kMoveLeft, false);
    SetAnimation(kMoveRight, true);
  }
  if (_moveLeft) {
    if (!_leftBlocked) ShiftMesh(-step);
    if (!is_AI) ShowOnly(leftCam);
    SetAnimation(kMoveLeft, true);
    SetAnimation(kMoveRight, false);
  }
  if (!_moveRight && !_moveLeft) {
    if (!is_AI) ShowOnly(frontCam);
    SetAnimation(kMoveLeft, false);
    SetAnimation(kMoveRight, false);
  }
  if (_lookBack && !is_AI) ShowOnly(backCam);
}

void Racer::ConsumeStatmina(float dt) {
  const float left = _stamina - staminaConsumptionRate * dt;
  _stamina = left > 0 ? left : 0;
}

void Racer::RecoverStamina(float dt) {
  _stamina += staminaRecoveryRate * dt;
  if (_stamina > maxStamina) _stamina = maxStamina;
}

// Runs until the scene is left, the finish included: racers keep deciding while they crawl.
engine::Routine Racer::AiMakeDecision() {
  while (true) {
    co_await engine::WaitSeconds(world().random().Range(0.0f, kLongestDecisionWait));
    const AiMoves moves = DecideMoves({.front = _frontBlocked,
                                       .left = _leftBlocked,
                                       .right = _rightBlocked,
                                       .back = _backBlocked});
    _slowDown = moves.slowDown;
    _moveLeft = moves.moveLeft;
    _moveRight = moves.moveRight;
    // Opponents hold back from sprinting until the player's first race is done.
    if (progress::IsSet(world().prefs(), progress::kFirstPlay))
      _isSprinting = world().random().Range(0, 2) == 1;
  }
}

void Racer::DeactivateCamera() {
  for (const auto* camera : {&frontCam, &backCam, &leftCam, &rightCam}) SetShown(*camera, false);
}

void Racer::SetPath(engine::Path& path) {
  if (racerDollyCart) racerDollyCart->path = &path;
}

float Racer::FrontRacerSpeed() const {
  return racerDetector ? racerDetector->frontRacerSpeed() : _speed;
}

void Racer::SetCartSpeed(float speed) {
  if (racerDollyCart) racerDollyCart->speed = speed / speedMultiplier;
}

// Every step sets every parameter; only changes reach the animators.
void Racer::SetAnimation(Parameter parameter, bool value) {
  if (_animation[parameter] == value) return;
  _animation[parameter] = value;
  for (const auto* animator : {&horseAnimator, &jockeyAnimator})
    if (*animator) (*animator)->SetBool(kAnimationNames[parameter], value);
}

void Racer::ShowTrail(bool shown) {
  SetShown(speedTrail, shown);
}

// Along the racer object's right direction, in world space, whatever the mesh's parent.
void Racer::ShiftMesh(float distance) {
  engine::GameObject* mesh = racerMesh.get();
  if (!mesh) return;
  const engine::Vec3 world = gameObject().WorldRotation().Rotate({distance, 0, 0});
  const engine::GameObject* parent = mesh->parent();
  if (!parent) {
    mesh->localPosition = mesh->localPosition + world;
    return;
  }
  const engine::Vec3 local = Inverse(parent->WorldRotation()).Rotate(world);
  const engine::Vec3 scale = parent->localScale;
  mesh->localPosition =
      mesh->localPosition + engine::Vec3{local.x / scale.x, local.y / scale.y, local.z / scale.z};
}

void Racer::ShowOnly(const engine::Ref<engine::GameObject>& shown) {
  for (const auto* camera : {&frontCam, &leftCam, &rightCam, &backCam})
    SetShown(*camera, camera->get() == shown.get());
}

}  // namespace furlong::race
