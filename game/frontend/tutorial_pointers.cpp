#include "game/frontend/tutorial_pointers.h"

#include <array>

#include "game/progress/pref_keys.h"

namespace furlong::frontend {
namespace {

using namespace progress;

template <class Pointer>
struct PointerStep {
  PrefKey flag;
  Pointer pointer;
};

// Steps in chain order; a group such as breeding, second slot and foal shares one pointer,
// so "any of them open" is the same as "the first open one is in the group".
constexpr std::array<PointerStep<MainMenuPointer>, 8> kMainMenuSteps{{
    {kFirstHorsePurchase, MainMenuPointer::GoToStable},
    {kFirstPlay, MainMenuPointer::FirstPlay},
    {kHorseUpGraded, MainMenuPointer::GoToStable},
    {kSecondRaceComplete, MainMenuPointer::FirstPlay},
    {kFirstBreeding, MainMenuPointer::GoToStable},
    {kUnlockStableSlot2, MainMenuPointer::GoToStable},
    {kFirstFoalMature, MainMenuPointer::GoToStable},
    {kThirdRaceComplete, MainMenuPointer::FirstPlay},
}};

// The mode selection's part of the chain begins at the first race.
constexpr std::array<PointerStep<ModeSelectionPointer>, 7> kModeSelectionSteps{{
    {kFirstPlay, ModeSelectionPointer::FirstPlay},
    {kHorseUpGraded, ModeSelectionPointer::FirstUpgrade},
    {kSecondRaceComplete, ModeSelectionPointer::FirstPlay},
    {kFirstBreeding, ModeSelectionPointer::FirstUpgrade},
    {kUnlockStableSlot2, ModeSelectionPointer::FirstUpgrade},
    {kFirstFoalMature, ModeSelectionPointer::FirstUpgrade},
    {kThirdRaceComplete, ModeSelectionPointer::FirstPlay},
}};

template <class Pointer, size_t Count>
Pointer FirstOpenPointer(const engine::Prefs& prefs,
                         const std::array<PointerStep<Pointer>, Count>& steps) {
  for (const auto& step : steps)
    if (!IsSet(prefs, step.flag)) return step.pointer;
  return Pointer::None;
}

}  // namespace

MainMenuPointer ChooseMainMenuPointer(const engine::Prefs& prefs) {
  return FirstOpenPointer(prefs, kMainMenuSteps);
}

ModeSelectionPointer ChooseModeSelectionPointer(const engine::Prefs& prefs) {
  return FirstOpenPointer(prefs, kModeSelectionSteps);
}

}  // namespace furlong::frontend
