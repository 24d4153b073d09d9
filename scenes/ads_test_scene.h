#pragma once

#include "engine/scene.h"

namespace scenes {

// A scene of our own for checking the ad set-up: the ads test panel, the buttons that ask for
// ads as screens do, and the services when it is started on its own.
void BuildAdsTest(engine::Scene& scene);

}  // namespace scenes
