#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "game/derby/derby_tier.h"

namespace furlong::derby {

// The tutorial pointers of the derby selection screen.
enum class DerbyPointer { FirstPlay, GoToStable, SecondRace, ThirdRace, None };

// The pointer for the first tutorial step still open, in the order the player meets the steps
// that the derby selection screen guides.
DerbyPointer ChooseDerbyPointer(const engine::Prefs& prefs);

// The race card a pointer sits under.
struct PointedRace {
  size_t tier = 0;
  size_t race = 0;
};

// The race card of a race pointer; none for the stable pointer and for no pointer.
std::optional<PointedRace> PointedRaceOf(DerbyPointer pointer);

// What a race pointer says: `openText` while its race is open; otherwise `lockedText` with
// "{stars}" replaced by the stars the race needs and "{race}" by the first open race of the
// ladder that still has stars to give. Tiers and races must have their locks worked out.
std::string RacePointerText(const std::vector<DerbyTier>& tiers, PointedRace pointed,
                            const std::string& openText, const std::string& lockedText);

}  // namespace furlong::derby
