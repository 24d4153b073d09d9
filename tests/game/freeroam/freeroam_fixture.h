#pragma once

#include <cmath>

#include "engine/level_collider.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/freeroam/character_controller.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/game_manager.h"
#include "game/scene_names.h"
#include "scenes/free_roam_scene.h"
#include "tests/support/scene_fixture.h"

namespace freeroam_test {

using engine::Vec3;

// Lanes of the test level, each started from z = kLaneStart facing +z.
inline constexpr float kLaneStart = -36;
inline constexpr float kFeatureZ = -30;
inline constexpr float kFlatLane = -30;
inline constexpr float kStepLane = 22;
inline constexpr float kWallLane = 27;
inline constexpr float kGentleLane = 32;
inline constexpr float kSteepLane = 37;
inline constexpr float kSteepMeshLane = 17;

// A box of level geometry on the solid layer.
inline engine::GameObject& LevelBox(engine::Scene& scene, const char* name, Vec3 center, Vec3 size,
                                    engine::Quat rotation = {}) {
  engine::GameObject& box = scene.CreateObject(name);
  box.localPosition = center;
  box.localRotation = rotation;
  auto& collider = box.AddComponent<engine::Collider>();
  collider.shape = engine::ColliderShape::kBox;
  collider.size = size;
  return box;
}

// A slope rising along +z from the ground at kFeatureZ.
inline void Slope(engine::Scene& scene, const char* name, float lane, float degrees) {
  const float radians = degrees * engine::kDegToRad;
  const float length = 8, thick = 0.5f;
  const Vec3 up{0, std::cos(radians), -std::sin(radians)};
  const Vec3 along{0, std::sin(radians), std::cos(radians)};
  LevelBox(scene, name, Vec3{lane, 0, kFeatureZ} + along * (length / 2) - up * (thick / 2),
           {4, thick, length}, engine::Quat::AxisAngle({1, 0, 0}, -radians));
}

// The same slope as a triangle mesh: one quad, 4 m wide, its front face up.
inline void MeshSlope(engine::Scene& scene, const char* name, float lane, float degrees) {
  const float length = 8, rise = length * std::sin(degrees * engine::kDegToRad);
  const float run = length * std::cos(degrees * engine::kDegToRad);
  engine::GameObject& slope = scene.CreateObject(name);
  slope.localPosition = {lane, 0, kFeatureZ};
  const Vec3 vertices[] = {{-2, 0, 0}, {2, 0, 0}, {-2, rise, run}, {2, rise, run}};
  const uint32_t indices[] = {0, 2, 1, 1, 2, 3};
  slope.AddComponent<engine::MeshCollider>().SetMesh(vertices, indices);
}

// The meadow (flat ground, the pond with its ramp and the jetty) plus a 0.25 m step, a wall
// and 20 and 50 degree slopes (the 50 also as a mesh), driven at 60 frames a second through the
// input table.
class FreeRoamFixture : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    world.RegisterScene(furlong::scene::kFreeRoam, scenes::BuildFreeRoam);
    world.RegisterScene(furlong::scene::kFreeRoamMeadow, [](engine::Scene& scene) {
      scenes::BuildFreeRoamMeadow(scene);
      LevelBox(scene, "step", {kStepLane, 0.125f, kFeatureZ + 4}, {4, 0.25f, 8});
      LevelBox(scene, "wall", {kWallLane, 1.5f, kFeatureZ + 0.25f}, {4, 3, 0.5f});
      Slope(scene, "gentleSlope", kGentleLane, 20);
      Slope(scene, "steepSlope", kSteepLane, 50);
      MeshSlope(scene, "steepMeshSlope", kSteepMeshLane, 50);
    });
    world.LoadScene(furlong::scene::kFreeRoam);
    Seconds(0.5);
  }

  engine::GameObject& Player() const { return *furlong::freeroam::GameManager::Instance()->Player; }
  furlong::freeroam::CharacterController& Character() const {
    return *Player().GetComponent<furlong::freeroam::CharacterController>();
  }
  furlong::freeroam::ControllerInputManager& Handler() const {
    return *Player().GetComponent<furlong::freeroam::ControllerInputManager>();
  }
  engine::Animator& Anim() const { return *Character().animator(); }
  engine::Input& In() { return world.input(); }

  // Puts the player at rest at the lane's start, facing +z.
  void PlaceAt(Vec3 at, float yawDegrees = 0) {
    Player().SetWorldPose(at, engine::Quat::Euler(0, yawDegrees, 0));
    Character().body()->velocity = {};
    Seconds(0.3);
  }
  void Run() {
    if (!Handler().m_Run) In().Tap("Run");
  }
};

}  // namespace freeroam_test
