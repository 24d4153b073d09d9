#pragma once

#include "game/scene_names.h"

namespace scenes {

using furlong::scene::kDerby;
using furlong::scene::kGameplay;
using furlong::scene::kHorseStable;
using furlong::scene::kMainMenu;
using furlong::scene::kModeSelection;

}  // namespace scenes
