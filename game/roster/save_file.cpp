/*
 * Converts records to and from save file bytes. Reading decodes the message and parses its text;
 * writing does the reverse and may keep the tail of an older file. Private templates hold each
 * path once, and the public overloads apply them to horses and to the index. Failures travel as
 * reason strings, empty meaning success, until ReadRecord turns them into a log line and false.
 */
#include "game/roster/save_file.h"

#include <string>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"
#include "game/roster/known_save_files.h"
#include "game/roster/record_text.h"
#include "game/roster/save_message.h"

namespace furlong::roster {
namespace {

template <typename Record>
std::string ReadBytes(std::string_view bytes, Record& record) {
  const DecodedSaveMessage message = DecodeSaveMessage(bytes);
  if (!message.ok()) return message.failure;
  // The text is a view into bytes, so it must be parsed while the caller's buffer is still alive.
  return ReadText(message.text, record);
}

template <typename Record>
bool ReadRecord(const std::filesystem::path& path, Record& record) {
  const auto bytes = engine::ReadFileBytes(path, kLargestSaveFile);
  // The read gives no reason when it fails, so WhyUnreadable inspects the path afterwards.
  if (!bytes) {
    LogUnreadable(path, WhyUnreadable(path));
    return false;
  }
  if (const std::string failure = ReadBytes(*bytes, record); !failure.empty()) {
    LogUnreadable(path, failure);
    return false;
  }
  return true;
}

// Computing the bytes an in-place overwrite leaves behind first lets the write stay atomic.
template <typename Record>
std::string Bytes(const Record& record, const std::string* overwritten) {
  std::string message = EncodeSaveMessage(ToText(record));
  // An old file of 500 bytes under a new message of 450 keeps its last 50, giving 500 again. An
  // old file that is no longer than the message adds nothing, and null means there is none to
  // keep. Decoding stops at the message's end record, so the tail is never parsed.
  if (overwritten && overwritten->size() > message.size())
    message.append(*overwritten, message.size());
  return message;
}

}  // namespace

void LogUnreadable(const std::filesystem::path& path, std::string_view reason) {
  engine::LogError(path.string() + " cannot be read: " + std::string(reason));
}

std::string WhyUnreadable(const std::filesystem::path& path) {
  if (engine::DirectoryExists(path)) return "it is a folder, not a file";
  std::error_code error;
  // On error file_size returns the largest possible value, which would pass for an oversized file
  // without the check of error.
  if (std::filesystem::file_size(path, error) > kLargestSaveFile && !error)
    return "it is larger than " + std::to_string(kLargestSaveFile) + " bytes";
  return "it cannot be opened";
}

std::string ReadSaveBytes(std::string_view bytes, HorseData& record) {
  return ReadBytes(bytes, record);
}

std::string ReadSaveBytes(std::string_view bytes, OwnedHorses& record) {
  return ReadBytes(bytes, record);
}

std::string SaveFileBytes(const HorseData& record, const std::string* overwritten) {
  return Bytes(record, overwritten);
}

std::string SaveFileBytes(const OwnedHorses& record, const std::string* overwritten) {
  return Bytes(record, overwritten);
}

bool ReadSaveFile(const std::filesystem::path& path, HorseData& record) {
  return ReadRecord(path, record);
}

bool ReadSaveFile(const std::filesystem::path& path, OwnedHorses& record) {
  return ReadRecord(path, record);
}

// A roster that knows nothing yet reads what it needs from the file.
void WriteSaveFile(const std::filesystem::path& path, const HorseData& record, OpenMode mode) {
  KnownSaveFiles().WriteRecord(path, record, mode);
}

void WriteSaveFile(const std::filesystem::path& path, const OwnedHorses& record, OpenMode mode) {
  KnownSaveFiles().WriteRecord(path, record, mode);
}

}  // namespace furlong::roster
