/*
 * Chooses one virtual camera and moves the real one to its view. Enabled cameras sign up in the
 * world's CameraRegistry, whose Live picks the winner. CameraBrain::ManualUpdate asks that camera
 * for its pose, blends from the last output when the winner has changed, adds the shake of running
 * impulses and writes the result to its own object.
 */
#include "engine/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render.h"
#include "engine/world.h"

namespace engine {
namespace {
constexpr float kShakeHertz = 14;
}  // namespace

float CameraBlend::Weight(float elapsed) const {
  if (style == BlendStyle::kCut || duration <= 0) return 1;
  // Half a second into a 2 second blend, t is 0.25, which eases to 0.0625 times 2.5, about 0.156;
  // the linear style keeps 0.25.
  const float t = Clamp01(elapsed / duration);
  return style == BlendStyle::kLinear ? t : t * t * (3 - 2 * t);
}

void VirtualCamera::OnEnable() {
  _activation = world().cameras().Add(*this);
}

void VirtualCamera::OnDisable() {
  world().cameras().Remove(*this);
}

CameraPose VirtualCamera::Aim(Vec3 position) const {
  Quat rotation = gameObject().WorldRotation();
  if (const GameObject* target = lookAt.get()) {
    const Vec3 toTarget = target->WorldPosition() - position;
    // A target at the camera's own position gives no direction, so the object's rotation stands.
    if (toTarget.Length() > 1e-4f) rotation = LookRotation(toTarget);
  }
  return {position, rotation, fieldOfView};
}

CameraPose VirtualCamera::UpdatePose(float) {
  const GameObject* target = follow.get();
  const Vec3 position =
      target ? target->WorldPosition() + followOffset : gameObject().WorldPosition();
  const CameraPose pose = Aim(position);
  gameObject().SetWorldPose(pose.position, pose.rotation);
  return pose;
}

Vec3 FreeLookCamera::OrbitOffset() const {
  const float y = Clamp01(yAxis.value);
  const Rig& low = y < 0.5f ? rigs[0] : rigs[1];
  const Rig& high = y < 0.5f ? rigs[1] : rigs[2];
  // At y 0.25 the rigs are 0 and 1 with t 0.5, so the default rigs give height 1.1 and radius 4.
  // At y 0.5 the upper pair starts with t 0, which is the middle rig, so the two halves join
  // without a jump.
  const float t = y < 0.5f ? y * 2 : (y - 0.5f) * 2;
  const float height = LerpFloat(low.height, high.height, t);
  const float radius = LerpFloat(low.radius, high.radius, t);
  return Quat::AxisAngle({0, 1, 0}, xAxis.value * kDegToRad).Rotate({0, height, -radius});
}

CameraPose FreeLookCamera::UpdatePose(float dt) {
  const Input& input = world().input();
  for (OrbitAxis* axis : {&xAxis, &yAxis})
    if (!axis->inputAxisName.empty()) axis->inputValue = input.GetAxisRaw(axis->inputAxisName);
  // The heading wraps so that it can keep turning, while the height stops at its ends. Both
  // advance even without a follow target.
  xAxis.value = WrapDegrees180(xAxis.value + xAxis.inputValue * xAxis.maxSpeed * dt);
  yAxis.value = Clamp01(yAxis.value + yAxis.inputValue * yAxis.maxSpeed * dt);
  const GameObject* target = follow.get();
  if (!target) return VirtualCamera::UpdatePose(dt);
  const Vec3 pivot = target->WorldPosition() + Vec3{0, lookHeight, 0};
  const Vec3 wanted = target->WorldPosition() + OrbitOffset();
  Vec3 position = wanted;
  const Vec3 toCamera = wanted - pivot;
  // A hit 2 units out with a gap of 0.2 puts the camera 1.8 from the pivot; the max keeps it from
  // passing behind the pivot when the hit is nearer than the gap.
  if (const auto hit = world().physics().Raycast(pivot, toCamera, toCamera.Length(), obstacleMask,
                                                 nullptr, QueryTriggers::kIgnore))
    position = pivot + Normalized(toCamera) * std::max(0.0f, hit->distance - obstacleGap);
  CameraPose pose{position, LookRotation(pivot - position), fieldOfView};
  if ((pivot - position).Length() < 1e-4f) pose.rotation = gameObject().WorldRotation();
  gameObject().SetWorldPose(pose.position, pose.rotation);
  return pose;
}

void ImpulseSource::GenerateImpulse() {
  world().cameras().AddImpulse(world().clock().time, amplitude, duration);
}

uint64_t CameraRegistry::Add(VirtualCamera& camera) {
  _cameras.emplace_back(&camera);
  return _nextActivation++;
}

void CameraRegistry::Remove(VirtualCamera& camera) {
  std::erase_if(_cameras, [&](const Ref<VirtualCamera>& c) { return !c || c.get() == &camera; });
}

VirtualCamera* CameraRegistry::Live() const {
  VirtualCamera* best = nullptr;
  for (const auto& ref : _cameras) {
    VirtualCamera* camera = ref.get();
    if (!camera || !camera->isActiveAndEnabled()) continue;
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->activation() > best->activation()))
      best = camera;
  }
  return best;
}

