/*
 * Builds a jointed figure from seven simple meshes and places them for a given pose. The
 * constructor adds the meshes to the library once; Pose then turns a pose into limb angles, chains
 * transforms from hip and shoulder outwards, and returns the parts with the sole and head
 * positions. HandActionOf and ForwardSwing turn an animation state name and a bone rotation into
 * an action and a swing angle. Forward is +Z, and a positive limb angle swings forward from
 * hanging down. Pose changes nothing in the rig, so its result depends on its argument alone.
 */
#include "app/stable_hand_rig.h"

#include <algorithm>
#include <cmath>

#include "scenes/free_roam_look.h"

namespace app {

using engine::Mat4;
namespace {

using engine::Quat;
using engine::Vec3;
namespace look = scenes::freeroam_look;

constexpr int kSides = 6;
constexpr float kThighLength = 0.42f;
constexpr float kShinLength = 0.38f;
constexpr float kAnkleHeight = 0.06f;
constexpr float kUpperArmLength = 0.28f;
constexpr float kForearmLength = 0.27f;
constexpr float kSpineHeight = 1.0f;

float Radians(float degrees) {
  return degrees * engine::kDegToRad;
}

// A positive pitch tips an upright body forward but swings a hanging limb back, which is why
// thighs, arms and elbows are negated in Pose while the lean and the knees are not.
Mat4 PitchBy(float radians) {
  return Mat4::Rotation(Quat::AxisAngle({1, 0, 0}, radians));
}

// A capsule hanging from its joint at the origin down -Y for that length.
MeshData Capsule(float radius, float length, engine::Color colour) {
  // The rounded ends reach one radius past both joints, so neighbouring limbs overlap and a bend
  // opens no gap. The thigh, with radius 0.075 and length 0.42, spans from 0.075 down to -0.495.
  const float r = radius;
  return Loft({{{0, r, 0}, 0, 0},
               {{0, r * 0.7f, 0}, r * 0.7f, r * 0.7f},
               {{0, 0, 0}, r, r},
               {{0, -length, 0}, r * 0.92f, r * 0.92f},
               {{0, -length - r * 0.7f, 0}, r * 0.65f, r * 0.65f},
               {{0, -length - r, 0}, 0, 0}},
              kSides, LoftAxis::Y, {colour});
}

// From the ankle down to the sole and forward to the toe.
MeshData BootMesh() {
  MeshBuilder builder;
  // The box runs from the ankle at 0 down to -0.06, the depth at which Pose takes the sole, and
  // from -0.07 at the heel to 0.17 at the toe.
  builder.Box({0, -kAnkleHeight / 2, 0.05f}, {0.11f, kAnkleHeight, 0.24f}, {look::kBoots});
  return builder.Build();
}

// From the hips up to the neck: trousers round the seat, the shirt above.
MeshData TorsoMesh(engine::Color shirt) {
  MeshBuilder builder;
  builder.Append(Loft({{{0, -0.06f, 0}, 0.15f, 0.11f}, {{0, 0.1f, 0}, 0.17f, 0.12f}}, kSides,
                      LoftAxis::Y, {look::kTrousers}));
  // Starts with the ring the trousers end on, at 0.1 with the same radii, so the two meet without
  // a step.
  builder.Append(Loft({{{0, 0.1f, 0}, 0.17f, 0.12f},
                       {{0, 0.36f, 0.01f}, 0.2f, 0.13f},
                       {{0, 0.56f, 0}, 0.17f, 0.11f},
                       {{0, 0.62f, 0}, 0.07f, 0.06f}},
                      kSides, LoftAxis::Y, {shirt}));
  return builder.Build();
}

// Round the middle of the head, under a wide straw hat.
MeshData HeadMesh() {
  MeshBuilder builder;
  builder.Append(Loft({{{0, -0.13f, 0}, 0.05f, 0.05f},
                       {{0, -0.1f, 0.01f}, 0.09f, 0.1f},
                       {{0, 0.02f, 0.01f}, 0.11f, 0.12f},
                       {{0, 0.08f, 0}, 0.1f, 0.11f}},
                      kSides, LoftAxis::Y, {look::kSkin}));
  // The brim starts at 0.07, just below the top of the head at 0.08, so no gap shows between them.
  builder.Append(Loft({{{0, 0.07f, 0}, 0.26f, 0.26f}, {{0, 0.095f, 0}, 0.25f, 0.25f}}, 8,
                      LoftAxis::Y, {look::kHat}));
  builder.Append(Loft({{{0, 0.09f, 0}, 0.12f, 0.12f}, {{0, 0.13f, 0}, 0.12f, 0.12f}}, kSides,
                      LoftAxis::Y, {look::kHatBand}));
  builder.Append(Loft({{{0, 0.13f, 0}, 0.12f, 0.12f}, {{0, 0.2f, 0}, 0.1f, 0.1f}}, kSides,
                      LoftAxis::Y, {look::kHat}));
  return builder.Build();
}

// How each limb is held, in radians forward of hanging down; bends are forward at the knee
// and elbow as a person's are (a knee folds the shin back).
struct LimbAngles {
  float leftThigh, rightThigh, leftKnee, rightKnee;
  float leftArm, rightArm, elbow;
  float lean;  // the whole body forward about the spine
};

LimbAngles AnglesFor(const HandPose& pose) {
  // The knee bends more as the leg trails: a swing of -0.5 gives 0.12 + 0.55 = 0.67, while any
  // forward swing keeps the slight 0.12.
  const auto knee = [](float swing) { return 0.12f + 1.1f * std::max(0.0f, -swing); };
  // Filled by position, so the order must follow the fields of LimbAngles; they are all floats,
  // and a swap would still compile. Walk uses these values as they are.
  LimbAngles a{pose.leftLeg,
               pose.rightLeg,
               knee(pose.leftLeg),
               knee(pose.rightLeg),
               pose.leftArm,
               pose.rightArm,
               0.35f,
               0};
  switch (pose.action) {
    case HandAction::Walk:
      break;
    case HandAction::Jump:
      // The swing is scaled down and added to a tucked pose, so the legs still move a little in
      // the air.
      a.leftThigh = 0.7f + pose.leftLeg * 0.4f;
      a.rightThigh = 0.5f + pose.rightLeg * 0.4f;
      a.leftKnee = a.rightKnee = 1.2f;
      a.leftArm = 2.2f + pose.leftArm * 0.3f;
      a.rightArm = 2.2f + pose.rightArm * 0.3f;
      a.elbow = 0.2f;
      break;
    case HandAction::Land:
      // A fixed crouch that ignores the swings. Each leg then reaches about 0.52 down instead of
      // 0.80, and Pose lowers the body to match.
      a.leftThigh = a.rightThigh = 1.0f;
      a.leftKnee = a.rightKnee = 1.7f;
      a.leftArm = a.rightArm = 0.6f;
      a.lean = 0.35f;
      break;
    case HandAction::Swim:
      a.lean = Radians(72);
      a.leftThigh = pose.leftLeg * 0.5f;
      a.rightThigh = pose.rightLeg * 0.5f;
      a.leftKnee = a.rightKnee = 0.25f;
      // Limb angles are relative to the leaning body: 110 degrees less the lean of 72 leaves the
      // arms 38 degrees forward of straight down.
      a.leftArm = Radians(110) + pose.leftArm;
      a.rightArm = Radians(110) + pose.rightArm;
      a.elbow = 0.3f;
      break;
    case HandAction::Dive:
      a.lean = Radians(155);
      a.leftThigh = a.rightThigh = 0;
      a.leftKnee = a.rightKnee = 0.05f;
      // Half a turn puts the arms in line past the head; with the lean of 155 degrees they point
      // 25 degrees forward of straight down.
      a.leftArm = a.rightArm = engine::kPi;
      a.elbow = 0;
      break;
  }
  return a;
}

Vec3 Down(float forwardRadians) {
  return {0, -std::cos(forwardRadians), std::sin(forwardRadians)};
}

// Under the heel of a leg at those angles, its hip on that side.
Vec3 Sole(float side, float thigh, float knee) {
  // Repeats the joint chain of the leg lambda in Pose without its matrices, so a change to one
  // must be made in the other or the feet leave the ground. The boot stays level with the body, so
  // the sole is straight below the ankle.
  return Vec3{side * StableHandRig::kHipApart, StableHandRig::kHipHeight - kAnkleHeight, 0} +
         Down(thigh) * kThighLength + Down(thigh - knee) * kShinLength;
}

}  // namespace

// The order decides: a dive state wins even when swimming is set, and swimming wins over jumping
// and landing. An unknown state name counts as walking.
HandAction HandActionOf(std::string_view state, bool swimming) {
  if (state == "Dive" || state == "DiveTwist") return HandAction::Dive;
  if (swimming || state == "Swim") return HandAction::Swim;
  if (state == "Jump" || state == "Airborne") return HandAction::Jump;
  if (state == "Land" || state == "RunLand") return HandAction::Land;
  return HandAction::Walk;
}

float ForwardSwing(Quat boneRotation) {
  // For a turn about X, x and w are the sine and cosine of half the angle, so doubling the
  // arctangent restores it. The sign flips because forward is a negative pitch: a turn of -0.5
  // gives 0.5. The y and z parts are ignored.
  return -2 * std::atan2(boneRotation.x, boneRotation.w);
}

// Left and right limbs share a mesh, so seven meshes serve the twelve parts of a pose. The shirt
// colour goes to the torso and upper arms only.
StableHandRig::StableHandRig(MeshLibrary& library, engine::Color shirt)
    : _thigh(library.Add(Capsule(0.075f, kThighLength, look::kTrousers))),
      _shin(library.Add(Capsule(0.062f, kShinLength, look::kTrousers))),
      _boot(library.Add(BootMesh())),
      _upperArm(library.Add(Capsule(0.055f, kUpperArmLength, shirt))),
      _forearm(library.Add(Capsule(0.046f, kForearmLength, look::kSkin))),
      _torso(library.Add(TorsoMesh(shirt))),
      _head(library.Add(HeadMesh())) {}

PosedHand StableHandRig::Pose(const HandPose& pose) const {
  const LimbAngles a = AnglesFor(pose);
  PosedHand posed;
  const Vec3 spine{0, kSpineHeight, 0};
  // Moves the spine point to the origin, pitches, and moves it back, so the body turns about that
  // point and not about the ground.
  const Mat4 leaning =
      Mat4::Translation(spine) * PitchBy(a.lean) * Mat4::Translation(spine * -1.0f);
  // Standing and walking, the lower foot carries the body; in the air and in the water the
  // body keeps its height.
  const bool carried = pose.action == HandAction::Walk || pose.action == HandAction::Land;
  // Measured after the lean, because leaning shifts the soles too. It has to come before the legs
  // are placed, since placing any part needs the finished body transform.
  const float lowest = std::min(leaning.TransformPoint(Sole(-1, a.leftThigh, a.leftKnee)).y,
                                leaning.TransformPoint(Sole(1, a.rightThigh, a.rightKnee)).y);
  // The shift is applied after the lean, so it is straight up or down and brings the lower sole to
  // height 0.
  const Mat4 body = Mat4::Translation({0, carried ? -lowest : 0, 0}) * leaning;
  const auto place = [&](MeshId mesh, const Mat4& transform) {
    posed.parts.push_back({mesh, body * transform});
  };
  const auto leg = [&](float side, float thigh, float knee, size_t sole) {
    const Mat4 hip = Mat4::Translation({side * kHipApart, kHipHeight, 0}) * PitchBy(-thigh);
    const Mat4 kneeJoint = hip * Mat4::Translation({0, -kThighLength, 0}) * PitchBy(knee);
    // Undoes the two pitches above: with thigh 0.7 and knee 1.2, -0.7 + 1.2 - 0.5 is 0, so the
    // boot keeps level with the body however the leg bends.
    const Mat4 ankle = kneeJoint * Mat4::Translation({0, -kShinLength, 0}) * PitchBy(thigh - knee);
    place(_thigh, hip);
    place(_shin, kneeJoint);
    place(_boot, ankle);
    posed.soles[sole] = (body * ankle).TransformPoint({0, -kAnkleHeight, 0});
  };
  leg(-1, a.leftThigh, a.leftKnee, 0);
  leg(1, a.rightThigh, a.rightKnee, 1);
  const auto arm = [&](float side, float swing) {
    // The small tilt about Z takes its sign from the side, so both arms hang slightly away from
    // the torso.
    const Mat4 shoulder = Mat4::Translation({side * kShoulderApart, kShoulderHeight, 0}) *
                          PitchBy(-swing) *
                          Mat4::Rotation(Quat::AxisAngle({0, 0, 1}, side * 0.08f));
    place(_upperArm, shoulder);
    place(_forearm, shoulder * Mat4::Translation({0, -kUpperArmLength, 0}) * PitchBy(-a.elbow));
  };
  arm(-1, a.leftArm);
  arm(1, a.rightArm);
  // The torso mesh reaches 0.06 below its origin, so this puts its lower edge 0.03 under the hip
  // joints and covers the tops of the thighs.
  place(_torso, Mat4::Translation({0, kHipHeight + 0.03f, 0}));
  const Vec3 head{0, kShoulderHeight + 0.25f, 0.01f};
  place(_head, Mat4::Translation(head));
  // Uses the same point as the head mesh, so the reported position follows the lean and the
  // vertical shift.
  posed.head = body.TransformPoint(head);
  return posed;
}

}  // namespace app
