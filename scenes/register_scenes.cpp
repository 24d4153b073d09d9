#include "scenes/register_scenes.h"

namespace scenes {

void RegisterAllScenes(engine::World&) {}

}  // namespace scenes
