#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/horse_rig.h"
#include "app/mesh_library.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace app {

// What the stable hand's whole body is doing, from the animator's state.
enum class HandAction { Walk, Jump, Land, Swim, Dive };

// The action an animator state shows, swimming while the "Swim" parameter says so unless a dive
// plays; the walk for a state the rig does not know.
HandAction HandActionOf(std::string_view state, bool swimming);
// How far a bone posed by a clip swings its limb forward from hanging straight down, in
// radians: the clips turn the limb bones about their X axis, a positive turn swinging back.
float ForwardSwing(engine::Quat boneRotation);

// The limbs' swings as the clips pose them, and the action.
struct HandPose {
  HandAction action = HandAction::Walk;
  float leftLeg = 0, rightLeg = 0, leftArm = 0, rightArm = 0;
};

// The stable hand in one pose, in its own space: metres, +Z forward, +Y up, its feet's ground
// at Y = 0.
struct PosedHand {
  std::vector<PlacedPart> parts;
  std::array<engine::Vec3, 2> soles;  // left, right
  engine::Vec3 head;
};

// The low-poly stable hand, built once from capsules: legs jointed at the hip and knee, arms at
// the shoulder and elbow, a torso, a head under a straw hat. Walking keeps the lower foot on the
// ground; swimming lies the body along the surface, a dive points it head first.
class StableHandRig {
 public:
  // The bones the animator poses, at the heights the rig joins its limbs.
  static constexpr float kHipHeight = 0.85f;
  static constexpr float kShoulderHeight = 1.38f;
  static constexpr float kHipApart = 0.12f;
  static constexpr float kShoulderApart = 0.26f;
  // Around every pose, in the hand's space.
  static constexpr engine::Vec3 kBoundCentre{0, 0.9f, 0};
  static constexpr float kBoundRadius = 1.3f;

  // The figure's meshes, its shirt in `shirt`.
  StableHandRig(MeshLibrary& library, engine::Color shirt);
  PosedHand Pose(const HandPose& pose) const;

 private:
  MeshId _thigh, _shin, _boot, _upperArm, _forearm, _torso, _head;
};

}  // namespace app
