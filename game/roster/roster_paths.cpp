/*
 * Builds the save file locations from the data folder, with each file path based on its folder
 * function so the two cannot drift apart.
 */
#include "game/roster/roster_paths.h"

#include <string>

namespace furlong::roster {

std::filesystem::path OwnedHorsesFolder(const std::filesystem::path& dataFolder) {
  return dataFolder / "PlayerData" / "OwnedHorses";
}

std::filesystem::path OwnedHorsesFile(const std::filesystem::path& dataFolder) {
  return OwnedHorsesFolder(dataFolder) / "OwnedHorses.txt";
}

std::filesystem::path HorsesDataFolder(const std::filesystem::path& dataFolder) {
  return dataFolder / "PlayerData" / "HorsesData";
}

// Id 12 gives PlayerData/HorsesData/Horse12.txt; FileName in roster_repair.cpp spells the same
// name for its log lines.
std::filesystem::path HorseFile(const std::filesystem::path& dataFolder, int32_t horseID) {
  return HorsesDataFolder(dataFolder) / ("Horse" + std::to_string(horseID) + ".txt");
}

}  // namespace furlong::roster
