/*
 * Turns the character and meadow content files into plain settings structs, checking values as
 * they are read. ReadCharacterContent and ReadMeadowContent open a file, take its root entry and
 * hand sub-entries to small readers, which list the keys they know, apply ranges and return a
 * filled struct. A value that breaks a rule fails at its own entry, so the error points to the
 * spot. Order matters where one value is checked against another, as the capsule is against the
 * controller. GroundHeight and ApplyTo put the finished settings to use.
 */
#include "game/freeroam/freeroam_content.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/content_json.h"
#include "game/freeroam/content_readers.h"

namespace furlong::freeroam {

using engine::Vec3;

float Member(const ContentEntry& entry, std::string_view name, const NumberRange& range) {
  return Float(entry.Member(name), range);
}

engine::Vec2 ReadVec2(const ContentEntry& entry) {
  // Settles the element count first, so the two reads below have something to read.
  entry.List(2, 2);
  return {Float(entry.Element(0)), Float(entry.Element(1))};
}

namespace {

bool ReadBool(const ContentEntry& entry) {
  return entry.Flag();
}

}  // namespace

// The controller must already be filled in, since its ground check distance is the lower limit for
// the bottom. The three results go straight into the caller's fields, which lets the player and
// the follower share this check.
void ReadCapsule(const ContentEntry& entry, const ControllerSettings& controller, float& radius,
                 float& height, float& bottom) {
  entry.Expect({"radius", "height", "bottom"});
  radius = Member(entry, "radius", kAboveZero);
  height = Member(entry, "height", kAboveZero);
  bottom = Member(entry, "bottom", kFromZero);
  // Equal is refused too: with a ground check distance of 0.2, a bottom of 0.2 fails and 0.35
  // passes.
  if (bottom <= controller.groundCheckDistance)
    entry.Member("bottom").Fail("must lie above the ground check distance");
}

ControllerSettings ReadController(const ContentEntry& entry) {
  // A new setting needs its name here, a read below and a line in ControllerSettings::ApplyTo, or
  // it never reaches the character.
  entry.Expect({"useRootMotion", "walkMovementSpeed", "runMovementSpeed", "movingTurnSpeed",
                "stationaryTurnSpeed", "jumpPower", "airMovementSpeed", "runDampThreshold",
                "moveSpeedMultiplier", "leanAngle", "forwardCastHeight", "forwardCastDistance",
                "gravityMultiplier", "groundCheckDistance", "groundCheckDistanceOffset"});
  ControllerSettings s;
  s.useRootMotion = ReadBool(entry.Member("useRootMotion"));
  s.walkMovementSpeed = Member(entry, "walkMovementSpeed", kFromZero);
  // The pair is written as a two-element list, lower speed first: [2, 5] becomes the range 2 to 5.
  const engine::Vec2 run = ReadVec2(entry.Member("runMovementSpeed"));
  s.runMovementSpeed = {run.x, run.y};
  s.movingTurnSpeed = Member(entry, "movingTurnSpeed", kFromZero);
  s.stationaryTurnSpeed = Member(entry, "stationaryTurnSpeed", kFromZero);
  s.jumpPower = Member(entry, "jumpPower", kFromZero);
  s.airMovementSpeed = Member(entry, "airMovementSpeed", kFromZero);
  s.runDampThreshold = Member(entry, "runDampThreshold", kFromZero);
  s.moveSpeedMultiplier = Member(entry, "moveSpeedMultiplier", kFromZero);
  s.leanAngle = Member(entry, "leanAngle");
  s.forwardCastHeight = Member(entry, "forwardCastHeight", kFromZero);
  s.forwardCastDistance = Member(entry, "forwardCastDistance", kFromZero);
  s.gravityMultiplier = Member(entry, "gravityMultiplier", kFromZero);
  s.groundCheckDistance = Member(entry, "groundCheckDistance", kFromZero);
  s.groundCheckDistanceOffset = Member(entry, "groundCheckDistanceOffset", kFromZero);
  return s;
}

Grounder ReadGrounder(const ContentEntry& entry) {
  entry.Expect({"handleRotation", "positionSpeed", "rotationSpeed", "offsets"});
  Grounder grounder;
  grounder.HandleRotation = ReadBool(entry.Member("handleRotation"));
  // Must be above zero, while the rotation speed below may be zero.
  grounder.PositionSpeed = Member(entry, "positionSpeed", kAboveZero);
  grounder.RotationSpeed = Member(entry, "rotationSpeed", kFromZero);
  // Asks for at least one offset, so the grounder is not left with an empty list.
  grounder.GroundCheckOffset = entry.Member("offsets").Elements(ReadVec3, 1);
  return grounder;
}

namespace {

Swiming ReadSwimming(const ContentEntry& entry) {
  entry.Expect({"boneToSwim", "neckBone", "floatSpeed", "boneCheckDistance", "boneDistanceOffset",
                "boneOffset", "groundCheckDistance", "groundCheckDistanceOffset", "canDive",
                "diveAnimations"});
  Swiming swim;
  swim.BoneToSwim = entry.Member("boneToSwim").Text();
  swim.NeckBone = entry.Member("neckBone").Text();
  swim.FloatSpeed = Member(entry, "floatSpeed", kFromZero);
  swim.m_BoneCheckDistance = Member(entry, "boneCheckDistance", kFromZero);
  swim.m_BoneDistanceOffset = Member(entry, "boneDistanceOffset", kFromZero);
  swim.m_BoneOffset = Member(entry, "boneOffset");
  swim.m_GroundCheckDistance = Member(entry, "groundCheckDistance", kFromZero);
  swim.m_GroundCheckDistanceOffset = Member(entry, "groundCheckDistanceOffset", kFromZero);
  swim.CanDive = ReadBool(entry.Member("canDive"));
  // The list may be empty, so content can leave out dive animations whatever canDive says.
  swim.DiveAnimations = entry.Member("diveAnimations").Elements(&ContentEntry::Text, 0);
  return swim;
}

// Sets animator bools as a state is entered or left.
class SetBools : public engine::StateBehaviour {
 public:
  // ReadState fills both tables. A bool that is in neither table is left as the animator has it.
  std::map<std::string, bool> onEnter, onExit;
  void OnStateEnter(engine::Animator& animator) override {
    for (const auto& [name, value] : onEnter) animator.SetBool(name, value);
  }
  void OnStateExit(engine::Animator& animator) override {
    for (const auto& [name, value] : onExit) animator.SetBool(name, value);
  }
};

// Keeps "not mentioned" apart from "false". With {"Jumping": false} the table holds one pair, so
// the state clears Jumping and leaves Diving and Interacting alone. A missing entry gives an empty
// table.
std::map<std::string, bool> ReadBoolTable(const std::optional<ContentEntry>& entry,
                                          std::initializer_list<std::string_view> names) {
  std::map<std::string, bool> table;
  if (!entry) return table;
  entry->Expect(names);
  for (const std::string_view name : names)
    if (const auto value = entry->Find(name)) table[std::string(name)] = ReadBool(*value);
  return table;
}

}  // namespace

// Shared by the player and the follower. The key list also holds optional keys, which are looked
// up with Find; when one is absent the state keeps the engine's default for that field.
engine::AnimationState ReadState(const ContentEntry& entry) {
  entry.Expect({"name", "length", "exit", "weightParameter", "speedParameter", "speedPerUnit",
                "rootSpeed", "swings", "setOnEnter", "setOnExit"});
  engine::AnimationState state;
  state.name = entry.Member("name").Text();
  state.length = Member(entry, "length", kAboveZero);
  if (const auto exit = entry.Find("exit")) state.exitState = exit->Text();
  if (const auto weight = entry.Find("weightParameter")) state.weightParameter = weight->Text();
  // The two speed keys go together: speedPerUnit is required once speedParameter is given, and is
  // not read without it.
  if (const auto speed = entry.Find("speedParameter")) {
    state.speedParameter = speed->Text();
    state.speedPerUnit = Member(entry, "speedPerUnit", kFromZero);
  }
  if (const auto root = entry.Find("rootSpeed")) {
    // The curve's input is fixed to the Walk parameter; content supplies only the points, each a
    // pair of numbers.
    state.rootSpeed.parameter = "Walk";
    state.rootSpeed.points = root->Elements(ReadVec2, 1);
  }
  state.bones = entry.Member("swings").Elements(
      [](const ContentEntry& swing) {
        // A swing is a bone name and two numbers, with an optional third number that counts as 0
        // when left out. The axis is not content: each swing turns about x.
        const size_t count = swing.List(3, 4);
        return engine::BoneSwing{swing.Element(0).Text(),
                                 {1, 0, 0},
                                 Float(swing.Element(1)),
                                 Float(swing.Element(2)),
                                 count == 4 ? Float(swing.Element(3)) : 0};
      },
      0);
  // These are the animator bools that content may set. Both tables are read against this list, so
  // a new one has to be added here.
  const std::initializer_list<std::string_view> kFlags = {"Jumping", "Diving", "Interacting"};
  auto bools = std::make_shared<SetBools>();
  bools->onEnter = ReadBoolTable(entry.Find("setOnEnter"), kFlags);
  bools->onExit = ReadBoolTable(entry.Find("setOnExit"), kFlags);
  // Attached only when there is something to set, so plain states carry no behaviour that does
  // nothing on entry and exit.
  if (!bools->onEnter.empty() || !bools->onExit.empty()) state.behaviours.push_back(bools);
  return state;
}

namespace {

engine::Color ReadColour(const ContentEntry& entry) {
  return entry.Colour();
}

// Mesh, pitch and yaw are optional: a prop that gives none of them is an unturned "box", from the
// defaults in PropContent. The remaining keys are required.
PropContent ReadProp(const ContentEntry& entry) {
  entry.Expect({"name", "mesh", "position", "size", "pitch", "yaw", "color"});
  PropContent prop;
  prop.name = entry.Member("name").Text();
  if (const auto mesh = entry.Find("mesh")) prop.mesh = mesh->Text();
  prop.position = ReadVec3(entry.Member("position"));
  prop.size = ReadVec3(entry.Member("size"));
  if (const auto pitch = entry.Find("pitch")) prop.pitch = Float(*pitch);
  if (const auto yaw = entry.Find("yaw")) prop.yaw = Float(*yaw);
  prop.color = ReadColour(entry.Member("color"));
  return prop;
}

HillContent ReadHill(const ContentEntry& entry) {
  entry.Expect({"center", "radius", "height"});
  HillContent hill;
  hill.center = ReadVec2(entry.Member("center"));
  hill.radius = Member(entry, "radius", kAboveZero);
  // Takes no range of its own, unlike the radius, which must be above zero.
  hill.height = Member(entry, "height");
  return hill;
}

PaddockContent ReadPaddock(const ContentEntry& entry) {
  entry.Expect({"center", "size", "gateWidth", "fenceHeight", "color"});
  PaddockContent paddock;
  paddock.center = ReadVec2(entry.Member("center"));
  paddock.size = ReadVec2(entry.Member("size"));
  // Both sides are tested here because ReadVec2 puts no range on its numbers; the error names the
  // whole size entry.
  if (paddock.size.x <= 0 || paddock.size.y <= 0) entry.Member("size").Fail("must be above 0");
  paddock.gateWidth = Member(entry, "gateWidth", kAboveZero);
  // The gate is cut from the side that runs along the depth, size.y. In a paddock 10 deep a gate
  // of 3 passes, while one of 10 is refused, as it would leave no fence on that side.
  if (paddock.gateWidth >= paddock.size.y)
    entry.Member("gateWidth").Fail("must be below the depth");
  paddock.fenceHeight = Member(entry, "fenceHeight", kAboveZero);
  paddock.color = entry.Member("color").Colour();
  return paddock;
}

// Names must match kMeadowLayerNames exactly, case included. An empty list is accepted, and
// repeated names are kept as written.
std::vector<std::string> ReadLayerNames(const ContentEntry& entry) {
  return entry.Elements(
      [](const ContentEntry& name) {
        std::string text = name.Text();
        // The names in the error text below are written out by hand, so a change to
        // kMeadowLayerNames must be made there as well.
        if (std::find(kMeadowLayerNames.begin(), kMeadowLayerNames.end(), text) ==
            kMeadowLayerNames.end())
          name.Fail("must be ground, pondBed or water");
        return text;
      },
      0);
}

NavigationContent ReadNavigation(const ContentEntry& entry) {
  entry.Expect({"agentRadius", "agentHeight", "agentClimb", "agentSlope", "cellSize", "cellHeight",
                "walkableLayers", "carvedLayers"});
  NavigationContent navigation;
  // A reference, so the assignments below fill the settings inside the struct that is returned.
  engine::NavMeshBuildSettings& s = navigation.settings;
  s.agentRadius = Member(entry, "agentRadius", kFromZero);
  s.agentHeight = Member(entry, "agentHeight", kAboveZero);
  s.agentClimb = Member(entry, "agentClimb", kFromZero);
  // The slope is the one setting here with an upper limit, so it brings its own range and the
  // wording for its error.
  s.agentSlope = Member(entry, "agentSlope", {0, 90, false, "a number from 0 to 90"});
  s.cellSize = Member(entry, "cellSize", kAboveZero);
  s.cellHeight = Member(entry, "cellHeight", kAboveZero);
  navigation.walkableLayers = ReadLayerNames(entry.Member("walkableLayers"));
  navigation.carvedLayers = ReadLayerNames(entry.Member("carvedLayers"));
  return navigation;
}

}  // namespace

// Overwrites every one of these fields on the controller, so values set on it earlier are lost.
// Call it before making any adjustment by hand. The capsule is not part of these settings and has
// to be applied separately.
void ControllerSettings::ApplyTo(CharacterController& c) const {
  c.UseRootMotion = useRootMotion;
  c.m_WalkMovementSpeed = walkMovementSpeed;
  c.m_RunMovementSpeed = runMovementSpeed;
  c.m_MovingTurnSpeed = movingTurnSpeed;
  c.m_StationaryTurnSpeed = stationaryTurnSpeed;
  c.m_JumpPower = jumpPower;
  c.m_AirMovementSpeed = airMovementSpeed;
  c.m_RunDampThreshold = runDampThreshold;
  c.m_MoveSpeedMultiplier = moveSpeedMultiplier;
  c.m_LeanAngle = leanAngle;
  c.ForwarCastHeight = forwardCastHeight;
  c.ForwarCastDistance = forwardCastDistance;
  c.m_GravityMultiplier = gravityMultiplier;
  c.m_GroundCheckDistance = groundCheckDistance;
  c.m_GroundCheckDistanceOffset = groundCheckDistanceOffset;
}

// Reads the whole file or throws: the struct is returned only after the last section has passed,
// so a caller never holds a half-read character.
CharacterContent ReadCharacterContent(const std::filesystem::path& file) {
  const ContentFile content(file);
  const ContentEntry root = content.Root();
  root.Expect({"controller", "grounder", "swimming", "capsule", "bones", "camera", "states",
               "steps", "pathLine", "follower"});
  CharacterContent character;
  character.controller = ReadController(root.Member("controller"));
  character.grounder = ReadGrounder(root.Member("grounder"));
  character.swimming = ReadSwimming(root.Member("swimming"));
  // Must follow the controller's read. Before it, the bottom would be compared with the default
  // ground check distance instead of the one in the file.
  ReadCapsule(root.Member("capsule"), character.controller, character.capsuleRadius,
              character.capsuleHeight, character.capsuleBottom);
  const ContentEntry bones = root.Member("bones");
  // Drives both the key check and the loop, so each bone named here is required and no other is
  // read.
  const std::initializer_list<std::string_view> kBones = {"Spine",    "Neck",    "LeftLeg",
                                                          "RightLeg", "LeftArm", "RightArm"};
  bones.Expect(kBones);
  for (const std::string_view bone : kBones)
    character.bones[std::string(bone)] = ReadVec3(bones.Member(bone));
  const ContentEntry camera = root.Member("camera");
  camera.Expect({"turnSpeed", "followTargetOffset", "xSpeed", "ySpeed", "rigs", "fieldOfView"});
  character.turnSpeed = Member(camera, "turnSpeed", kFromZero);
  character.followTargetOffset = ReadVec3(camera.Member("followTargetOffset"));
  character.xSpeed = Member(camera, "xSpeed", kFromZero);
  character.ySpeed = Member(camera, "ySpeed", kFromZero);
  // Asks for exactly three rigs, which is what the fixed loop below and the three-element array
  // rely on.
  const auto rigs = camera.Member("rigs").Elements(ReadVec2, 3, 3);
  for (size_t i = 0; i < 3; ++i) character.rigs[i] = {rigs[i].x, rigs[i].y};
  character.fieldOfView = Member(camera, "fieldOfView", kAboveZero);
  character.states = root.Member("states").Elements(ReadState, 1);
  character.steps = ReadSteps(root.Member("steps"));
  character.pathLine = ReadPathLine(root.Member("pathLine"));
  // The follower brings a controller, grounder and capsule of its own; nothing is inherited from
  // the player's values read above.
  character.follower = ReadFollower(root.Member("follower"));
  return character;
}

// Each hill adds a raised cosine. With height 4 and radius 10, the centre gives 4 × 0.5 × (1 + 1)
// = 4, a distance of 5 gives 4 × 0.5 × (1 + 0) = 2, and the rim gives 0. Overlapping hills add up,
// and ground outside them all is at 0. The pond is not taken into account.
float GroundHeight(const MeadowContent& meadow, float x, float z) {
  float height = 0;
  for (const HillContent& hill : meadow.hills) {
    // The centre is a flat pair, so its y is compared with the world's z.
    const float distance = std::hypot(x - hill.center.x, z - hill.center.y);
    // The cut-off is needed because the cosine rises again past the radius: at twice the radius it
    // would be back at full height.
    if (distance < hill.radius)
      height += hill.height * 0.5f * (1 + std::cos(engine::kPi * distance / hill.radius));
  }
  return height;
}

// Sections are read independently apart from the checks inside each one, so nothing here compares
// the pond, props or paddock with the ground's size.
MeadowContent ReadMeadowContent(const std::filesystem::path& file) {
  const ContentFile content(file);
  const ContentEntry root = content.Root();
  root.Expect({"spawn", "ground", "hills", "pond", "props", "paddock", "navigation"});
  MeadowContent meadow;
  const ContentEntry spawn = root.Member("spawn");
  spawn.Expect({"position", "yaw"});
  meadow.spawnPosition = ReadVec3(spawn.Member("position"));
  meadow.spawnYaw = Member(spawn, "yaw");
  const ContentEntry ground = root.Member("ground");
  ground.Expect({"halfSize", "thickness", "color", "sampleSpacing"});
  meadow.groundHalfSize = Member(ground, "halfSize", kAboveZero);
  meadow.groundThickness = Member(ground, "thickness", kAboveZero);
  meadow.groundColor = ground.Member("color").Colour();
  // Must be above zero, as a distance between samples of 0 would never step across the ground.
  meadow.groundSampleSpacing = Member(ground, "sampleSpacing", kAboveZero);
  // No hills is valid and gives flat ground at height 0; the props below may be empty too.
  meadow.hills = root.Member("hills").Elements(ReadHill, 0);
  const ContentEntry pond = root.Member("pond");
  pond.Expect(
      {"min", "max", "floorHeight", "waterLevel", "rampLength", "floorColor", "waterColor"});
  meadow.pondMin = ReadVec2(pond.Member("min"));
  meadow.pondMax = ReadVec2(pond.Member("max"));
  meadow.pondFloorHeight = Member(pond, "floorHeight");
  meadow.waterLevel = Member(pond, "waterLevel");
  meadow.rampLength = Member(pond, "rampLength", kAboveZero);
  meadow.pondFloorColor = pond.Member("floorColor").Colour();
  meadow.waterColor = pond.Member("waterColor").Colour();
  // Tested on both axes, so the pond has a real area; equal corners are refused. From min (2, 3),
  // a max of (8, 3) fails because the second axis has no extent.
  if (meadow.pondMax.x <= meadow.pondMin.x || meadow.pondMax.y <= meadow.pondMin.y)
    pond.Member("max").Fail("must lie beyond min");
  meadow.props = root.Member("props").Elements(ReadProp, 0);
  meadow.paddock = ReadPaddock(root.Member("paddock"));
  meadow.navigation = ReadNavigation(root.Member("navigation"));
  return meadow;
}

}  // namespace furlong::freeroam
