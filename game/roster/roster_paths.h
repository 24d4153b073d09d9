#pragma once

#include <cstdint>
#include <filesystem>

namespace furlong::roster {

// Locations of the save files under the persistent data folder.
std::filesystem::path OwnedHorsesFolder(const std::filesystem::path& dataFolder);
std::filesystem::path OwnedHorsesFile(const std::filesystem::path& dataFolder);
std::filesystem::path HorsesDataFolder(const std::filesystem::path& dataFolder);
// "Horse" then the id in decimal without padding then ".txt".
std::filesystem::path HorseFile(const std::filesystem::path& dataFolder, int32_t horseID);

}  // namespace furlong::roster
