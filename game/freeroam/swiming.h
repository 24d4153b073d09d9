#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/freeroam/character_ability.h"

namespace furlong::freeroam {

// Finds water under the character, floats it at the surface, and may start a dive when it
// falls in fast.
class Swiming : public CharacterAbility {
 public:
  std::string BoneToSwim = "Spine";
  // The neck bone whose height decides how deep the character floats.
  std::string NeckBone = "Neck";
  bool OverideBoneToSwim = false;
  engine::Vec3 BoneToSwimHeigthOveride;
  float FloatSpeed = 15;
  float m_BoneCheckDistance = 0.5f;
  float m_BoneDistanceOffset = 0.5f;
  float m_BoneOffset = 0.5f;
  float m_GroundCheckDistance = 0.5f;
  float m_GroundCheckDistanceOffset = 0.5f;
  uint32_t WaterMask = 0;
  bool CanDive = false;
  std::vector<std::string> DiveAnimations;
  uint32_t DiveObstacleMask = 0;
  bool Debuging = false;

  void Init(CharacterController& controller) override;
  void Move(CharacterController& controller) override;

 private:
  void TryDive(CharacterController& controller, engine::Vec3 rayStart, engine::Vec3 waterPoint);
  void Float(CharacterController& controller, float waterHeight);
};

}  // namespace furlong::freeroam
