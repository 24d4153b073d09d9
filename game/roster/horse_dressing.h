#pragma once

#include <cstdint>
#include <string>

#include "game/roster/horse_colours.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_material_changes.h"

namespace furlong::roster {

// The body-texture table's entry for a texture number. A number outside the table, as a save
// file from an older, longer table may hold, logs an error and gives no texture.
std::string TextureOf(const HorseColours& colours, int32_t textureNumber);

// Body and pattern, as the stable's views and the derby horse selection show a horse.
void DressHorse(HorseMaterialChanges& model, const HorseData& horse, const HorseColours& colours);
// The body alone, as the foal pen, the race and the cut-scenes show a horse.
void DressHorseBody(HorseMaterialChanges& model, const HorseData& horse,
                    const HorseColours& colours);

}  // namespace furlong::roster
