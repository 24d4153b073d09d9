#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace furlong::freeroam {

// Pulls its object smoothly onto a target's pose with offsets, ever faster over the first
// second of pulling.
class LerpObjectSimple : public engine::Component {
 public:
  bool MakeChild = false;
  engine::Ref<engine::GameObject> target;
  engine::Vec3 PositionOffset;
  // Degrees: pitch, yaw, roll.
  engine::Vec3 RotationOffset;

  bool LerpPosition = false;
  float PositionLerpTimer = 0;
  float speed = 0;
  engine::Ref<engine::GameObject> currentParent;

  // Starts or stops pulling; with MakeChild, stopping puts the object back under the parent
  // it had when pulling started.
  void StartLerp(bool value);

 protected:
  void Start() override { StartLerp(true); }
  void OnEnable() override { LerpPosition = true; }
  void OnDisable() override { LerpPosition = false; }
  void FixedUpdate() override;
};

}  // namespace furlong::freeroam
