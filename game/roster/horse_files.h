#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace furlong::roster {

// The ids of the horse files in the data folder, from names "Horse" + id + ".txt" as the game
// writes them (a positive id without padding), in increasing order.
std::vector<int32_t> HorseFileIds(const std::filesystem::path& dataFolder);

// The ids of the horse files that read and say they belong to the player under their own id, in
// increasing order: what an index rebuilt from the horse files lists. The files of the ids in
// `known` are not read.
std::vector<int32_t> OwnedHorseFileIds(const std::filesystem::path& dataFolder,
                                       const std::vector<int32_t>& known = {});

}  // namespace furlong::roster
