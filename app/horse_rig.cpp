#include "app/horse_rig.h"

#include <algorithm>
#include <cmath>

namespace app {

using engine::Mat4;
namespace {

using engine::Quat;
using engine::Vec3;

using engine::kPi;
constexpr float kTurn = 2 * kPi;

float Radians(float degrees) {
  return degrees * engine::kDegToRad;
}

Paint Slot(Look look) {
  return {{}, static_cast<uint8_t>(look)};
}

Mat4 PitchBy(float radians) {
  return Mat4::Rotation(Quat::AxisAngle({1, 0, 0}, radians));
}

// Leg bones hang along -Y from their joint; this turns one to point that far forward of down.
Mat4 Swung(Vec3 joint, float forwardRadians) {
  return Mat4::Translation(joint) * PitchBy(-forwardRadians);
}

Vec3 Down(float forwardRadians) {
  return {0, -std::cos(forwardRadians), std::sin(forwardRadians)};
}

// A limb mesh of unit length along +Y, stretched between two points with that thickness.
Mat4 Between(Vec3 from, Vec3 to, float thickness) {
  return Mat4::Translation(from) * Mat4::Rotation(engine::FromToRotation({0, 1, 0}, to - from)) *
         Mat4::Scaling({thickness, (to - from).Length(), thickness});
}

// --- the meshes -------------------------------------------------------------------------------

constexpr int kSides = 6;

// Facets of the body that the pattern's spots cover, by ring and place around (8 facets from
// the right flank over the back to the left flank and under the belly).
bool Spotted(size_t ring, int side) {
  constexpr bool kSpots[7][8] = {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0, 0},
                                 {1, 1, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1, 1, 0},
                                 {1, 0, 0, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 1, 1, 0, 0},
                                 {0, 0, 0, 0, 0, 0, 0, 0}};
  return ring < 7 && kSpots[ring][side % 8];
}

MeshData BodyMesh() {
  return Loft({{{0, 1.28f, -0.86f}, 0.10f, 0.14f},
               {{0, 1.30f, -0.74f}, 0.25f, 0.30f},
               {{0, 1.30f, -0.50f}, 0.31f, 0.36f},
               {{0, 1.24f, -0.15f}, 0.30f, 0.38f},
               {{0, 1.24f, 0.20f}, 0.30f, 0.39f},
               {{0, 1.27f, 0.50f}, 0.28f, 0.38f},
               {{0, 1.25f, 0.72f}, 0.21f, 0.30f},
               {{0, 1.22f, 0.84f}, 0.09f, 0.14f}},
              8, LoftAxis::Z, [](size_t ring, int side) {
                return Slot(Spotted(ring, side) ? Look::Patch : Look::Coat);
              });
}

constexpr float kNeckLength = 0.72f;

MeshData NeckMesh() {
  MeshBuilder builder;
  builder.Append(Loft({{{0, -0.05f, 0}, 0.17f, 0.3f},
                       {{0, 0.30f, 0.02f}, 0.14f, 0.23f},
                       {{0, 0.62f, 0.03f}, 0.11f, 0.17f},
                       {{0, kNeckLength, 0.02f}, 0.1f, 0.14f}},
                      kSides, LoftAxis::Y, Slot(Look::Coat)));
  // The mane runs along the crest, which faces up and back.
  builder.Append(Loft({{{0, 0.0f, -0.24f}, 0.035f, 0.06f},
                       {{0, 0.36f, -0.19f}, 0.04f, 0.06f},
                       {{0, kNeckLength + 0.04f, -0.12f}, 0.03f, 0.05f}},
                      4, LoftAxis::Y, Slot(Look::Hair)));
  return builder.Build();
}

// From the poll forward along +Z, the muzzle at the far end.
MeshData HeadMesh() {
  MeshBuilder builder;
  builder.Append(Loft({{{0, 0.0f, -0.08f}, 0.09f, 0.10f},
                       {{0, -0.02f, 0.08f}, 0.11f, 0.13f},
                       {{0, -0.07f, 0.30f}, 0.085f, 0.10f},
                       {{0, -0.10f, 0.50f}, 0.07f, 0.08f}},
                      kSides, LoftAxis::Z, Slot(Look::Coat)));
  builder.Append(Loft({{{0, -0.10f, 0.50f}, 0.07f, 0.08f},
                       {{0, -0.11f, 0.60f}, 0.065f, 0.07f},
                       {{0, -0.11f, 0.63f}, 0.03f, 0.03f}},
                      kSides, LoftAxis::Z, Slot(Look::Muzzle)));
  for (const float side : {-1.0f, 1.0f}) {
    builder.Append(Loft({{{side * 0.05f, 0.06f, -0.04f}, 0.03f, 0.02f},
                         {{side * 0.06f, 0.20f, -0.05f}, 0.004f, 0.004f}},
                        4, LoftAxis::Y, Slot(Look::Coat)));
    builder.Box({side * 0.1f, 0.0f, 0.12f}, {0.02f, 0.035f, 0.05f}, Slot(Look::Eye));
  }
  // The blaze down the face and the forelock between the ears.
  const Vec3 blazeTop{0, 0.115f, 0.06f};
  const Vec3 blazeEnd{0, -0.025f, 0.52f};
  const float blazeTilt = std::atan2(blazeTop.y - blazeEnd.y, blazeEnd.z - blazeTop.z);
  builder.Box((blazeTop + blazeEnd) * 0.5f, {0.05f, 0.012f, (blazeEnd - blazeTop).Length()},
              Slot(Look::Pattern), Quat::AxisAngle({1, 0, 0}, blazeTilt));
  builder.Box({0, 0.1f, 0.0f}, {0.07f, 0.05f, 0.1f}, Slot(Look::Hair),
              Quat::AxisAngle({1, 0, 0}, Radians(30)));
  return builder.Build();
}

// Hangs along -Y from the dock.
MeshData TailMesh() {
  return Loft({{{0, 0.02f, 0}, 0.05f, 0.05f},
               {{0, -0.15f, 0}, 0.08f, 0.07f},
               {{0, -0.45f, 0}, 0.09f, 0.08f},
               {{0, -0.8f, 0}, 0.04f, 0.04f}},
              kSides, LoftAxis::Y, Slot(Look::Hair));
}

constexpr float kUpperLength = 0.52f;
constexpr float kLowerLength = 0.52f;
constexpr float kHoofLength = 0.12f;

MeshData LegBone(float length, float topAcross, float topDepth, float lowAcross, float lowDepth,
                 Look look) {
  return Loft(
      {{{0, 0.02f, 0}, topAcross, topDepth},
       {{0, -length * 0.5f, 0}, (topAcross + lowAcross) * 0.45f, (topDepth + lowDepth) * 0.45f},
       {{0, -length, 0}, lowAcross, lowDepth}},
      kSides, LoftAxis::Y, Slot(look));
}

MeshData HoofMesh() {
  return Loft({{{0, 0.01f, 0}, 0.05f, 0.058f},
               {{0, -0.07f, 0.005f}, 0.06f, 0.07f},
               {{0, -kHoofLength, 0.012f}, 0.07f, 0.085f}},
              kSides, LoftAxis::Y, Slot(Look::Hoof));
}

// The saddle, the cloth under it and the stirrup leathers, on the horse's back.
MeshData SaddleMesh() {
  MeshBuilder builder;
  builder.Box({0, 1.625f, 0.1f}, {0.44f, 0.03f, 0.34f}, Slot(Look::Cloth));
  for (const float side : {-1.0f, 1.0f})
    builder.Box({side * 0.29f, 1.53f, 0.1f}, {0.015f, 0.15f, 0.3f}, Slot(Look::Cloth),
                engine::Quat::AxisAngle({0, 0, 1}, side * 0.25f));
  builder.Box({0, 1.655f, 0.14f}, {0.28f, 0.04f, 0.32f}, Slot(Look::Saddle));
  return builder.Build();
}

// From the seat up along +Y to the shoulders.
constexpr float kTorsoLength = 0.5f;

MeshData TorsoMesh() {
  return Loft({{{0, 0, 0}, 0.16f, 0.11f},
               {{0, 0.3f, 0.01f}, 0.19f, 0.13f},
               {{0, kTorsoLength, 0}, 0.15f, 0.1f}},
              kSides, LoftAxis::Y, Slot(Look::Silks));
}

// Around the middle of the head: face, cap and its peak facing +Z.
MeshData RiderHeadMesh() {
  MeshBuilder builder;
  builder.Append(Loft(
      {{{0, -0.11f, 0}, 0.05f, 0.05f}, {{0, -0.06f, 0}, 0.09f, 0.09f}, {{0, 0.02f, 0}, 0.1f, 0.1f}},
      kSides, LoftAxis::Y, Slot(Look::Skin)));
  builder.Append(Loft({{{0, 0.0f, 0}, 0.108f, 0.108f},
                       {{0, 0.08f, 0}, 0.095f, 0.095f},
                       {{0, 0.13f, 0}, 0.04f, 0.04f}},
                      kSides, LoftAxis::Y, Slot(Look::Silks)));
  builder.Box({0, 0.02f, 0.12f}, {0.15f, 0.015f, 0.09f}, Slot(Look::SilksShade));
  return builder.Build();
}

MeshData LimbMesh(Look look) {
  return Loft({{{0, 0, 0}, 1, 1}, {{0, 1, 0}, 0.8f, 0.8f}}, kSides, LoftAxis::Y, Slot(look));
}

// --- the gaits -------------------------------------------------------------------------------

struct GaitShape {
  float duty;                      // share of the stride each hoof carries weight
  std::array<float, 4> touchdown;  // by Hoof: when in the stride it lands
  float sweep;                     // half the way a hoof travels under the body
  float lift;                      // highest a hoof swings
  float crouch;                    // how much lower the body carries than standing
  float bob;
  float bobsPerStride;
  float pitchDegrees;
  float neckSwingDegrees;
  float tailDegrees;
  float strideMetres;
};

// Walk: four beats, left hind, left fore, right hind, right fore. Trot: diagonal pairs.
// Canter (left lead): right hind, then left hind with right fore, then left fore. Gallop
// (left lead): right hind, left hind, right fore, left fore, then all four in the air.
constexpr GaitShape kWalk{
    0.62f, {0.25f, 0.75f, 0.0f, 0.5f}, 0.22f, 0.12f, 0.02f, 0.012f, 2, 0, 3, 12, 1.7f};
constexpr GaitShape kTrot{0.42f, {0.0f, 0.5f, 0.5f, 0.0f}, 0.27f, 0.2f, 0.05f, 0.028f, 2, 0, 2, 22,
                          2.6f};
constexpr GaitShape kCanter{
    0.4f, {0.55f, 0.3f, 0.3f, 0.0f}, 0.31f, 0.24f, 0.07f, 0.03f, 1, 3, 6, 35, 3.5f};
constexpr GaitShape kGallop{
    0.3f, {0.54f, 0.42f, 0.12f, 0.0f}, 0.34f, 0.3f, 0.1f, 0.022f, 1, 2, 7, 55, 6.5f};

const GaitShape* ShapeOf(Gait gait) {
  switch (gait) {
    case Gait::Walk:
      return &kWalk;
    case Gait::Trot:
      return &kTrot;
    case Gait::Canter:
      return &kCanter;
    case Gait::Gallop:
      return &kGallop;
    case Gait::Stand:
      return nullptr;
  }
  return nullptr;
}

struct HoofTarget {
  Vec3 sole;
  float swing;  // 0 while on the ground, rising to 1 at the top of the swing
};

float Wrap(float phase) {
  return phase - std::floor(phase);
}

// Lands at the front of its sweep, carries weight while the body passes over it, then swings
// forward again through the air.
HoofTarget HoofAt(const GaitShape& shape, float legPhase, Vec3 under) {
  const float t = Wrap(legPhase);
  if (t < shape.duty) {
    const float carried = t / shape.duty;
    return {under + Vec3{0, 0, shape.sweep * (1 - 2 * carried)}, 0};
  }
  const float swung = (t - shape.duty) / (1 - shape.duty);
  const float eased = swung * swung * (3 - 2 * swung);
  const float arc = std::sin(kPi * swung);
  return {under + Vec3{0, shape.lift * arc, shape.sweep * (2 * eased - 1)}, arc};
}

struct LegJoints {
  Vec3 knee, fetlock;
  float upper, lower;  // radians forward of down
};

// Two bones from the hip towards the fetlock; the knee of a foreleg bends forward, the hock of
// a hind leg back.
LegJoints Reach(Vec3 hip, Vec3 fetlock, bool fore) {
  const Vec3 towards = fetlock - hip;
  const float reach = std::clamp(towards.Length(), 0.2f, kUpperLength + kLowerLength - 0.001f);
  const float aim = std::atan2(towards.z, -towards.y);
  const float cosine = (kUpperLength * kUpperLength + reach * reach - kLowerLength * kLowerLength) /
                       (2 * kUpperLength * reach);
  const float bend = std::acos(std::clamp(cosine, -1.0f, 1.0f));
  const float upper = aim + (fore ? bend : -bend);
  const Vec3 knee = hip + Down(upper) * kUpperLength;
  const Vec3 end = hip + Down(aim) * reach;
  const float lower = std::atan2(end.z - knee.z, -(end.y - knee.y));
  return {knee, end, upper, lower};
}

struct HipSpot {
  Vec3 rest;
  bool fore;
};

constexpr float kHipHeight = 1.14f;
constexpr std::array<HipSpot, 4> kHips{{
    {{-0.17f, kHipHeight, 0.5f}, true},
    {{0.17f, kHipHeight, 0.5f}, true},
    {{-0.17f, kHipHeight, -0.55f}, false},
    {{0.17f, kHipHeight, -0.55f}, false},
}};

constexpr Vec3 kBodyPivot{0, 1.3f, 0};
constexpr Vec3 kNeckBase{0, 1.42f, 0.6f};
constexpr Vec3 kDock{0, 1.46f, -0.8f};

// How the body rides over the legs.
struct Carriage {
  float drop = 0;
  float pitch = 0;
  float neck = 0;
  float tail = 0;
  float tailSwish = 0;
};

Carriage CarriageOf(const GaitShape* shape, const HorsePose& pose) {
  if (!shape) {
    // Standing: breathing, a slow nod and a swish of the tail.
    const float t = pose.seconds;
    return {0.004f * std::sin(t * 1.7f), 0, Radians(2.5f) * std::sin(t * 0.9f), Radians(12),
            Radians(10) * std::sin(t * 1.3f) * std::sin(t * 0.31f)};
  }
  const float beat = kTurn * pose.phase * shape->bobsPerStride;
  return {shape->crouch + shape->bob * std::cos(beat),
          Radians(shape->pitchDegrees) * std::sin(kTurn * pose.phase),
          Radians(shape->neckSwingDegrees) * std::sin(beat + 0.8f),
          Radians(shape->tailDegrees + 6 * std::sin(beat * 1.5f)),
          Radians(shape == &kWalk ? 6.0f : 2.0f) * std::sin(kTurn * pose.phase)};
}

// The jockey crouches lower the faster the gait.
float RiderLean(Gait gait) {
  switch (gait) {
    case Gait::Stand:
    case Gait::Walk:
      return Radians(35);
    case Gait::Trot:
      return Radians(50);
    case Gait::Canter:
      return Radians(62);
    case Gait::Gallop:
      return Radians(72);
  }
  return 0;
}

}  // namespace

