/*
 * Turns a card table into the widgets that a given stable holds at the moment of the call.
 */
#include "game/stable/horse_card_fields.h"

namespace furlong::stable {
namespace {

// Reading through a null member pointer is undefined, so a field left out of the table, such as
// the stallion's gender, gives an empty reference.
template <class T>
engine::Ref<T> Held(const HorseStable& stable, const CardField<T>& field) {
  return field.member ? stable.*field.member : nullptr;
}

}  // namespace

HorseCardWidgets WidgetsOf(const HorseStable& stable, const HorseCardFields& card) {
  return {Held(stable, card.speed),  Held(stable, card.acceleration), Held(stable, card.stamina),
          Held(stable, card.sprint), Held(stable, card.jump),         Held(stable, card.name),
          Held(stable, card.gender), Held(stable, card.horseClass),   Held(stable, card.level)};
}

}  // namespace furlong::stable
