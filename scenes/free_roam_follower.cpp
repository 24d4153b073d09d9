/*
 * Assembles the horse that follows the player in free roam. BuildFollowerHorse sets up the roster
 * first, because the starting coat takes its texture from there, then stacks a physics walker, a
 * skinned model, a separate skeleton, hoof triggers, a navigation agent and the AI on one object
 * tree. The walker's animator poses the skeleton's bones, and the model's skins are bound to those
 * same bones, so one animation moves both the triggers and the visible body. The horse gets its
 * place in the world later, from a listener on the environment loader that sets it relative to the
 * player.
 */
#include <memory>
#include <string>

#include "engine/nav_mesh_agent.h"
#include "engine/rigidbody.h"
#include "engine/skinned_mesh.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/freeroam/ai_controller.h"
#include "game/freeroam/character_controller.h"
#include "game/freeroam/follower_coat.h"
#include "game/freeroam/game_manager.h"
#include "game/roster/horse_model.h"
#include "game/roster/horses_data_manager.h"
#include "game/roster/roster_setup.h"
#include "game/scene_names.h"
#include "scenes/free_roam_parts.h"
#include "scenes/free_roam_steps.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;
namespace fr = furlong::freeroam;
namespace roster = furlong::roster;

// The two coat textures double as the spot textures, and the spot flags get one false entry per
// group, so the list has its full length although no spots show.
roster::HorseData FoalOf(const fr::FollowerContent& follower) {
  roster::HorseData foal;
  foal.horseName = follower.foalName;
  foal.texture1 = follower.foalTexture1;
  foal.texture2 = follower.foalTexture2;
  foal.textureSpots1 = follower.foalTexture1;
  foal.textureSpots2 = follower.foalTexture2;
  foal.spotsActive.assign(roster::kSpotGroupCount, false);
  return foal;
}

roster::HorsesDataManager& AddRoster(engine::Scene& scene) {
  auto& horses = scene.CreateObject("HorsesDataManager")
                     .AddComponent<roster::HorsesDataManager>(scene.world().dataFolder());
  roster::SetUpHorsesDataManager(horses, furlong::ContentFolder(), furlong::scene::kFreeRoam,
                                 scene.world().textures());
  return horses;
}

// The walker: a physics body with a capsule and the free-roam character controller.
fr::CharacterController& AddWalker(GameObject& horse, const fr::FollowerContent& follower) {
  // Contacts must not tip the capsule over.
  horse.AddComponent<engine::Rigidbody>().freezeRotation = true;
  auto& capsule = horse.AddComponent<engine::Collider>();
  capsule.shape = engine::ColliderShape::kCapsule;
  capsule.radius = follower.capsuleRadius;
  capsule.height = follower.capsuleHeight;
  // The collider is placed by its middle, so half the height is added to the bottom: a bottom of
  // 0.1 and a height of 1.6 give a centre at 0.9.
  capsule.center = {0, follower.capsuleBottom + follower.capsuleHeight / 2, 0};
  auto& walker = horse.AddComponent<fr::CharacterController>();
  follower.controller.ApplyTo(walker);
  walker.m_Grounder = std::make_shared<fr::Grounder>(follower.grounder);
  walker.ForwardMask = kFreeRoamSolidMask;
  walker.GroundMask = kFreeRoamSolidMask;
  return walker;
}

}  // namespace

void BuildFollowerHorse(engine::Scene& scene, const fr::CharacterContent& content,
                        fr::EnvironmentSceneLoadManager& loader) {
  const fr::FollowerContent& follower = content.follower;
  roster::HorsesDataManager& horses = AddRoster(scene);
  GameObject& horse = scene.CreateObject("followerHorse");
  horse.tag = "Horse";
  horse.layer = kFreeRoamHorseLayer;
  fr::CharacterController& walker = AddWalker(horse, follower);

  auto coat = std::make_shared<engine::Material>();
  coat->name = "followerCoat";
  // front() needs at least one texture in the list, so the roster has to be set up and filled
  // before this line.
  const std::string& first = horses.horseColours.horseTexture.front();
  coat->SetTexture(engine::kMainTexSlot, first);
  coat->SetTexture(engine::kMatCapMaskSlot, first);
  roster::HorseMaterialChanges& model =
      roster::BuildHorseModel(scene, "followerHorseModel", &horse, coat);
  // The legs that carry the hoof triggers stand apart from the model, which a foal shrinks.
  GameObject& skeleton = scene.CreateObject("followerSkeleton", &horse);
  skeleton.layer = kFreeRoamHorseLayer;
  auto& animator = skeleton.AddComponent<engine::Animator>();
  for (const auto& state : follower.states) animator.AddState(state);
  // The first state in the content is the starting one, entered with no blend; the list must not
  // be empty.
  animator.CrossFade(follower.states.front().name, 0);
  for (const auto& [name, at] : follower.bones) {
    GameObject& bone = scene.CreateObject(name, &skeleton);
    bone.localPosition = at;
    bone.layer = kFreeRoamHorseLayer;
  }
  walker.m_Character = &animator;
  // The body bends with the legs.
  for (const auto& part : model.meshMain)
    if (auto* skin = dynamic_cast<engine::SkinnedMeshRenderer*>(part.get())) {
      // Bones are appended in the order the content lists them, and the skin refers to them by
      // that index. This runs before AddSteps, while the skeleton's children are just the bones
      // made above.
      skin->rootBone = &skeleton;
      for (GameObject* leg : skeleton.children()) skin->bones.emplace_back(leg);
    }
  AddSteps(scene, content.steps, content.steps.hooves, horse, skeleton);

  auto& agent = scene.CreateObject("followerAgent", &horse).AddComponent<engine::NavMeshAgent>();
  agent.speed = follower.agentSpeed;
  agent.acceleration = follower.agentAcceleration;
  horse.AddComponent<fr::AS::AIController>().StoppingDistance = follower.stoppingDistance;

  auto& dress = horse.AddComponent<fr::FollowerCoat>();
  dress.model = &model;
  dress.foal = FoalOf(follower);
  dress.foalScale = follower.foalScale;

  // Only the offset is captured, by value; the player and the horse are looked up when the load
  // ends, and the call does nothing if either is gone. The offset is turned by the player's
  // facing, so (2, 0, 0) means two units along the player's own x axis whichever way the player
  // looks, and the horse ends up facing the same way.
  loader.OnLoad.AddPersistentListener([offset = follower.offsetFromPlayer] {
    const fr::GameManager* manager = fr::GameManager::Instance();
    GameObject* player = manager ? manager->Player.get() : nullptr;
    engine::World* world = engine::World::Current();
    GameObject* follower = world ? world->FindObject("followerHorse") : nullptr;
    if (!player || !follower) return;
    const auto [at, facing] = player->WorldPose();
    follower->SetWorldPose(at + facing.Rotate(offset), facing);
  });
}

}  // namespace scenes
