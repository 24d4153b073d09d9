/*
 * Keeps one table that pairs each scene name with the function that builds it. RegisterAllScenes
 * hands the pairs to the world and SceneNames lists the names, both in table order, so the two
 * cannot disagree.
 */
#include "scenes/register_scenes.h"

#include <array>

#include "game/scene_names.h"
#include "scenes/ads_test_scene.h"
#include "scenes/controls_demo_scene.h"
#include "scenes/derby_scene.h"
#include "scenes/free_roam_scene.h"
#include "scenes/free_roam_scene_missions.h"
#include "scenes/gameplay_scene.h"
#include "scenes/horse_stable_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/mode_selection_scene.h"
#include "scenes/splash_scene.h"

namespace scenes {
namespace {

// Holds a pointer to the name, not a copy. The constexpr table can only point at static storage,
// so the views from SceneNames stay valid.
struct NamedBuilder {
  const char* name;
  void (*build)(engine::Scene&);
};

// The size must match the entries: a larger one would leave null pointers that both loops still
// visit.
constexpr std::array<NamedBuilder, 10> kScenes{{
    {furlong::scene::kSplash, BuildSplash},
    {furlong::scene::kMainMenu, BuildMainMenu},
    {furlong::scene::kModeSelection, BuildModeSelection},
    {furlong::scene::kHorseStable, BuildHorseStable},
    {furlong::scene::kDerby, BuildDerby},
    {furlong::scene::kGameplay, BuildGameplay},
    {furlong::scene::kControlsDemo, BuildControlsDemo},
    {furlong::scene::kAdsTest, BuildAdsTest},
    {furlong::scene::kFreeRoam, BuildFreeRoam},
    {furlong::scene::kFreeRoamMeadow, BuildMeadowWithMissions},
}};

}  // namespace

void RegisterAllScenes(engine::World& world) {
  for (const NamedBuilder& scene : kScenes) world.RegisterScene(scene.name, scene.build);
}

std::vector<std::string_view> SceneNames() {
  std::vector<std::string_view> names;
  for (const NamedBuilder& scene : kScenes) names.emplace_back(scene.name);
  return names;
}

}  // namespace scenes
