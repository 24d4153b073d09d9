#pragma once

#include <filesystem>

#include "game/roster/horse_data.h"
#include "game/roster/owned_horses.h"

namespace furlong::roster {

enum class OpenMode {
  // The file is created or emptied and then holds exactly one message.
  Create,
  // The message overwrites the file from its start and older bytes beyond its end stay; a missing
  // file is left missing.
  OpenExisting,
};

// Reads the record from the file's first message. A file without a readable message logs an
// error naming the file and why, and returns false with the record untouched.
bool ReadSaveFile(const std::filesystem::path& path, HorseData& record);
bool ReadSaveFile(const std::filesystem::path& path, OwnedHorses& record);

// Writes one message holding the record; every write replaces the file atomically.
void WriteSaveFile(const std::filesystem::path& path, const HorseData& record, OpenMode mode);
void WriteSaveFile(const std::filesystem::path& path, const OwnedHorses& record, OpenMode mode);

}  // namespace furlong::roster
