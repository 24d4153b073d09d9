#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/prefs.h"
#include "game/progress/pref_keys.h"

namespace furlong::progress {

// The nine tutorial steps in the order the player meets them.
inline constexpr std::array<PrefKey, 9> kTutorialChain{
    kFirstSlotUnlock,   kFirstHorsePurchase, kFirstPlay,
    kHorseUpGraded,     kSecondRaceComplete, kFirstBreeding,
    kUnlockStableSlot2, kFirstFoalMature,    kThirdRaceComplete,
};

// The first step of the chain, or of a screen's own part of it, whose flag is not 1; nothing
// once every step is done.
std::optional<PrefKey> FirstOpenStep(const engine::Prefs& prefs,
                                     std::span<const PrefKey> steps = kTutorialChain);

}  // namespace furlong::progress
