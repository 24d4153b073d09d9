#include "engine/math.h"

namespace engine {

Vec3 EulerDegrees(Quat q) {
  // Inverse of yaw * pitch * roll: pitch from the rotated forward's height.
  const float sinPitch = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::abs(sinPitch) < 0.9999f) {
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
  if (cosine < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  if (cosine > 0.9995f) {
    return NormalizedQuat({LerpFloat(a.x, b.x, t), LerpFloat(a.y, b.y, t), LerpFloat(a.z, b.z, t),
                           LerpFloat(a.w, b.w, t)});
  }
  const float angle = std::acos(cosine);
  const float wa = std::sin((1 - t) * angle) / std::sin(angle);
  const float wb = std::sin(t * angle) / std::sin(angle);
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = Dot(a, b);
  if (cosine < -0.99999f) {
    // Opposite directions: half a turn about any axis square to them.
    Vec3 axis = Cross({1, 0, 0}, a);
    if (Dot(axis, axis) < 1e-6f) axis = Cross({0, 1, 0}, a);
    return Quat::AxisAngle(axis, kPi);
  }
  const Vec3 axis = Cross(a, b);
  return NormalizedQuat({axis.x, axis.y, axis.z, 1 + cosine});
}

// Rotation taking +X, +Y, +Z to the given orthonormal basis.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
  const float trace = right.x + up.y + forward.z;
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
  return FromBasis(right, Cross(f, right), f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  const float omega = 2 / std::max(smoothTime, 0.0001f);
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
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

Mat4 ViewMatrix(Vec3 position, Quat rotation) {
  // The eye looks down +Z; the view space looks down -Z, so X and Z flip.
  const Quat toView = Inverse(rotation);
  const Vec3 axes[3] = {toView.Rotate({1, 0, 0}), toView.Rotate({0, 1, 0}),
                        toView.Rotate({0, 0, 1})};
  const float flip[3] = {-1, 1, -1};
  Mat4 view;
  for (int column = 0; column < 3; ++column) {
    const Vec3 a = axes[column];
    view.at(0, column) = a.x * flip[0];
    view.at(1, column) = a.y * flip[1];
    view.at(2, column) = a.z * flip[2];
  }
  const Vec3 moved = toView.Rotate(position * -1.0f);
  view.at(0, 3) = moved.x * flip[0];
  view.at(1, 3) = moved.y * flip[1];
  view.at(2, 3) = moved.z * flip[2];
  return view;
}

Mat4 PerspectiveMatrix(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
  const float f = 1 / std::tan(verticalFovDegrees * kDegToRad / 2);
  Mat4 projection;
  projection.m.fill(0);
  projection.at(0, 0) = f / aspect;
  projection.at(1, 1) = f;
  projection.at(2, 2) = (farClip + nearClip) / (nearClip - farClip);
  projection.at(2, 3) = 2 * farClip * nearClip / (nearClip - farClip);
  projection.at(3, 2) = -1;
  return projection;
}

}  // namespace engine
