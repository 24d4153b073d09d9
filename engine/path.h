#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

// The race controller shows one unit of path distance as 50 metres.
inline constexpr float kMetresPerPathUnit = 50.0f;

// A smooth curve through waypoints given in its object's local frame. Positions along it are
// path distances: arc length in world units from the first waypoint.
class Path : public Component {
 public:
  // Replaces the waypoints; a looped path runs on from the last waypoint back to the first.
  void SetWaypoints(std::vector<Vec3> waypoints, bool looped);
  const std::vector<Vec3>& waypoints() const { return _waypoints; }
  bool looped() const { return _looped; }

  // Arc length of the whole curve (of the closed loop when looped).
  float PathLength() const;
  // Path distance at which the curve passes waypoint `index`.
  float WaypointDistance(size_t index) const;
  // Wraps a distance into [0, length) on a looped path; clamps it to [0, length] on an open one.
  float StandardizeDistance(float distance) const;
  // World position at a path distance.
  Vec3 EvaluatePosition(float distance) const;
  // Unit world direction of travel at a path distance.
  Vec3 EvaluateTangent(float distance) const;
  // World rotation whose +Z follows the path and whose +Y stays as close to world up as it can.
  Quat EvaluateOrientation(float distance) const;
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  // EvaluatePosition and EvaluateOrientation together, for the price of one lookup.
  Pose EvaluatePose(float distance) const;
  // Where a caller that moves a little at a time stands on the path: the sample the last call
  // found, where the next one looks first, and the last facings worked out, which a straight
  // stretch keeps asking for again.
  struct Cursor {
    size_t sample = 0;
    struct Facing {
      Vec3 tangent;
      Quat rotation;
    };
    std::array<std::optional<Facing>, 2> facings;
    size_t nextFacing = 0;
  };
  // EvaluatePose for such a caller; the same result for less work.
  Pose EvaluatePose(float distance, Cursor& cursor) const;
  // Path distance of the curve point nearest to a world point.
  float FindClosestDistance(Vec3 worldPoint) const;

 private:
  // One cubic piece between two waypoints: a + b u + c u^2 + d u^3 for u in [0, 1].
  struct Segment {
    Vec3 a, b, c, d;
    Vec3 At(float u) const { return a + (b + (c + d * u) * u) * u; }
    Vec3 Velocity(float u) const { return b + (c * 2 + d * (3 * u)) * u; }
  };
  struct Location {
    size_t segment;
    float u;
  };

  void Rebuild();
  static Quat Facing(Vec3 tangent, Cursor& cursor);
  Location Locate(float distance) const {
    size_t sample = 0;
    return Locate(distance, sample);
  }
  Location Locate(float distance, size_t& sample) const;
  // The sample step that holds a standardized distance; looks a few steps on from `hint` first.
  size_t FindSample(float s, size_t hint) const;

  std::vector<Vec3> _waypoints;
  bool _looped = false;
  std::vector<Segment> _segments;
  // Curve points at even steps of u and the path distance at each, kSamplesPerSegment per piece.
  std::vector<Vec3> _samples;
  std::vector<float> _sampleDistances;
  // Per sample step: how steeply u follows distance at its two ends.
  struct StepSlopes {
    float start, end;
  };
  std::vector<StepSlopes> _stepSlopes;
};

// Carries its object along a path at `speed` path units per second of game time, one move per
// physics step, and faces it along the path.
class DollyCart : public Component {
 public:
  Ref<Path> path;
  float speed = 0;
  // Path distance of the cart: it wraps on a looped path and stops at the ends of an open one.
  float position = 0;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Place();

  Path::Cursor _cursor;
};

}  // namespace engine
