/*
 * Carries out one movement step a frame: a world-space move and a jump request become turning,
 * ground state, lean, animator parameters and body velocity. Move works in a fixed order, because
 * the grounded flag and the forward and turn amounts it computes feed the helpers after it.
 * Interacting and Diving are read back from the animator near its end, so they gate the next Move.
 * Horizontal velocity is set separately in OnAnimatorMove, which the animator calls and which uses
 * the amounts the latest Move left.
 */
#include "game/freeroam/character_controller.h"

#include <cmath>

#include "engine/log.h"
#include "engine/world.h"

namespace furlong::freeroam {

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kDivingDrag = 5.5f;
constexpr float kFade = 0.1f;
constexpr float kDampTime = 0.1f;
constexpr float kLeanRate = 5;
constexpr float kRunThreshold = 0.75f;
constexpr float kWalkRun = 3;
constexpr float kLandThreshold = 0.1f;
constexpr float kRisingCheck = 0.01f;
constexpr float kFootWeightRate = 2;

float Heading(Vec3 v) {
  return std::atan2(v.x, v.z) * engine::kRadToDeg;
}

}  // namespace

void CharacterController::Start() {
  m_Transform = &gameObject();
  m_Animator = gameObject().GetComponentInChildren<engine::Animator>();
  m_Rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  m_Capsule = gameObject().GetComponent<engine::Collider>();
  m_FootPlacement = gameObject().GetComponentInChildren<engine::FootPlacement>();
  m_CharacterFx = gameObject().GetComponentInChildren<CharacterFx>();
  if (m_Rigidbody) {
    m_Rigidbody->useGravity = true;
    m_Rigidbody->freezeRotation = true;
  }
  if (m_Animator)
    m_Animator->onAnimatorMove = [this](Vec3 deltaPosition) { OnAnimatorMove(deltaPosition); };
  // Jumping zeroes the probe distances and rising shrinks them, so the configured values are kept
  // here for the fall; later edits to the two fields are overwritten by these.
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
  m_OrigGroundCheckOffsetDistance = m_GroundCheckDistanceOffset;
  for (const auto& ability : m_Abilities) ability->Init(*this);
  if (!m_Grounder) engine::LogError("There is No Grounder Assign To this Object");
}

void CharacterController::Move(Vec3 move, bool jump) {
  if (!m_Transform) return;
  const float dt = static_cast<float>(world().clock().deltaTime);
  if (m_Rigidbody) m_Rigidbody->drag = Diving ? kDivingDrag : 0;
  if (!m_Grounder) return;
  if (Interacting) move = {};
  m_MoveDirection = move.Length() == 0 ? m_Transform->Forward() : move;
  if (move.Length() > 1) move = engine::Normalized(move);
  const Vec3 localMove = engine::Inverse(m_Transform->WorldRotation()).Rotate(move);
  m_IsGrounded = m_Grounder->Grounded(*m_Transform, m_GroundCheckDistance,
                                      m_GroundCheckDistanceOffset, GroundMask, *this);
  if (m_IsGrounded)
    HandleGroundedMovement(jump);
  else
    HandleAirborneMovement();
  // The ray follows the facing, not the move, so an obstacle ahead stops forward motion while the
  // turn amount below still lets the character come round.
  CanMoveForward = CanMove(m_Transform->Forward());
  m_ForwardAmount = CanMoveForward ? localMove.z : 0;
  m_RunAmount = engine::Clamp01(m_ForwardAmount) * 100;
  m_TurnAmount = std::atan2(localMove.x, localMove.z);
  ApplyExtraTurnRotation(dt);
  UpdateAngleDiff();
  if (m_IsGrounded) Lean(localMove, dt);
  UpdateAnimator(dt);
  for (const auto& ability : m_Abilities) ability->Move(*this);
  if (CanSwim) {
    if (m_Rigidbody) m_Rigidbody->useGravity = !buoyant;
    if (m_FootPlacement) m_FootPlacement->SetEnabled(!buoyant);
    if (buoyant) m_GroundCheckDistanceOffset = 0;
  }
  UpdateBody(dt);
  const Quat rotation = m_Transform->WorldRotation();
  // Dropping x and z leaves yaw alone, so tilt that an ability adds to the root does not last;
  // Lean works on the model's object instead.
  m_Transform->SetWorldRotation(engine::NormalizedQuat({0, rotation.y, 0, rotation.w}));
}

