#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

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

// Reads the record from the first message of a save file's bytes. Returns why they hold no
// readable record, leaving the record untouched, or an empty string.
std::string ReadSaveBytes(std::string_view bytes, HorseData& record);
std::string ReadSaveBytes(std::string_view bytes, OwnedHorses& record);

// The bytes a write of the record leaves in the file: a created file holds exactly the message;
// a file overwritten in place keeps whatever it held beyond the message's end.
std::string SaveFileBytes(const HorseData& record, const std::string* overwritten);
std::string SaveFileBytes(const OwnedHorses& record, const std::string* overwritten);

// A horse text is about 450 bytes and an index of the most ids it may list about 110 KB; a save
// file far larger is refused unread.
inline constexpr size_t kLargestSaveFile = 1u << 20;

// The error line of a save file that cannot be read, naming the file and why.
void LogUnreadable(const std::filesystem::path& path, std::string_view reason);
// Why a save file's bytes could not be had: a folder in its place, a file larger than
// kLargestSaveFile, or one that cannot be opened.
std::string WhyUnreadable(const std::filesystem::path& path);

// Reads the record from the file's first message. A file without a readable message logs an
// error naming the file and why, and returns false with the record untouched.
bool ReadSaveFile(const std::filesystem::path& path, HorseData& record);
bool ReadSaveFile(const std::filesystem::path& path, OwnedHorses& record);

// Writes one message holding the record; every write replaces the file atomically.
void WriteSaveFile(const std::filesystem::path& path, const HorseData& record, OpenMode mode);
void WriteSaveFile(const std::filesystem::path& path, const OwnedHorses& record, OpenMode mode);

}  // namespace furlong::roster
