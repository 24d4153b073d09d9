#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render.h"
#include "game/roster/horse_colours.h"
#include "game/roster/horse_names.h"

namespace furlong::roster {

// The roster's content files. Each loader checks its file whole and throws std::runtime_error
// naming the file and the entry at the first fault: a missing or empty table, a value of the
// wrong kind, an unknown member.

// horse_names.json: the first-name and surname tables, each holding at least one name.
HorseNames LoadHorseNames(const std::filesystem::path& contentFolder);

// A body texture: a named coat colour and how it shades when used as a mask.
struct Coat {
  std::string name;
  engine::TextureInfo texture;
};

// coats.json: at least one coat, names unique.
std::vector<Coat> LoadCoats(const std::filesystem::path& contentFolder);

// The body-texture table of the coats, in file order.
HorseColours ColoursOf(const std::vector<Coat>& coats);

// Makes the coats drawable under their names.
void RegisterCoats(const std::vector<Coat>& coats, engine::TextureLibrary& textures);

// How many market and stud horses a scene's roster manager draws.
struct RosterSettings {
  int32_t maxHorsesInStore = 0;
  int32_t maxStudsForBreeding = 0;
};

// roster.json: one entry per scene that holds a roster manager ("HorseStable", "Derby",
// "Gameplay"). Every entry is checked; the named scene must have one.
RosterSettings LoadRosterSettings(const std::filesystem::path& contentFolder,
                                  std::string_view sceneName);

}  // namespace furlong::roster