bool CharacterController::CanMove(Vec3 direction) const {
  const Vec3 origin = m_Transform->WorldPosition() + Vec3{0, ForwarCastHeight, 0};
  return !world().physics().Raycast(origin, direction, ForwarCastDistance, ForwardMask, nullptr,
                                    engine::QueryTriggers::kIgnore);
}

void CharacterController::HandleGroundedMovement(bool jump) {
  if (!jump || !m_IsGrounded) return;
  if (m_Animator) {
    m_Animator->CrossFade("Jump", kFade);
    m_Animator->applyRootMotion = false;
  }
  m_GroundCheckDistance = 0;
  m_GroundCheckDistanceOffset = 0;
  if (m_Rigidbody) {
    m_Rigidbody->freezePositionY = false;
    m_Rigidbody->velocity.y = m_JumpPower;
  }
  // UpdateBody runs later in the same Move and would freeze the height again if this stayed true,
  // cancelling the jump.
  m_IsGrounded = false;
}

void CharacterController::HandleAirborneMovement() {
  if (buoyant || m_IsGrounded || !m_Rigidbody) return;
  // The extra gravity acts over this frame's time, whatever number of frames a physics step
  // spans, so the jump height does not depend on the frame rate.
  const float dt = static_cast<float>(world().clock().deltaTime);
  // Normal gravity already counts once, so just the excess is added: a multiplier of 2 adds one
  // more gravity and 1 adds nothing.
  m_Rigidbody->AddImpulse(engine::Rigidbody::kGravity * ((m_GravityMultiplier - 1) * dt));
  // The full probe comes back once the character falls; while it rises, a short one keeps the
  // nearby floor from counting as a landing.
  if (m_Rigidbody->velocity.y < 0) {
    m_GroundCheckDistance = m_OrigGroundCheckDistance;
    m_GroundCheckDistanceOffset = m_OrigGroundCheckOffsetDistance;
  } else {
    m_GroundCheckDistance = kRisingCheck;
    m_GroundCheckDistanceOffset = kRisingCheck;
  }
}

// Turns by the turn amount in radians times a rate in degrees per second: the character's own
// scale of how quickly it comes round.
void CharacterController::ApplyExtraTurnRotation(float dt) {
  // A stationary character asked to go right has a turn amount of 1.57, so at 180 and a frame of
  // 0.02 s it turns about 5.7 degrees.
  const float rate =
      engine::LerpFloat(m_StationaryTurnSpeed, m_MovingTurnSpeed, engine::Clamp01(m_ForwardAmount));
  const float degrees = m_TurnAmount * rate * dt;
  m_Transform->SetWorldRotation(Quat::AxisAngle({0, 1, 0}, degrees * engine::kDegToRad) *
                                m_Transform->WorldRotation());
}

void CharacterController::UpdateAngleDiff() {
  // Wrapping and then folding gives the short way round: move heading -170 and facing 170 differ
  // by -340, which wraps to 20, while 0 against 90 wraps to 270 and becomes -90.
  const float diff =
      engine::WrapDegrees360(Heading(m_MoveDirection) - Heading(m_Transform->Forward()));
  m_AngleDiff = diff > 180 ? diff - 360 : diff;
}

