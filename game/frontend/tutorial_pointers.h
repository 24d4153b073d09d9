#pragma once

#include "engine/prefs.h"

// Which tutorial pointer a front-end screen shows: the hint of the first open step of its part
// of the tutorial chain.
namespace furlong::frontend {

enum class MainMenuPointer { None, FirstPlay, GoToStable };
enum class ModeSelectionPointer { None, FirstPlay, FirstUpgrade };

MainMenuPointer ChooseMainMenuPointer(const engine::Prefs& prefs);
ModeSelectionPointer ChooseModeSelectionPointer(const engine::Prefs& prefs);

}  // namespace furlong::frontend
