/*
 * Holds the movement settings, the state one step leaves for the next, and the components found at
 * Start. Move is meant to run once a frame, since it advances turning, lean and damping by the
 * frame time, and OnAnimatorMove reads the amounts it left. The state fields are public, so
 * abilities, which are handed the controller, can read and change them between steps.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/rigidbody.h"
#include "game/freeroam/character_ability.h"
#include "game/freeroam/character_fx.h"
#include "game/freeroam/grounder.h"
#include "game/freeroam/min_max.h"

namespace furlong::freeroam {

// Turns the per-frame move request into turning, body velocity, jumps, lean and animation.
class CharacterController : public engine::Component {
 public:
  // The model whose object Lean tilts; left empty, the character does not lean.
  engine::Ref<engine::Animator> m_Character;
  bool UseRootMotion = true;
  float m_WalkMovementSpeed = 2;
  MinMax m_RunMovementSpeed{2, 5};
  // A rate per radian of turn amount, so the turn slows as the character comes round.
  float m_MovingTurnSpeed = 360;
  float m_StationaryTurnSpeed = 180;
  // Set directly as upward speed, so the body's mass does not change the launch.
  float m_JumpPower = 12;
  float m_AirMovementSpeed = 5;
  float m_RunDampThreshold = 0.5f;
  float m_MoveSpeedMultiplier = 1;
  float m_AnimSpeedMultiplier = 1;
  float m_LeanAngle = 10;
  uint32_t ForwardMask = engine::kAllLayers;
  float ForwarCastHeight = 0.5f;
  float ForwarCastDistance = 0.6f;
  // Without one, Move sets the drag and stops.
  std::shared_ptr<Grounder> m_Grounder;
  float m_GravityMultiplier = 2;
  // Rewritten during jumps and falls; Start saves the configured value.
  float m_GroundCheckDistance = 0.2f;
  float m_GroundCheckDistanceOffset = 0.1f;
  uint32_t GroundMask = engine::kAllLayers;
  std::vector<std::shared_ptr<CharacterAbility>> m_Abilities;

  // Runtime state.
  bool m_IsGrounded = false;
  float m_TurnAmount = 0;
  float m_ForwardAmount = 0;
  float m_RunAmount = 0;
  float m_OrigGroundCheckDistance = 0;
  float m_OrigGroundCheckOffsetDistance = 0;
  // Degrees, above -180 and up to 180, positive to the right.
  float m_AngleDiff = 0;
  engine::Vec3 m_MoveDirection;
  bool m_Jumping = false;
  bool CanMoveForward = true;
  bool Interacting = false;
  bool Diving = false;
  bool buoyant = false;
  bool CanSwim = false;

  void Move(engine::Vec3 move, bool jump);
  // True when the obstacle ray along `direction` hits nothing.
  bool CanMove(engine::Vec3 direction) const;
  // The animation system's root motion for this frame.
  void OnAnimatorMove(engine::Vec3 deltaPosition);

  engine::Animator* animator() const { return m_Animator.get(); }
  engine::Rigidbody* body() const { return m_Rigidbody.get(); }
  engine::FootPlacement* footPlacement() const { return m_FootPlacement.get(); }
  CharacterFx* characterFx() const { return m_CharacterFx.get(); }

 protected:
  void Start() override;

 private:
  void HandleGroundedMovement(bool jump);
  void HandleAirborneMovement();
  void ApplyExtraTurnRotation(float dt);
  void UpdateAngleDiff();
  void Lean(engine::Vec3 localMove, float dt);
  void UpdateAnimator(float dt);
  void UpdateBody(float dt);

  // Not owned; null until Start, and Move does nothing till then.
  engine::GameObject* m_Transform = nullptr;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::Collider> m_Capsule;
  engine::Ref<engine::FootPlacement> m_FootPlacement;
  engine::Ref<CharacterFx> m_CharacterFx;
};

}  // namespace furlong::freeroam
