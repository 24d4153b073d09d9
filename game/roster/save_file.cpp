#include "game/roster/save_file.h"

#include <string>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "game/roster/record_text.h"
#include "game/roster/save_message.h"

namespace furlong::roster {
namespace {

void LogUnreadable(const std::filesystem::path& path, std::string_view reason) {
  engine::LogError(path.string() + " cannot be read: " + std::string(reason));
}

template <typename Record>
bool ReadRecord(const std::filesystem::path& path, Record& record) {
  const auto bytes = engine::ReadFileBytes(path);
  if (!bytes) {
    LogUnreadable(path, "it cannot be opened");
    return false;
  }
  const DecodedSaveMessage message = DecodeSaveMessage(*bytes);
  if (!message.ok()) {
    LogUnreadable(path, message.failure);
    return false;
  }
  if (const std::string failure = ReadText(message.text, record); !failure.empty()) {
    LogUnreadable(path, failure);
    return false;
  }
  return true;
}

// The bytes an in-place overwrite leaves behind: the message, then whatever the file held beyond
// its end. Computing them first lets the write stay atomic.
std::string OverwrittenBytes(std::string message, const std::string& old) {
  if (old.size() > message.size()) message.append(old, message.size());
  return message;
}

template <typename Record>
void WriteRecord(const std::filesystem::path& path, const Record& record, OpenMode mode) {
  std::string message = EncodeSaveMessage(ToText(record));
  if (mode == OpenMode::Create) {
    engine::WriteFileAtomic(path, message);
    return;
  }
  if (!engine::FileExists(path)) return;
  const auto old = engine::ReadFileBytes(path);
  if (!old) {
    engine::LogError("Cannot update " + path.string() + ": it cannot be read");
    return;
  }
  engine::WriteFileAtomic(path, OverwrittenBytes(std::move(message), *old));
}

}  // namespace

bool ReadSaveFile(const std::filesystem::path& path, HorseData& record) {
  return ReadRecord(path, record);
}

bool ReadSaveFile(const std::filesystem::path& path, OwnedHorses& record) {
  return ReadRecord(path, record);
}

void WriteSaveFile(const std::filesystem::path& path, const HorseData& record, OpenMode mode) {
  WriteRecord(path, record, mode);
}

void WriteSaveFile(const std::filesystem::path& path, const OwnedHorses& record, OpenMode mode) {
  WriteRecord(path, record, mode);
}

}  // namespace furlong::roster
