#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "game/freeroam/environment_scene_load_manager.h"
#include "game/freeroam/freeroam_content.h"
#include "scenes/free_roam_scene.h"

namespace scenes {

// What a character stands and walks on.
inline constexpr uint32_t kFreeRoamSolidMask =
    engine::LayerBit(kFreeRoamGroundLayer) | engine::LayerBit(kFreeRoamPondBedLayer);

engine::Renderer& Paint(engine::GameObject& object, std::string mesh, engine::Color color);
// A box of the level, solid or a trigger, drawn in one colour.
engine::GameObject& Block(engine::Scene& scene, const std::string& name, std::string_view mesh,
                          engine::Vec3 center, engine::Vec3 size, engine::Quat rotation,
                          engine::Color color, int layer, bool trigger);

// Footsteps of the stable hand's boots: a StepsManager on the player, a trigger on each leg.
void AddBootSteps(engine::Scene& scene, const furlong::freeroam::CharacterContent& content,
                  engine::GameObject& player);
// The player's horse, "followerHorse", placed beside the player once the meadow is in.
void BuildFollowerHorse(engine::Scene& scene, const furlong::freeroam::CharacterContent& content,
                        furlong::freeroam::EnvironmentSceneLoadManager& loader);
// The path guide with its follow object, and the HUD's "show the way" button under `hud`.
void BuildPathGuide(engine::Scene& scene, const furlong::freeroam::CharacterContent& content,
                    engine::GameObject& hud);
// The meadow's paddock with its destination marker and trigger, and its navigation mesh.
void BuildPaddock(engine::Scene& scene, const furlong::freeroam::MeadowContent& meadow);
void AddMeadowNavigation(engine::Scene& scene, const furlong::freeroam::MeadowContent& meadow);

}  // namespace scenes
