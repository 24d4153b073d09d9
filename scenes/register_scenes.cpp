#include "scenes/register_scenes.h"

#include "scenes/ads_test_scene.h"
#include "scenes/controls_demo_scene.h"
#include "scenes/derby_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/horse_stable_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/mode_selection_scene.h"
#include "scenes/scene_names.h"
#include "scenes/splash_scene.h"

namespace scenes {

void RegisterAllScenes(engine::World& world) {
  world.RegisterScene(kControlsDemo, BuildControlsDemo);
  world.RegisterScene(kSplash, BuildSplash);
  world.RegisterScene(kMainMenu, BuildMainMenu);
  world.RegisterScene(kModeSelection, BuildModeSelection);
  world.RegisterScene(kDerby, BuildDerby);
  world.RegisterScene(kHorseStable, BuildHorseStable);
  world.RegisterScene(kGameplay, BuildGameplay);
  world.RegisterScene(kAdsTest, BuildAdsTest);
}

}  // namespace scenes