void CharacterController::Lean(Vec3 localMove, float dt) {
  engine::Animator* model = m_Character.get();
  if (!model) return;
  // m_RunAmount is 0 when the way is blocked or the move goes backward, so the model pitches only
  // for forward motion; roll follows the sideways part, with right giving a negative angle.
  const float pitch = localMove.z * m_LeanAngle * engine::Clamp01(m_RunAmount);
  const float roll = -localMove.x * m_LeanAngle;
  engine::GameObject& object = model->gameObject();
  object.localRotation =
      engine::Slerp(object.localRotation, Quat::Euler(pitch, 0, roll), dt * kLeanRate);
}

void CharacterController::UpdateAnimator(float dt) {
  engine::Animator* animator = m_Animator.get();
  if (!animator) return;
  m_Jumping = animator->GetBool("Jumping");
  Interacting = animator->GetBool("Interacting");
  Diving = animator->GetBool("Diving");
  animator->SetFloat("Walk", m_ForwardAmount);
  animator->SetFloat("Turn", m_TurnAmount, kDampTime, dt);
  // Run gets 75 to 100 above the threshold and a fixed 3 otherwise, so a forward amount of 0.8
  // gives 80 and 0.5 gives 3.
  animator->SetFloat("Run", m_ForwardAmount > kRunThreshold ? m_RunAmount : kWalkRun,
                     m_RunDampThreshold, dt);
  animator->SetBool("OnGround", m_IsGrounded);
  animator->SetBool("CanMove", CanMoveForward);
  animator->SetFloat("JumpHeight", m_IsGrounded || !m_Rigidbody ? 0 : m_Rigidbody->velocity.y,
                     kDampTime, dt);
  animator->SetFloat("JumpForward", m_ForwardAmount, kDampTime, dt);
  // The Jumping flag still set on the ground marks a landing; the state checks keep the fade from
  // restarting each frame.
  if (m_Jumping && m_IsGrounded) {
    if (m_ForwardAmount <= kLandThreshold && animator->currentState() != "Land")
      animator->CrossFade("Land", kFade);
    else if (m_ForwardAmount > kLandThreshold && animator->currentState() != "RunLand")
      animator->CrossFade("RunLand", kFade);
  }
  animator->SetFloat("AngleDeltaRad", m_AngleDiff * engine::kDegToRad);
  animator->SetBool("Swim", buoyant);
}

void CharacterController::UpdateBody(float dt) {
  if (m_FootPlacement)
    m_FootPlacement->weight = engine::MoveTowards(m_FootPlacement->weight,
                                                  m_IsGrounded ? 1.0f : 0.5f, kFootWeightRate * dt);
  if (m_Rigidbody) m_Rigidbody->freezePositionY = m_IsGrounded;
}

void CharacterController::OnAnimatorMove(Vec3 deltaPosition) {
  if (!m_Rigidbody || !m_Transform) return;
  const float dt = static_cast<float>(world().clock().deltaTime);
  Vec3 velocity;
  // Off the ground the speed comes from the forward amount, not from root motion. This branch also
  // catches a zero frame time before the division below; a diving character skips it.
  if ((!m_IsGrounded || m_Jumping || dt <= 0) && !Diving) {
    velocity = m_Transform->Forward() * (m_AirMovementSpeed * m_ForwardAmount);
  } else if (dt <= 0) {
    // A diving character in a frame without time keeps its velocity.
    return;
  } else if (UseRootMotion) {
    velocity = deltaPosition * (m_MoveSpeedMultiplier / dt);
  } else {
    const float speed = m_ForwardAmount < kRunThreshold
                            ? m_WalkMovementSpeed
                            : engine::LerpFloat(m_RunMovementSpeed.Min, m_RunMovementSpeed.Max,
                                                engine::Clamp01(m_RunAmount));
    velocity = m_Transform->Forward() * (m_ForwardAmount * speed);
  }
  // The vertical part stays with the body, so gravity and the jump's launch speed survive.
  m_Rigidbody->velocity = {velocity.x, m_Rigidbody->velocity.y, velocity.z};
}

}  // namespace furlong::freeroam
