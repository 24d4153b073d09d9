#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/files.h"

// The file operations as the disk sees them, past any open save scope. The save journal applies
// its commits with these; everything else goes through engine/files.h.
namespace engine::detail {

FileRead ReadFromDisk(const std::filesystem::path& path, size_t maxBytes);
// Temporary file in the same folder, fsync, rename over the target, fsync the folder. Equal bytes
// are not rewritten. False (and logged) on failure, which leaves the target as it was.
bool ReplaceOnDisk(const std::filesystem::path& path, std::string_view bytes);
// Unlinks the file and makes that durable; a missing file is not an error.
bool RemoveFromDisk(const std::filesystem::path& path);

}  // namespace engine::detail
