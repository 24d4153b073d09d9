/*
 * Recovers horse ids from the file names in the horses folder and picks out those the player owns.
 * HorseFileIds goes by names alone; OwnedHorseFileIds also reads the files and lists an id when
 * the record agrees. A folder or file that cannot be read shortens the result and raises no error
 * here.
 */
#include "game/roster/horse_files.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "game/roster/horse_data.h"
#include "game/roster/owned_horses.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"

namespace furlong::roster {
namespace {

std::optional<int32_t> IdOfFileName(std::string_view name) {
  constexpr std::string_view kPrefix = "Horse";
  constexpr std::string_view kSuffix = ".txt";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  // Prefix and suffix cannot overlap, so the shortest name to get here is "Horse.txt", which
  // leaves no digits.
  const std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Refusing a leading 0 or sign means one id has one file name: "Horse07.txt" is not horse 7.
  if (digits.empty() || digits.front() < '1' || digits.front() > '9') return std::nullopt;
  int32_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // Fails on a number too large for 32 bits and on trailing characters, as in "Horse12a.txt".
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

}  // namespace

std::vector<int32_t> HorseFileIds(const std::filesystem::path& dataFolder) {
  std::vector<int32_t> ids;
  std::error_code ec;
  // With the error code, a missing folder gives an empty list instead of an exception.
  std::filesystem::directory_iterator entries(HorsesDataFolder(dataFolder), ec);
  for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
    if (const auto id = IdOfFileName(entries->path().filename().string())) ids.push_back(*id);
  }
  std::ranges::sort(ids);
  return ids;
}

std::vector<int32_t> OwnedHorseFileIds(const std::filesystem::path& dataFolder,
                                       const std::vector<int32_t>& known) {
  std::vector<int32_t> owned;
  for (const int32_t id : HorseFileIds(dataFolder)) {
    // The ids come sorted, so the lowest ones are kept when the limit cuts the list.
    if (owned.size() == kMostListedIds) break;
    if (std::ranges::find(known, id) != known.end()) continue;
    HorseData record;
    // The id comparison keeps out a horse file copied under another number.
    if (ReadSaveFile(HorseFile(dataFolder, id), record) && record.isOwned && record.horseID == id)
      owned.push_back(id);
  }
  return owned;
}

}  // namespace furlong::roster
