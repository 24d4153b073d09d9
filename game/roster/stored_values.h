#pragma once

#include <string_view>

#include "game/roster/horse_data.h"

namespace furlong::roster {

// Brings the values of a record read from a file into the ranges the game computes with, one log
// line for each value changed: each skill into 0 to kSkillMax, a negative price up to 0.
void KeepStoredValuesInRange(HorseData& record, std::string_view fileName);

}  // namespace furlong::roster
