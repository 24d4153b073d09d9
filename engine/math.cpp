/*
 * Implements the rotation, smoothing and matrix functions of the engine's maths. Rotations are
 * unit quaternions, with +Z as forward, +X as right and +Y as up. Matrices multiply column
 * vectors, so in a product the rightmost factor acts first. Degenerate input such as a zero
 * direction or a singular matrix mostly falls back to the identity instead of dividing by zero.
 */
#include "engine/math.h"

#include <utility>

namespace engine {

Vec3 EulerDegrees(Quat q) {
  // Inverse of yaw * pitch * roll: pitch from the rotated forward's height.
  const float sinPitch = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  // Positive pitch looks down. The clamp above matters because rounding can push the sine just
  // past 1, where asin gives NaN.
  const float pitch = std::asin(sinPitch);
  float yaw, roll;
  // Near the poles both arguments of each atan2 shrink toward 0 and the angles turn to noise. The
  // limit 0.9999 is a pitch of about 89.2 degrees.
  if (std::abs(sinPitch) < 0.9999f) {
    // Yaw comes from the x and z of the rotated forward, roll from the heights of the rotated
    // right and up.
    yaw = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
    roll = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z));
  } else {
    // Looking straight up or down: yaw and roll turn about one axis, so roll is taken as 0.
    yaw = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
    roll = 0;
  }
  return {WrapDegrees360(pitch * kRadToDeg), WrapDegrees360(yaw * kRadToDeg),
          WrapDegrees360(roll * kRadToDeg)};
}

Quat Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float cosine = Dot(a, b);
  // q and -q are the same rotation, so flipping one of them selects the shorter arc.
  if (cosine < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // For nearly equal rotations sin(angle) is close to 0 and the division below loses precision; a
  // normalised straight blend is as good there.
  if (cosine > 0.9995f) {
    return NormalizedQuat({LerpFloat(a.x, b.x, t), LerpFloat(a.y, b.y, t), LerpFloat(a.z, b.z, t),
                           LerpFloat(a.w, b.w, t)});
  }
  const float angle = std::acos(cosine);
  // The weights keep the result at unit length: for a 60 degree angle and t = 0.5 both are 0.5 /
  // 0.866 = 0.577.
  const float wa = std::sin((1 - t) * angle) / std::sin(angle);
  const float wb = std::sin(t * angle) / std::sin(angle);
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = Dot(a, b);
  // Here the cross product and 1 + cosine both vanish, so the general formula has no axis to work
  // with.
  if (cosine < -0.99999f) {
    // Opposite directions: half a turn about any axis square to them.
    Vec3 axis = Cross({1, 0, 0}, a);
    // The first cross product is near zero when `a` lies along X; Y is then square to it.
    if (Dot(axis, axis) < 1e-6f) axis = Cross({0, 1, 0}, a);
    return Quat::AxisAngle(axis, kPi);
  }
  const Vec3 axis = Cross(a, b);
  // This is the half-angle quaternion before scaling: at 90 degrees the axis has length 1 and w is
  // 1, which normalise to 0.707 each. A zero input vector gives the identity.
  return NormalizedQuat({axis.x, axis.y, axis.z, 1 + cosine});
}

