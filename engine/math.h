#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 Normalized(Vec3 v) {
  const float length = v.Length();
  return length > 0 ? v * (1.0f / length) : Vec3{};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(Quat, Quat) = default;

  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates a vector by this (unit) quaternion.
  Vec3 Rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
  }
  static Quat AxisAngle(Vec3 axis, float radians) {
    const Vec3 a = Normalized(axis) * std::sin(radians / 2);
    return {a.x, a.y, a.z, std::cos(radians / 2)};
  }
  // Yaw about Y, then pitch about X, then roll about Z, in degrees (applied roll first).
  static Quat Euler(float pitchDegrees, float yawDegrees, float rollDegrees);
};

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// The inverse of a unit quaternion.
inline Quat Inverse(Quat q) {
  return {-q.x, -q.y, -q.z, q.w};
}
inline float Dot(Quat a, Quat b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline Quat NormalizedQuat(Quat q) {
  const float length = std::sqrt(Dot(q, q));
  return length > 0 ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : Quat{};
}

inline Quat Quat::Euler(float pitchDegrees, float yawDegrees, float rollDegrees) {
  return AxisAngle({0, 1, 0}, yawDegrees * kDegToRad) *
         AxisAngle({1, 0, 0}, pitchDegrees * kDegToRad) *
         AxisAngle({0, 0, 1}, rollDegrees * kDegToRad);
}

// Pitch, yaw and roll in degrees, each wrapped into 0 to 360, such that
// Quat::Euler(angles) gives the rotation back.
Vec3 EulerDegrees(Quat q);
// Spherical interpolation along the shorter arc; t is clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);
// The shortest rotation that turns direction `from` onto `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
// Rotation taking +X, +Y, +Z to the given orthonormal basis.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward);
// The rotation whose forward (+Z) is `forward` and whose up leans toward `up`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

// The angle wrapped into 0 to 360 degrees.
inline float WrapDegrees360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}
// The angle wrapped into (-180, 180] degrees.
inline float WrapDegrees180(float degrees) {
  const float wrapped = WrapDegrees360(degrees);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

inline float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}
inline float LerpFloat(float a, float b, float t) {
  return a + (b - a) * t;
}
// `current` moved toward `target` by at most maxDelta, landing on it when within one step.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// `current` moved toward `target` by at most maxDelta along the line between them.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 gap = target - current;
  const float length = gap.Length();
  return length <= maxDelta ? target : current + gap * (maxDelta / length);
}
// Exponential approach: the share of the way to cover this frame at `rate` per second, 0 to 1.
inline float DampFactor(float rate, float dt) {
  return Clamp01(1 - std::exp(-rate * dt));
}
// Critically damped follow toward `target` that reaches it in about `smoothTime` seconds;
// `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// Column-major 4x4 matrix, as OpenGL reads it.
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float& at(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
  float at(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

  static Mat4 Translation(Vec3 offset);
  static Mat4 Scaling(Vec3 scale);
  static Mat4 Rotation(Quat rotation);
  // Scale, then rotation, then translation, as a scene object's transform applies them.
  static Mat4 Transform(Vec3 position, Quat rotation, Vec3 scale);
  // World to view space for an eye at `position` turned by `rotation`: the view looks down +Z
  // as the eye does, with +X to its right and +Y up.
  static Mat4 ViewFrom(Vec3 position, Quat rotation);
  // View space (looking down +Z) to clip space; depth runs from -1 at near to 1 at far.
  static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);

  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;
  // The length the transform gives a unit vector along its largest axis.
  float LargestScale() const;
  // Turns normals as the transform turns surfaces (column-major 3x3, not of unit length).
  std::array<float, 9> NormalMatrix() const;
  // The inverse of a transform that has one.
  Mat4 Inverse() const;
  friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

}  // namespace engine