Gait GaitForSpeed(float metresPerSecond) {
  if (metresPerSecond < 0.25f) return Gait::Stand;
  if (metresPerSecond < 2.5f) return Gait::Walk;
  if (metresPerSecond < 5) return Gait::Trot;
  if (metresPerSecond < 9) return Gait::Canter;
  return Gait::Gallop;
}

float StrideFrequency(Gait gait, float metresPerSecond) {
  const GaitShape* shape = ShapeOf(gait);
  return shape ? std::max(0.3f, metresPerSecond / shape->strideMetres) : 0;
}

HorseRig::HorseRig(MeshLibrary& library)
    : _body(library.Add(BodyMesh())),
      _neck(library.Add(NeckMesh())),
      _head(library.Add(HeadMesh())),
      _tail(library.Add(TailMesh())),
      _hoof(library.Add(HoofMesh())),
      _fore{library.Add(LegBone(kUpperLength, 0.11f, 0.17f, 0.06f, 0.08f, Look::Coat)),
            library.Add(LegBone(kLowerLength, 0.055f, 0.065f, 0.045f, 0.055f, Look::Points))},
      _hind{library.Add(LegBone(kUpperLength, 0.12f, 0.25f, 0.065f, 0.09f, Look::Coat)),
            library.Add(LegBone(kLowerLength, 0.06f, 0.07f, 0.045f, 0.055f, Look::Pattern))},
      _saddle(library.Add(SaddleMesh())),
      _torso(library.Add(TorsoMesh())),
      _riderHead(library.Add(RiderHeadMesh())),
      _thigh(library.Add(LimbMesh(Look::Breeches))),
      _boot(library.Add(LimbMesh(Look::Boots))),
      _arm(library.Add(LimbMesh(Look::Silks))) {}

