/*
 * Turns a horse's texture numbers into table names and hands them to the model's material
 * component. A bad number yields an empty name and a log entry, and the rest of the dressing still
 * goes ahead.
 */
#include "game/roster/horse_dressing.h"

#include "engine/log.h"

namespace furlong::roster {

std::string TextureOf(const HorseColours& colours, int32_t textureNumber) {
  const auto& table = colours.horseTexture;
  // The sign is tested before the cast to size_t. An empty table rejects every number.
  if (textureNumber < 0 || static_cast<size_t>(textureNumber) >= table.size()) {
    engine::LogError("Texture number " + std::to_string(textureNumber) +
                     " is outside the body-texture table of " + std::to_string(table.size()));
    return {};
  }
  return table[static_cast<size_t>(textureNumber)];
}

void DressHorse(HorseMaterialChanges& model, const HorseData& horse, const HorseColours& colours) {
  DressHorseBody(model, horse, colours);
  model.UpdateColorPattern(horse.spotsActive, TextureOf(colours, horse.textureSpots1),
                           TextureOf(colours, horse.textureSpots2));
}

void DressHorseBody(HorseMaterialChanges& model, const HorseData& horse,
                    const HorseColours& colours) {
  model.UpdateColorMain(TextureOf(colours, horse.texture1), TextureOf(colours, horse.texture2));
}

}  // namespace furlong::roster
