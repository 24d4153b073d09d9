#pragma once

#include "engine/prefs.h"

namespace furlong::derby {

// The tutorial pointers of the derby selection screen.
enum class DerbyPointer { FirstPlay, GoToStable, SecondRace, ThirdRace, None };

// The pointer for the first tutorial step still open, in the order the player meets the steps
// that the derby selection screen guides.
DerbyPointer ChooseDerbyPointer(const engine::Prefs& prefs);

}  // namespace furlong::derby
