#pragma once

#include <string>
#include <string_view>

#include "game/roster/horse_data.h"
#include "game/roster/owned_horses.h"

namespace furlong::roster {

// The compact JSON text of a record: every field, by its name, in declaration order.
std::string ToText(const HorseData& record);
std::string ToText(const OwnedHorses& record);

// Overwrites the fields whose members the text holds and ignores unknown members. Returns why the
// text cannot be read, leaving the record untouched, or an empty string.
std::string ReadText(std::string_view text, HorseData& record);
std::string ReadText(std::string_view text, OwnedHorses& record);

}  // namespace furlong::roster