void CameraRegistry::AddImpulse(double time, float amplitude, float duration) {
  // Expired impulses are dropped only here; ShakeAt passes over them until then.
  std::erase_if(_impulses, [&](const Impulse& i) { return time - i.start > i.duration; });
  _impulses.push_back({time, amplitude, duration});
}

float CameraRegistry::ShakeAt(double time) const {
  float shake = 0;
  for (const Impulse& impulse : _impulses) {
    const float age = static_cast<float>(time - impulse.start);
    if (age < 0 || age > impulse.duration) continue;
    // The wave starts at 0 and fades linearly: amplitude 0.3 over 0.5 s has its first crest, about
    // 0.29, near 1/56 s.
    shake +=
        impulse.amplitude * (1 - age / impulse.duration) * std::sin(2 * kPi * kShakeHertz * age);
  }
  return shake;
}

Camera* CameraBrain::outputCamera() const {
  return gameObject().GetComponent<Camera>();
}

void CameraBrain::FixedUpdate() {
  if (updateMethod == CameraUpdate::kFixedUpdate)
    ManualUpdate(static_cast<float>(Clock::kFixedDeltaTime));
}

void CameraBrain::LateUpdate() {
  if (updateMethod == CameraUpdate::kLateUpdate)
    ManualUpdate(static_cast<float>(world().clock().deltaTime));
}

void CameraBrain::ManualUpdate(float dt) {
  VirtualCamera* live = world().cameras().Live();
  if (live != _active.get()) {
    // A switch in mid-blend starts from the view reached so far. The very first camera has nothing
    // to blend from and shows at once.
    if (_active || _blendFrom) _blendFrom = _output;
    _blend = defaultBlend;
    _blendElapsed = 0;
    _active = live;
    if (_blend.Weight(0) >= 1) _blendFrom.reset();
  }
  if (!live) return;
  const CameraPose target = live->UpdatePose(dt);
  CameraPose pose = target;
  if (_blendFrom) {
    _blendElapsed += dt;
    const float w = _blend.Weight(_blendElapsed);
    pose = {Lerp(_blendFrom->position, target.position, w),
            Slerp(_blendFrom->rotation, target.rotation, w),
            LerpFloat(_blendFrom->fieldOfView, target.fieldOfView, w)};
    if (w >= 1) _blendFrom.reset();
  }
  // Stored without the shake, so that a later blend does not start from a shaken view.
  _output = pose;
  const Vec3 shaken = pose.position + Vec3{0, world().cameras().ShakeAt(world().clock().time), 0};
  gameObject().SetWorldPose(shaken, pose.rotation);
  if (Camera* camera = outputCamera()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace engine
