#include "scenes/register_scenes.h"

#include "scenes/controls_demo_scene.h"

namespace scenes {

void RegisterAllScenes(engine::World& world) {
  world.RegisterScene(kControlsDemo, BuildControlsDemo);
}

}  // namespace scenes
