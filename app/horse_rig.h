#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/mesh_library.h"
#include "engine/math.h"

namespace app {

enum class Gait { Stand, Walk, Trot, Canter, Gallop };

// The gait a horse takes at that speed.
Gait GaitForSpeed(float metresPerSecond);
// Strides a second at that speed in that gait.
float StrideFrequency(Gait gait, float metresPerSecond);

enum class Hoof { LeftFore, RightFore, LeftHind, RightHind };

// Where a horse is in its movement: the stride's phase from 0 to 1, and a clock in seconds for
// the small moves of a standing horse; and whether it shows a tail and carries a jockey.
struct HorsePose {
  Gait gait = Gait::Stand;
  float phase = 0;
  float seconds = 0;
  bool tail = true;
  bool ridden = false;
};

// What a vertex of a horse or jockey part shows; the drawing code gives each one a colour.
enum class Look : uint8_t {
  Coat,
  Points,  // the lower forelegs, a shade of the coat
  Hoof,
  Hair,
  Pattern,  // blaze and hind socks
  Patch,    // spots on the body
  Eye,
  Muzzle,
  Silks,
  SilksShade,
  Breeches,
  Boots,
  Skin,
  Cloth,
  Saddle,
  Count,
};

struct PlacedPart {
  MeshId mesh;
  engine::Mat4 transform;  // in the horse's space
};

// A horse in one pose, in its own space: metres, +Z forward, +Y up, the ground at Y = 0 under
// the middle of its body.
struct PosedHorse {
  std::vector<PlacedPart> parts;
  std::array<engine::Vec3, 4> soles;  // under each hoof, by Hoof
};

// The low-poly horse, built once: body, neck with mane, head, tail and four legs jointed at the
// knee or hock and the fetlock, and the jockey in silks. Poses put the legs where the gait
// says with each hoof flat on the ground while it carries weight.
class HorseRig {
 public:
  // Around every pose, in the horse's space.
  static constexpr engine::Vec3 kBoundCentre{0, 1.05f, 0.1f};
  static constexpr float kBoundRadius = 1.9f;

  explicit HorseRig(MeshLibrary& library);
  PosedHorse Pose(const HorsePose& pose) const;

 private:
  struct LegMeshes {
    MeshId upper, lower;
  };
  MeshId _body, _neck, _head, _tail, _hoof;
  LegMeshes _fore, _hind;
  MeshId _saddle, _torso, _riderHead, _thigh, _boot, _arm;
};

}  // namespace app
