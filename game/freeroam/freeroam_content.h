#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/navigation.h"
#include "engine/ui.h"
#include "engine/virtual_camera.h"
#include "game/freeroam/character_controller.h"
#include "game/freeroam/effects_content.h"
#include "game/freeroam/swiming.h"

namespace furlong::freeroam {

// The stable hand's settings, as content/freeroam/character.json gives them.
struct ControllerSettings {
  bool useRootMotion = true;
  float walkMovementSpeed = 2;
  MinMax runMovementSpeed{2, 5};
  float movingTurnSpeed = 360, stationaryTurnSpeed = 180;
  float jumpPower = 12, airMovementSpeed = 5, runDampThreshold = 0.5f;
  float moveSpeedMultiplier = 1, leanAngle = 10;
  float forwardCastHeight = 0.5f, forwardCastDistance = 0.6f;
  float gravityMultiplier = 2;
  float groundCheckDistance = 0.2f, groundCheckDistanceOffset = 0.1f;

  void ApplyTo(CharacterController& controller) const;
};

// The horse that follows the player: its walker, its agent and the foal that stands in when
// the stable is empty.
struct FollowerContent {
  ControllerSettings controller;
  Grounder grounder;
  float capsuleRadius = 0.45f;
  float capsuleHeight = 1.3f;
  float capsuleBottom = 0.6f;
  float agentSpeed = 1;
  float agentAcceleration = 6;
  float stoppingDistance = 2;
  // Where it stands at the start, from the player's spawn.
  engine::Vec3 offsetFromPlayer;
  std::map<std::string, engine::Vec3> bones;
  std::vector<engine::AnimationState> states;
  std::string foalName;
  int32_t foalTexture1 = 0;
  int32_t foalTexture2 = 0;
  float foalScale = 0.7f;
};

struct CharacterContent {
  ControllerSettings controller;
  Grounder grounder;
  Swiming swimming;
  float capsuleRadius = 0.3f;
  float capsuleHeight = 1.4f;
  // Height of the capsule's bottom above the feet, above the Grounder's step.
  float capsuleBottom = 0.35f;
  std::map<std::string, engine::Vec3> bones;
  float turnSpeed = 1.5f;
  engine::Vec3 followTargetOffset;
  float xSpeed = 180;
  float ySpeed = 1.2f;
  engine::FreeLookCamera::Rig rigs[3];
  float fieldOfView = 55;
  std::vector<engine::AnimationState> states;
  StepsContent steps;
  PathLineContent pathLine;
  FollowerContent follower;
};

struct PropContent {
  std::string name;
  // What the window draws it as, fitted to its size.
  std::string mesh = "box";
  engine::Vec3 position;
  engine::Vec3 size;
  float pitch = 0;
  float yaw = 0;
  engine::Color color;
};

// A round hill: `height` at its centre, falling off as a cosine to nothing at `radius`.
struct HillContent {
  engine::Vec2 center;
  float radius = 1;
  float height = 0;
};

// A fenced paddock with a gate in its west side; the guide line leads into it.
struct PaddockContent {
  engine::Vec2 center;
  engine::Vec2 size{10, 10};
  float gateWidth = 3;
  float fenceHeight = 1;
  engine::Color color;
};

// The level's layers that content names: the ground, the pond's bed and the water.
inline constexpr std::array<std::string_view, 3> kMeadowLayerNames{"ground", "pondBed", "water"};

// The walker the navigation mesh is built for and the layers it is built from.
struct NavigationContent {
  engine::NavMeshBuildSettings settings;
  std::vector<std::string> walkableLayers;
  std::vector<std::string> carvedLayers;
};

// The meadow, as content/freeroam/meadow.json gives it.
struct MeadowContent {
  engine::Vec3 spawnPosition;
  float spawnYaw = 0;
  float groundHalfSize = 40;
  float groundThickness = 1;
  // Distance between the ground's height samples.
  float groundSampleSpacing = 1;
  engine::Color groundColor;
  std::vector<HillContent> hills;
  engine::Vec2 pondMin, pondMax;
  float pondFloorHeight = -1.8f;
  float waterLevel = -0.2f;
  float rampLength = 6;
  engine::Color pondFloorColor, waterColor;
  std::vector<PropContent> props;
  PaddockContent paddock;
  NavigationContent navigation;
};

// The ground's height at (x, z): the sum of the hills there.
float GroundHeight(const MeadowContent& meadow, float x, float z);

// Both throw the content error "<file>: <entry>: <problem>".
CharacterContent ReadCharacterContent(const std::filesystem::path& file);
MeadowContent ReadMeadowContent(const std::filesystem::path& file);

}  // namespace furlong::freeroam