// Rotation taking +X, +Y, +Z to the given orthonormal basis.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
  const float trace = right.x + up.y + forward.z;
  // The trace equals 4w² - 1, so s is 4w. The branches below divide by x, y or z instead when w is
  // small, which keeps the divisor away from 0.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    return {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, s / 4};
  }
  if (right.x > up.y && right.x > forward.z) {
    const float s = std::sqrt(1 + right.x - up.y - forward.z) * 2;
    return {s / 4, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
  }
  if (up.y > forward.z) {
    const float s = std::sqrt(1 + up.y - right.x - forward.z) * 2;
    return {(up.x + right.y) / s, s / 4, (forward.y + up.z) / s, (forward.x - right.z) / s};
  }
  const float s = std::sqrt(1 + forward.z - right.x - up.y) * 2;
  return {(forward.x + right.z) / s, (forward.y + up.z) / s, s / 4, (right.y - up.x) / s};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = Normalized(forward);
  if (Dot(f, f) == 0) return {};
  Vec3 right = Normalized(Cross(up, f));
  // Straight along `up`: any right square to it will do.
  if (Dot(right, right) == 0) right = {1, 0, 0};
  // Up is rebuilt from the other two axes, so the given `up` need not be square to `forward`.
  return FromBasis(right, Cross(f, right), f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  const float omega = 2 / std::max(smoothTime, 0.0001f);
  const float x = omega * dt;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715 = 0.368.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  // From 0 toward 10 at rest, with smoothTime 1 and dt 0.5, change and temp are both -10, so the
  // result is 10 - 20 * 0.368 = 2.63.
  return target + (change + temp) * decay;
}

Mat4 Mat4::Translation(Vec3 offset) {
  Mat4 t;
  t.at(0, 3) = offset.x;
  t.at(1, 3) = offset.y;
  t.at(2, 3) = offset.z;
  return t;
}

Mat4 Mat4::Scaling(Vec3 scale) {
  Mat4 s;
  s.at(0, 0) = scale.x;
  s.at(1, 1) = scale.y;
  s.at(2, 2) = scale.z;
  return s;
}

Mat4 Mat4::Rotation(Quat rotation) {
  Mat4 r;
  // The columns of a rotation matrix are the places where the three axes land.
  const Vec3 columns[3] = {rotation.Rotate({1, 0, 0}), rotation.Rotate({0, 1, 0}),
                           rotation.Rotate({0, 0, 1})};
  for (int c = 0; c < 3; ++c) {
    r.at(0, c) = columns[c].x;
    r.at(1, c) = columns[c].y;
    r.at(2, c) = columns[c].z;
  }
  return r;
}

Mat4 Mat4::Transform(Vec3 position, Quat rotation, Vec3 scale) {
  return Translation(position) * Rotation(rotation) * Scaling(scale);
}

Mat4 Mat4::ViewFrom(Vec3 position, Quat rotation) {
  // Undoes the eye's placement in reverse: first move the eye to the origin, then turn back.
  return Rotation(engine::Inverse(rotation)) * Translation(position * -1.0f);
}

Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
  const float focal = 1 / std::tan(verticalFovDegrees * kDegToRad / 2);
  Mat4 p;
  // A new Mat4 is the identity, and the 1 left at (3, 3) would spoil w.
  p.m.fill(0);
  p.at(0, 0) = focal / aspect;
  p.at(1, 1) = focal;
  // With near 1 and far 3 these two entries are 2 and -3: depth 1 gives (2 - 3) / 1 = -1 and depth
  // 3 gives (6 - 3) / 3 = 1.
  p.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
  p.at(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
  // Copies view depth into w, so the perspective divide shrinks distant things.
  p.at(3, 2) = 1;
  return p;
}

Vec3 Mat4::TransformDirection(Vec3 d) const {
  // Leaves out the translation column, since moving a thing does not change its directions.
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
          at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

float Mat4::LargestScale() const {
  return std::max({TransformDirection({1, 0, 0}).Length(), TransformDirection({0, 1, 0}).Length(),
                   TransformDirection({0, 0, 1}).Length()});
}

std::array<float, 9> Mat4::NormalMatrix() const {
  // The cofactors of the upper 3x3 are its inverse transpose times its determinant; the
  // shader normalises, so only the determinant's sign matters.
  std::array<float, 9> c{};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // Wrapping the indices round gives each cofactor its sign without a separate (-1) factor.
      const int r1 = (row + 1) % 3, r2 = (row + 2) % 3;
      const int c1 = (column + 1) % 3, c2 = (column + 2) % 3;
      c[static_cast<size_t>(column * 3 + row)] = at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1);
    }
  const float determinant = at(0, 0) * c[0] + at(0, 1) * c[3] + at(0, 2) * c[6];
  // A mirroring transform has a negative determinant, which would leave the normals pointing
  // inward.
  if (determinant < 0)
    for (float& v : c) v = -v;
  return c;
}

Mat4 Mat4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting on [M | I].
  std::array<std::array<double, 8>, 4> rows{};
  for (size_t r = 0; r < 4; ++r)
    for (size_t c = 0; c < 4; ++c) {
      rows[r][c] = at(static_cast<int>(r), static_cast<int>(c));
      rows[r][c + 4] = r == c ? 1 : 0;
    }
  for (size_t col = 0; col < 4; ++col) {
    size_t pivot = col;
    // Taking the largest entry as pivot avoids dividing by a zero or tiny one while a better row
    // exists.
    for (size_t r = col + 1; r < 4; ++r)
      if (std::abs(rows[r][col]) > std::abs(rows[pivot][col])) pivot = r;
    std::swap(rows[col], rows[pivot]);
    const double lead = rows[col][col];
    // A column without a pivot means the matrix is singular; the result is then the identity.
    if (lead == 0) return {};
    for (double& v : rows[col]) v /= lead;
    for (size_t r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double factor = rows[r][col];
      for (size_t c = 0; c < 8; ++c) rows[r][c] -= factor * rows[col][c];
    }
  }
  Mat4 inverse;
  // The left half is now the identity, so the right half holds the inverse.
  for (size_t r = 0; r < 4; ++r)
    for (size_t c = 0; c < 4; ++c)
      inverse.at(static_cast<int>(r), static_cast<int>(c)) = static_cast<float>(rows[r][c + 4]);
  return inverse;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  // The bottom row is ignored and nothing is divided by w, so this suits affine transforms, not
  // Perspective.
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 out;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
      out.at(row, column) = sum;
    }
  return out;
}

}  // namespace engine
