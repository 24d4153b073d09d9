/*
 * Keeps a character afloat. Each Move looks for water below the check height, may start a dive
 * animation, then tests a swim point on the body to decide whether it is buoyant. That result goes
 * to the controller, drives the ripples and, when true, lets Float ease the body towards its
 * floating height.
 */
#include "game/freeroam/swiming.h"

#include "engine/world.h"
#include "game/freeroam/character_controller.h"

namespace furlong::freeroam {

using engine::Vec3;

namespace {

constexpr float kDiveSpeed = -5;
constexpr float kFade = 0.1f;
constexpr Vec3 kDown{0, -1, 0};

// World position of a bone below the character's object; the object's own when it has none.
Vec3 BonePosition(const engine::GameObject& character, const std::string& bone) {
  const engine::GameObject* found = character.FindChild(bone);
  return found ? found->WorldPosition() : character.WorldPosition();
}

}  // namespace

void Swiming::Init(CharacterController& controller) {
  controller.CanSwim = true;
}

void Swiming::Move(CharacterController& controller) {
  engine::GameObject& character = controller.gameObject();
  engine::Physics& physics = controller.world().physics();
  const Vec3 position = character.WorldPosition();
  const Vec3 rayStart = position + Vec3{0, m_GroundCheckDistance, 0};
  // Starts above the character's origin, so a surface up to m_GroundCheckDistance over it is still
  // found.
  const auto water = physics.Raycast(
      rayStart, kDown, m_GroundCheckDistance + m_GroundCheckDistanceOffset, WaterMask);
  bool buoyant = false;
  if (water) {
    const Vec3 swimPoint = OverideBoneToSwim ? position + BoneToSwimHeigthOveride
                                             : BonePosition(character, BoneToSwim);
    // Runs before controller.buoyant is rewritten below, so TryDive sees the value from before
    // this Move and does not dive a body that was already floating.
    TryDive(controller, rayStart, water->point);
    buoyant = physics
                  .Raycast(swimPoint + Vec3{0, m_BoneCheckDistance, 0}, kDown,
                           m_BoneCheckDistance + m_BoneDistanceOffset, WaterMask)
                  .has_value();
  }
  controller.buoyant = buoyant;
  if (CharacterFx* fx = controller.characterFx(); fx && fx->SwimParticle) {
    engine::ParticleSystem& ripples = *fx->SwimParticle;
    if (buoyant && water) ripples.gameObject().SetWorldPosition(water->point);
    if (buoyant && !ripples.isPlaying()) ripples.Play();
    if (!buoyant && ripples.isPlaying()) ripples.Stop();
    ripples.gameObject().SetActive(buoyant);
  }
  // Buoyant is only ever set when the first ray hit, so `water` holds a value here.
  if (buoyant) Float(controller, water->point.y);
}

void Swiming::TryDive(CharacterController& controller, Vec3 rayStart, Vec3 waterPoint) {
  const engine::Rigidbody* body = controller.body();
  engine::Animator* animator = controller.animator();
  // The fall must be faster than 5 downwards: a vertical speed of -6 can dive, -4 or exactly -5
  // cannot.
  if (!CanDive || controller.m_IsGrounded || controller.Diving || controller.buoyant || !body ||
      !animator || body->velocity.y >= kDiveSpeed)
    return;
  // No dive list, no dive.
  if (DiveAnimations.empty()) return;
  engine::Physics& physics = controller.world().physics();
  // Not normalised, because its length also limits the obstacle ray to the stretch between the
  // start point and the surface.
  const Vec3 down = waterPoint - rayStart;
  if (physics.Raycast(rayStart, down, down.Length(), DiveObstacleMask, nullptr,
                      engine::QueryTriggers::kIgnore))
    return;
  const int pick = controller.world().random().Range(0, static_cast<int>(DiveAnimations.size()));
  animator->CrossFade(DiveAnimations[static_cast<size_t>(pick)], kFade);
}

void Swiming::Float(CharacterController& controller, float waterHeight) {
  engine::GameObject& character = controller.gameObject();
  const Vec3 position = character.WorldPosition();
  const float neck = (BonePosition(character, NeckBone) - position).Length();
  // Puts the neck near the surface: with water at 10, a neck distance of 1.5 and an offset of 0.1,
  // the origin aims for 8.6.
  const float target = waterHeight - neck + m_BoneOffset;
  const float dt = static_cast<float>(controller.world().clock().deltaTime);
  // Clamped so that a long frame lands on the target instead of overshooting: a FloatSpeed of 4
  // over 0.5 seconds gives 2, used as 1.
  const float factor = engine::Clamp01(FloatSpeed * dt);
  character.SetWorldPosition(
      {position.x, engine::LerpFloat(position.y, target, factor), position.z});
  // The float owns the height: a speed kept from the fall would hold the body under it for good.
  if (engine::Rigidbody* body = controller.body(); body && !controller.Diving) body->velocity.y = 0;
}

}  // namespace furlong::freeroam
