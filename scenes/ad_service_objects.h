#pragma once

#include "engine/scene.h"

namespace scenes {

// The ad objects that live for the whole run, beside the facade: the Adds switches from
// ads.json, the mediation manager, the native-ad watcher and the five registered in-house
// units with their windows. Full-screen windows close with `adCloseButton`.
void BuildAdServiceObjects(engine::Scene& scene);

}  // namespace scenes
