/*
 * Describes each card as constant data: pairs of an object name and a pointer to the member that
 * holds the widget. The tables hold no widgets themselves, so one table serves for storing a
 * widget in a HorseStable as well as for reading it back. WidgetsOf does the reading, and its
 * result is what FillHorseCard and ResetHorseCardSliders take.
 */
#pragma once

#include "engine/ref.h"
#include "engine/ui.h"
#include "game/stable/horse_card.h"
#include "game/stable/horse_stable.h"

// The six horse cards of the stable, each listed once: the field that holds each widget and the
// name the scene gives it after that field. The scene builds and stores the widgets by these
// tables and the views fill them by the same tables.
namespace furlong::stable {

// The member pointer is typed on HorseStable, though the tables name members of its base classes;
// C++ converts a pointer to a base's member to one of the derived class implicitly. T keeps
// sliders and labels from being mixed up.
template <class T>
struct CardField {
  const char* objectName = nullptr;
  // Null marks a widget that the card does not have, and WidgetsOf then returns an empty reference
  // for it.
  engine::Ref<T> HorseStable::*member = nullptr;
};

// A card without a gender label leaves that field empty.
struct HorseCardFields {
  // The tables below fill these by position, so the order is part of their meaning. Swapping two
  // entries of the same widget type would still compile and show one value in the other's place.
  CardField<Slider> speed, acceleration, stamina, sprint, jump;
  CardField<Label> name, gender, horseClass, level;
};

inline constexpr HorseCardFields kStableCard{
    {"speedStableStat", &StableViewRefs::speedStableStat},
    {"accelerationStableStat", &StableViewRefs::accelerationStableStat},
    {"staminaStableStat", &StableViewRefs::staminaStableStat},
    {"sprintStableStat", &StableViewRefs::sprintStableStat},
    {"jumpStableStat", &StableViewRefs::jumpStableStat},
    {"stableHorseName", &StableViewRefs::stableHorseName},
    {"stableHorseGenderText", &StableViewRefs::stableHorseGenderText},
    {"stableHorseClassText", &StableViewRefs::stableHorseClassText},
    {"stableHorseLevelText", &StableViewRefs::stableHorseLevelText},
};

inline constexpr HorseCardFields kUpgradeCard{
    {"speedUpgradeStat", &UpgradeViewRefs::speedUpgradeStat},
    {"accelerationUpgradeStat", &UpgradeViewRefs::accelerationUpgradeStat},
    {"staminaUpgradeStat", &UpgradeViewRefs::staminaUpgradeStat},
    {"sprintUpgradeStat", &UpgradeViewRefs::sprintUpgradeStat},
    {"jumpUpgradeStat", &UpgradeViewRefs::jumpUpgradeStat},
    {"upgradeHorseNameText", &UpgradeViewRefs::upgradeHorseNameText},
    {"upgradeHorseGenderText", &UpgradeViewRefs::upgradeHorseGenderText},
    {"upgradeHorseClassText", &UpgradeViewRefs::upgradeHorseClassText},
    {"upgradeHorseLevelText", &UpgradeViewRefs::upgradeHorseLevelText},
};

inline constexpr HorseCardFields kMarketCard{
    {"speedMarketStat", &MarketViewRefs::speedMarketStat},
    {"accelerationMarketStat", &MarketViewRefs::accelerationMarketStat},
    {"staminaMarketStat", &MarketViewRefs::staminaMarketStat},
    {"sprintMarketStat", &MarketViewRefs::sprintMarketStat},
    {"jumpMarketStat", &MarketViewRefs::jumpMarketStat},
    {"marketHorseNameText", &MarketViewRefs::marketHorseNameText},
    {"marketHorseGenderText", &MarketViewRefs::marketHorseGenderText},
    {"marketHorseClassText", &MarketViewRefs::marketHorseClassText},
    {"marketHorseLevelText", &MarketViewRefs::marketHorseLevelText},
};

// The bare {} holds the gender place. Without it the class label would slide into gender and the
// level label into class, and the compiler would accept it. The compiler checks the member's
// spelling, maleHoseClass, but not the string's.
inline constexpr HorseCardFields kStallionCard{
    {"maleSpeedStat", &BreedingViewRefs::maleSpeedStat},
    {"maleAccelerationStat", &BreedingViewRefs::maleAccelerationStat},
    {"maleStaminaStat", &BreedingViewRefs::maleStaminaStat},
    {"maleSprintStat", &BreedingViewRefs::maleSprintStat},
    {"maleJumpStat", &BreedingViewRefs::maleJumpStat},
    {"maleHorseName", &BreedingViewRefs::maleHorseName},
    {},
    {"maleHoseClass", &BreedingViewRefs::maleHoseClass},
    {"maleHorseLevelText", &BreedingViewRefs::maleHorseLevelText},
};

// Has the same empty gender place as the stallion's card.
inline constexpr HorseCardFields kMareCard{
    {"femaleSpeedStat", &BreedingViewRefs::femaleSpeedStat},
    {"femaleAccelerationStat", &BreedingViewRefs::femaleAccelerationStat},
    {"femaleStaminaStat", &BreedingViewRefs::femaleStaminaStat},
    {"femaleSprintStat", &BreedingViewRefs::femaleSprintStat},
    {"femaleJumpStat", &BreedingViewRefs::femaleJumpStat},
    {"femaleHorseName", &BreedingViewRefs::femaleHorseName},
    {},
    {"femaleHorseClass", &BreedingViewRefs::femaleHorseClass},
    {"femaleHorseLevelText", &BreedingViewRefs::femaleHorseLevelText},
};

// Unlike the two parents' cards, this one has a gender label, so all nine places are filled.
inline constexpr HorseCardFields kFoalCard{
    {"foalSpeedStat", &FoalViewRefs::foalSpeedStat},
    {"foalAccelerationStat", &FoalViewRefs::foalAccelerationStat},
    {"foalStaminaStat", &FoalViewRefs::foalStaminaStat},
    {"foalSprintStat", &FoalViewRefs::foalSprintStat},
    {"foalJumpStat", &FoalViewRefs::foalJumpStat},
    {"foalNameText", &FoalViewRefs::foalNameText},
    {"foalGenderText", &FoalViewRefs::foalGenderText},
    {"foalClassText", &FoalViewRefs::foalClassText},
    {"foalLevelText", &FoalViewRefs::foalLevelText},
};

// The card's widgets as the stable holds them.
HorseCardWidgets WidgetsOf(const HorseStable& stable, const HorseCardFields& card);

}  // namespace furlong::stable
