#pragma once

#include <filesystem>
#include <string>

namespace engine::sdk {

// The install's unique identifier: 32 hexadecimal digits, made once and kept in the data folder.
// It is random rather than read from the machine, so it names this install and nothing else.
// When the file cannot be written the identifier still serves this run.
std::string DeviceUniqueIdentifier(const std::filesystem::path& dataFolder);

}  // namespace engine::sdk
