#include "engine/path.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/world.h"

namespace engine {
namespace {

// Enough for the arc length to stay within a hair of the curve on track-sized pieces.
constexpr size_t kSamplesPerSegment = 32;
// Knot spacing floor, so that repeated waypoints do not divide by zero.
constexpr float kMinimumKnotSpacing = 1e-4f;
// Keeps the easing inside a sample step monotonic where the curve nearly stands still.
constexpr float kSteepestSlope = 3;
constexpr Vec3 kLocalForward{0, 0, 1};
// A cart moves less than a sample step per physics step; farther than this is a jump.
constexpr size_t kStepsLookedOn = 4;

float LengthSquared(Vec3 v) {
  return Dot(v, v);
}

// Velocity at a waypoint of a centripetal Catmull-Rom curve, per unit of knot parameter. The
// centripetal kind passes through every waypoint and, unlike the uniform kind, neither loops nor
// overshoots where the spacing is uneven.
Vec3 KnotVelocity(Vec3 previous, Vec3 at, Vec3 next, float before, float after) {
  return (at - previous) * (1 / before) - (next - previous) * (1 / (before + after)) +
         (next - at) * (1 / after);
}

// Equal to the bit, signed zeros apart.
bool SameBits(Vec3 a, Vec3 b) {
  return std::bit_cast<std::array<uint32_t, 3>>(a) == std::bit_cast<std::array<uint32_t, 3>>(b);
}

float KnotSpacing(Vec3 a, Vec3 b) {
  return std::max(std::sqrt((b - a).Length()), kMinimumKnotSpacing);
}

void PlaceInWorld(GameObject& object, Vec3 position, Quat rotation) {
  const GameObject* parent = object.parent();
  if (!parent) {
    object.localPosition = position;
    object.localRotation = rotation;
    return;
  }
  const Quat toParent = Inverse(parent->WorldRotation());
  const Vec3 local = toParent.Rotate(position - parent->WorldPosition());
  const Vec3 scale = parent->localScale;
  object.localPosition = {local.x / scale.x, local.y / scale.y, local.z / scale.z};
  object.localRotation = toParent * rotation;
}

}  // namespace

void Path::SetWaypoints(std::vector<Vec3> waypoints, bool looped) {
  _waypoints = std::move(waypoints);
  _looped = looped;
  Rebuild();
}

void Path::Rebuild() {
  _segments.clear();
  _samples.clear();
  _sampleDistances.clear();
  _stepSlopes.clear();
  const size_t count = _waypoints.size();
  if (count < 2) {
    _samples = _waypoints;
    _sampleDistances.assign(_samples.size(), 0.0f);
    return;
  }
  // An open path is extended by mirrored end points so that its ends get tangents too.
  auto point = [&](ptrdiff_t i) -> Vec3 {
    const auto n = static_cast<ptrdiff_t>(count);
    if (_looped) return _waypoints[static_cast<size_t>((i % n + n) % n)];
    if (i < 0) return _waypoints[0] * 2 - _waypoints[1];
    if (i >= n) return _waypoints[count - 1] * 2 - _waypoints[count - 2];
    return _waypoints[static_cast<size_t>(i)];
  };
  const size_t segmentCount = _looped ? count : count - 1;
  for (size_t s = 0; s < segmentCount; ++s) {
    const auto i = static_cast<ptrdiff_t>(s);
    const Vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
    const float before = KnotSpacing(p0, p1), span = KnotSpacing(p1, p2),
                after = KnotSpacing(p2, p3);
    // Hermite tangents over u in [0, 1], written out as the cubic's coefficients.
    const Vec3 m1 = KnotVelocity(p0, p1, p2, before, span) * span;
    const Vec3 m2 = KnotVelocity(p1, p2, p3, span, after) * span;
    _segments.push_back({p1, m1, p1 * -3 - m1 * 2 + p2 * 3 - m2, p1 * 2 + m1 - p2 * 2 + m2});
  }
  float distance = 0;
  for (size_t s = 0; s < _segments.size(); ++s) {
    const Segment& piece = _segments[s];
    for (size_t k = 0; k < kSamplesPerSegment; ++k) {
      const float u = static_cast<float>(k) / kSamplesPerSegment;
      const Vec3 sample = piece.At(u);
      if (!_samples.empty()) distance += (sample - _samples.back()).Length();
      _samples.push_back(sample);
      _sampleDistances.push_back(distance);
    }
  }
  const Vec3 end = _segments.back().At(1);
  distance += (end - _samples.back()).Length();
  _samples.push_back(end);
  _sampleDistances.push_back(distance);
  const float du = 1.0f / kSamplesPerSegment;
  for (size_t k = 0; k + 1 < _samples.size(); ++k) {
    const Segment& piece = _segments[k / kSamplesPerSegment];
    const float u0 = static_cast<float>(k % kSamplesPerSegment) / kSamplesPerSegment;
    const float ds = _sampleDistances[k + 1] - _sampleDistances[k];
    auto slope = [&](float u) {
      const float speed = piece.Velocity(u).Length();
      return speed > 0 ? std::min(ds / (speed * du), kSteepestSlope) : kSteepestSlope;
    };
    _stepSlopes.push_back({slope(u0), slope(u0 + du)});
  }
}

float Path::PathLength() const {
  return _sampleDistances.empty() ? 0.0f : _sampleDistances.back();
}

float Path::WaypointDistance(size_t index) const {
  if (_sampleDistances.empty()) return 0;
  return _sampleDistances[std::min(index * kSamplesPerSegment, _sampleDistances.size() - 1)];
}

float Path::StandardizeDistance(float distance) const {
  const float length = PathLength();
  if (length <= 0) return 0;
  if (!_looped) return std::clamp(distance, 0.0f, length);
  const float wrapped = std::fmod(distance, length);
  return wrapped < 0 ? wrapped + length : wrapped;
}

size_t Path::FindSample(float s, size_t hint) const {
  const size_t last = _sampleDistances.size() - 2;
  size_t k = std::min(hint, last);
  if (_sampleDistances[k] <= s) {
    for (size_t step = 0; step < kStepsLookedOn; ++step, ++k)
      if (k == last || _sampleDistances[k + 1] > s) return k;
  }
  const auto after = std::upper_bound(_sampleDistances.begin(), _sampleDistances.end(), s);
  const auto index = std::max<ptrdiff_t>(after - _sampleDistances.begin() - 1, 0);
  return std::min(static_cast<size_t>(index), last);
}

// Between two samples, u follows distance on a cubic whose end slopes are the curve's own, so
// that the speed along the curve stays even inside a sample step as well as across it.
Path::Location Path::Locate(float distance, size_t& sample) const {
  const float s = StandardizeDistance(distance);
  const size_t k = sample = FindSample(s, sample);
  const size_t segment = k / kSamplesPerSegment;
  const float u0 = static_cast<float>(k % kSamplesPerSegment) / kSamplesPerSegment;
  const float du = 1.0f / kSamplesPerSegment;
  const float ds = _sampleDistances[k + 1] - _sampleDistances[k];
  if (ds <= 0) return {segment, u0};
  const float f = std::clamp((s - _sampleDistances[k]) / ds, 0.0f, 1.0f);
  const float h10 = f * (f - 1) * (f - 1), h11 = f * f * (f - 1);
  const StepSlopes& slopes = _stepSlopes[k];
  const float eased = f + h10 * (slopes.start - 1) + h11 * (slopes.end - 1);
  return {segment, u0 + du * eased};
}

Vec3 Path::EvaluatePosition(float distance) const {
  const Vec3 origin = gameObject().WorldPosition();
  const Quat rotation = gameObject().WorldRotation();
  if (_segments.empty()) return _samples.empty() ? origin : origin + rotation.Rotate(_samples[0]);
  const Location at = Locate(distance);
  return origin + rotation.Rotate(_segments[at.segment].At(at.u));
}

Vec3 Path::EvaluateTangent(float distance) const {
  const Quat rotation = gameObject().WorldRotation();
  if (_segments.empty()) return rotation.Rotate(kLocalForward);
  const Location at = Locate(distance);
  return Normalized(rotation.Rotate(_segments[at.segment].Velocity(at.u)));
}

Quat Path::EvaluateOrientation(float distance) const {
  return LookRotation(EvaluateTangent(distance));
}

Path::Pose Path::EvaluatePose(float distance) const {
  Cursor cursor;
  return EvaluatePose(distance, cursor);
}

Path::Pose Path::EvaluatePose(float distance, Cursor& cursor) const {
  if (_segments.empty()) return {EvaluatePosition(distance), EvaluateOrientation(distance)};
  const Vec3 origin = gameObject().WorldPosition();
  const Quat rotation = gameObject().WorldRotation();
  const Location at = Locate(distance, cursor.sample);
  const Segment& piece = _segments[at.segment];
  const Vec3 tangent = Normalized(rotation.Rotate(piece.Velocity(at.u)));
  return {origin + rotation.Rotate(piece.At(at.u)), Facing(tangent, cursor)};
}

// The same tangent bits give the same rotation, so a facing already worked out is reused.
Quat Path::Facing(Vec3 tangent, Cursor& cursor) {
  for (const auto& facing : cursor.facings)
    if (facing && SameBits(facing->tangent, tangent)) return facing->rotation;
  const Quat rotation = LookRotation(tangent);
  cursor.facings[cursor.nextFacing] = Cursor::Facing{tangent, rotation};
  cursor.nextFacing = (cursor.nextFacing + 1) % cursor.facings.size();
  return rotation;
}

float Path::FindClosestDistance(Vec3 worldPoint) const {
  if (_samples.size() < 2) return 0;
  const Vec3 local =
      Inverse(gameObject().WorldRotation()).Rotate(worldPoint - gameObject().WorldPosition());
  float best = 0;
  float bestSquared = LengthSquared(local - _samples[0]);
  for (size_t k = 0; k + 1 < _samples.size(); ++k) {
    const Vec3 chord = _samples[k + 1] - _samples[k];
    const float chordSquared = LengthSquared(chord);
    const float t = chordSquared > 0
                        ? std::clamp(Dot(local - _samples[k], chord) / chordSquared, 0.0f, 1.0f)
                        : 0.0f;
    const float squared = LengthSquared(local - (_samples[k] + chord * t));
    if (squared < bestSquared) {
      bestSquared = squared;
      best = _sampleDistances[k] + (_sampleDistances[k + 1] - _sampleDistances[k]) * t;
    }
  }
  return StandardizeDistance(best);
}

void DollyCart::Start() {
  Place();
}

void DollyCart::FixedUpdate() {
  if (!path) return;
  position =
      path->StandardizeDistance(position + speed * static_cast<float>(Clock::kFixedDeltaTime));
  Place();
}

void DollyCart::Place() {
  if (!path) return;
  const Path::Pose pose = path->EvaluatePose(position, _cursor);
  PlaceInWorld(gameObject(), pose.position, pose.rotation);
}

}  // namespace engine
