/*
 * Gives a walking figure the effects of its footfalls. AddSteps puts a StepsManager on the owner,
 * points it at particle templates shared across the scene, and turns the skeleton's named leg
 * bones into trigger spheres with a StepTrigger on them. AddBootSteps does the same for the
 * player, with the boots' feet.
 */
#include <string>

#include "engine/particles.h"
#include "game/freeroam/step_trigger.h"
#include "game/freeroam/steps_manager.h"
#include "scenes/free_roam_parts.h"
#include "scenes/free_roam_steps.h"

namespace scenes {
namespace {

using engine::GameObject;
namespace fr = furlong::freeroam;

constexpr const char* kTemplates = "stepEffects";

engine::ParticleSystem& Template(engine::Scene& scene, GameObject& holder, const char* name,
                                 const engine::ParticleSettings& look) {
  auto& system = scene.CreateObject(name, &holder).AddComponent<engine::ParticleSystem>();
  system.Configure(look);
  return system;
}

// The particle templates every StepsManager of the scene copies: kept hidden, as templates are.
GameObject& Templates(engine::Scene& scene, const fr::StepsContent& steps) {
  // When a holder is found its templates are used as they stand and `steps` is not read, so the
  // first call decides how the particles look.
  if (GameObject* made = scene.Find(kTemplates)) return *made;
  GameObject& holder = scene.CreateObject(kTemplates);
  Template(scene, holder, "trackMarks", steps.tracks);
  Template(scene, holder, "dustPuffs", steps.dust);
  Template(scene, holder, "waterSplash", steps.splash);
  holder.SetActive(false);
  return holder;
}

}  // namespace

void AddSteps(engine::Scene& scene, const fr::StepsContent& steps, const fr::FeetContent& feet,
              GameObject& owner, GameObject& skeleton) {
  GameObject& templates = Templates(scene, steps);
  auto& manager = owner.AddComponent<fr::StepsManager>();
  // These names must stay the same as in Templates, since the child found is dereferenced at once.
  manager.Tracks = templates.FindChild("trackMarks")->GetComponent<engine::ParticleSystem>();
  manager.Dust = templates.FindChild("dustPuffs")->GetComponent<engine::ParticleSystem>();
  manager.WaterSplash = templates.FindChild("waterSplash")->GetComponent<engine::ParticleSystem>();
  manager.StepsVolume = steps.volume;
  manager.DustParticles = steps.dustParticles;
  manager.trackOffset = steps.trackOffset;
  manager.GroundLayer = engine::LayerBit(kFreeRoamGroundLayer);
  manager.WaterMask = engine::LayerBit(kFreeRoamWaterLayer);
  manager.Scale = feet.scale;
  manager.clips = feet.clips;
  manager.WaterClips = feet.waterClips;
  // An entry pairs a bone's name with the centre of the sphere set on it. A bone the skeleton
  // lacks is skipped, so the list may name more legs than a model has.
  for (const auto& [bone, sole] : feet.soles) {
    GameObject* leg = skeleton.FindChild(bone);
    if (!leg) continue;
    auto& volume = leg->AddComponent<engine::Collider>();
    volume.shape = engine::ColliderShape::kSphere;
    volume.radius = feet.soleRadius;
    volume.center = sole;
    volume.isTrigger = true;
    auto& trigger = leg->AddComponent<fr::StepTrigger>();
    trigger.m_SoundType = steps.soundType;
    trigger.Wait = steps.wait;
  }
}

// The player's child "model" must be in place before this call.
void AddBootSteps(engine::Scene& scene, const fr::CharacterContent& content, GameObject& player) {
  AddSteps(scene, content.steps, content.steps.boots, player, *player.FindChild("model"));
}

}  // namespace scenes
