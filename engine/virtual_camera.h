#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"

namespace engine {

class Camera;

enum class BlendStyle { kCut, kEaseInOut, kLinear };
struct CameraBlend {
  BlendStyle style = BlendStyle::kEaseInOut;
  float duration = 2;
  // Share of the way from the old view to the new after `elapsed` seconds, 0 to 1.
  float Weight(float elapsed) const;
};

// When the brain moves the real camera: in each physics step or after each frame.
enum class CameraUpdate { kFixedUpdate, kLateUpdate };

struct CameraPose {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;
};

// A view the brain may show: the live one with the highest priority wins, ties going to the
// one enabled last.
class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ref<GameObject> follow;
  Ref<GameObject> lookAt;
  // Where the camera sits relative to `follow`, in world axes.
  Vec3 followOffset{0, 2, -5};
  float fieldOfView = 60;

  uint64_t activation() const { return _activation; }
  // The view this camera asks for now; also moves the camera's own object there.
  virtual CameraPose UpdatePose(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  CameraPose Aim(Vec3 position) const;

 private:
  uint64_t _activation = 0;
};

// One orbit axis. Code feeds inputValue; an axis with an input name reads it from the input
// table instead.
struct OrbitAxis {
  float value = 0;
  float maxSpeed = 300;  // per second at full input
  std::string inputAxisName;
  float inputValue = 0;
};

// A camera on an orbit round its follow target: X is the heading in degrees, Y goes 0 to 1 from
// the bottom rig through the middle to the top. Anything on obstacleMask between the target and
// the camera pulls the camera in in front of it.
class FreeLookCamera : public VirtualCamera {
 public:
  struct Rig {
    float height;
    float radius;
  };
  OrbitAxis xAxis;
  OrbitAxis yAxis{0.5f, 2, "", 0};
  Rig rigs[3] = {{0.4f, 3}, {1.8f, 5}, {4.5f, 3.5f}};
  uint32_t obstacleMask = 0;
  float obstacleGap = 0.2f;
  // Height on the follow target the camera looks at.
  float lookHeight = 1.4f;

  CameraPose UpdatePose(float dt) override;
  // Offset from the target at the current axes, before any pull-in.
  Vec3 OrbitOffset() const;
};

// Shakes the view of the brain that hears it.
class ImpulseSource : public Component {
 public:
  float amplitude = 0.3f;
  float duration = 0.5f;
  void GenerateImpulse();
};

// The live virtual cameras and the running impulses of a world.
class CameraRegistry {
 public:
  uint64_t Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  // Highest priority, ties to the latest enabled; null when none is live.
  VirtualCamera* Live() const;
  void AddImpulse(double time, float amplitude, float duration);
  // Vertical shake at that time.
  float ShakeAt(double time) const;

 private:
  struct Impulse {
    double start;
    float amplitude, duration;
  };
  std::vector<Ref<VirtualCamera>> _cameras;
  std::vector<Impulse> _impulses;
  uint64_t _nextActivation = 1;
};

// Sits on the real camera and moves it to the live virtual camera, blending when that changes.
class CameraBrain : public Component {
 public:
  CameraBlend defaultBlend;
  CameraUpdate updateMethod = CameraUpdate::kLateUpdate;

  VirtualCamera* activeCamera() const { return _active.get(); }
  bool blending() const { return _blendFrom.has_value(); }
  // The brain's camera; null when its object has none.
  Camera* outputCamera() const;
  // Moves the camera for dt seconds; the brain calls it at its update timing.
  void ManualUpdate(float dt);

 protected:
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  Ref<VirtualCamera> _active;
  std::optional<CameraPose> _blendFrom;
  CameraBlend _blend;
  float _blendElapsed = 0;
  CameraPose _output;
};

}  // namespace engine