PosedHorse HorseRig::Pose(const HorsePose& pose) const {
  const GaitShape* shape = ShapeOf(pose.gait);
  const Carriage carriage = CarriageOf(shape, pose);
  const Mat4 body = Mat4::Translation(Vec3{0, -carriage.drop, 0} + kBodyPivot) *
                    PitchBy(carriage.pitch) * Mat4::Translation(kBodyPivot * -1.0f);

  PosedHorse posed;
  posed.parts.reserve(32);
  posed.parts.push_back({_body, body});
  const Mat4 neck = body * Mat4::Translation(kNeckBase) * PitchBy(Radians(38) + carriage.neck);
  posed.parts.push_back({_neck, neck});
  posed.parts.push_back({_head, neck * Mat4::Translation({0, kNeckLength, 0}) *
                                    PitchBy(Radians(20) - carriage.neck)});
  if (pose.tail)
    posed.parts.push_back(
        {_tail, body * Mat4::Translation(kDock) *
                    Mat4::Rotation(Quat::AxisAngle({0, 0, 1}, carriage.tailSwish)) *
                    PitchBy(carriage.tail)});

  for (size_t i = 0; i < kHips.size(); ++i) {
    const HipSpot& hip = kHips[i];
    const Vec3 joint = body.TransformPoint(hip.rest);
    const Vec3 under{hip.rest.x, 0, hip.rest.z};
    const HoofTarget target =
        shape ? HoofAt(*shape, pose.phase - shape->touchdown[i], under) : HoofTarget{under, 0};
    const LegJoints leg = Reach(joint, target.sole + Vec3{0, kHoofLength, 0}, hip.fore);
    // In the air the hoof folds back under the leg; on the ground it stands flat.
    const float hoofAngle = leg.lower - target.swing * Radians(hip.fore ? 70.0f : 40.0f);
    const LegMeshes& meshes = hip.fore ? _fore : _hind;
    posed.parts.push_back({meshes.upper, Swung(joint, leg.upper)});
    posed.parts.push_back({meshes.lower, Swung(leg.knee, leg.lower)});
    const Mat4 hoof = Swung(leg.fetlock, target.swing > 0 ? hoofAngle : 0);
    posed.parts.push_back({_hoof, hoof});
    posed.soles[i] = hoof.TransformPoint({0, -kHoofLength, 0});
  }

  if (pose.ridden) {
    posed.parts.push_back({_saddle, body});
    const float lean = RiderLean(pose.gait);
    const Vec3 seat{0, 1.72f, 0.08f};
    const Vec3 shoulders = seat + Vec3{0, std::cos(lean), std::sin(lean)} * kTorsoLength;
    posed.parts.push_back({_torso, body * Mat4::Translation(seat) * PitchBy(lean)});
    const Vec3 headAt = shoulders + Vec3{0, 0.12f, 0.08f};
    posed.parts.push_back({_riderHead, body * Mat4::Translation(headAt)});
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 hip = seat + Vec3{side * 0.1f, 0, 0};
      const Vec3 knee{side * 0.24f, 1.74f, 0.38f};
      const Vec3 foot{side * 0.27f, 1.4f, 0.24f};
      const Vec3 shoulder = shoulders + Vec3{side * 0.15f, -0.04f, 0};
      const Vec3 hand{side * 0.09f, 1.72f, 0.84f};
      posed.parts.push_back({_thigh, body * Between(hip, knee, 0.075f)});
      posed.parts.push_back({_boot, body * Between(knee, foot, 0.06f)});
      posed.parts.push_back({_arm, body * Between(shoulder, hand, 0.045f)});
    }
  }
  return posed;
}

}  // namespace app
