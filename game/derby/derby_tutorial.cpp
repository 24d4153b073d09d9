#include "game/derby/derby_tutorial.h"

#include <array>
#include <utility>

#include "game/progress/pref_key.h"
#include "game/progress/pref_keys.h"

namespace furlong::derby {
namespace {

using progress::PrefKey;

// Each step the screen guides, with the pointer it shows while that step is open.
constexpr std::array<std::pair<PrefKey, DerbyPointer>, 7> kSteps{{
    {progress::kFirstPlay, DerbyPointer::FirstPlay},
    {progress::kHorseUpGraded, DerbyPointer::GoToStable},
    {progress::kSecondRaceComplete, DerbyPointer::SecondRace},
    {progress::kFirstBreeding, DerbyPointer::GoToStable},
    {progress::kUnlockStableSlot2, DerbyPointer::GoToStable},
    {progress::kFirstFoalMature, DerbyPointer::GoToStable},
    {progress::kThirdRaceComplete, DerbyPointer::ThirdRace},
}};

}  // namespace

DerbyPointer ChooseDerbyPointer(const engine::Prefs& prefs) {
  for (const auto& [flag, pointer] : kSteps)
    if (!progress::IsSet(prefs, flag)) return pointer;
  return DerbyPointer::None;
}

}  // namespace furlong::derby
