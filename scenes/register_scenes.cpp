#include "scenes/register_scenes.h"

#include "game/scene_names.h"
#include "scenes/ads_test_scene.h"
#include "scenes/controls_demo_scene.h"
#include "scenes/derby_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/horse_stable_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/mode_selection_scene.h"
#include "scenes/splash_scene.h"

namespace scenes {

void RegisterAllScenes(engine::World& world) {
  world.RegisterScene(furlong::scene::kControlsDemo, BuildControlsDemo);
  world.RegisterScene(furlong::scene::kSplash, BuildSplash);
  world.RegisterScene(furlong::scene::kMainMenu, BuildMainMenu);
  world.RegisterScene(furlong::scene::kModeSelection, BuildModeSelection);
  world.RegisterScene(furlong::scene::kDerby, BuildDerby);
  world.RegisterScene(furlong::scene::kHorseStable, BuildHorseStable);
  world.RegisterScene(furlong::scene::kGameplay, BuildGameplay);
  world.RegisterScene(furlong::scene::kAdsTest, BuildAdsTest);
}

}  // namespace scenes
