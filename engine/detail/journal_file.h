#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The byte layout of the save journal: every file one commit changes, with its complete new
// contents or its deletion, and a checksum over all of it, so that a journal cut short or
// damaged is told apart from a complete one.
namespace engine::detail {

struct JournalEntry {
  // Relative to the data folder, '/' between the parts.
  std::string path;
  // The file's new contents; nothing when the commit deletes it.
  std::optional<std::string> bytes;

  bool operator==(const JournalEntry&) const = default;
};

std::string EncodeJournal(const std::vector<JournalEntry>& entries);

// The entries of a complete journal. Nothing when the bytes are cut short or damaged, or when an
// entry names a path that leaves the data folder.
std::optional<std::vector<JournalEntry>> DecodeJournal(std::string_view bytes);

// A relative path of plain names that stays inside the folder it is taken from.
bool IsPathInsideFolder(std::string_view path);

}  // namespace engine::detail
