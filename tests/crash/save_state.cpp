// Reads a data folder the way a start does and prints what the player has, one line per fact, so
// two folders compare as text. Exits 1 with the reason on stderr when a file does not decode or
// the files disagree with one another.
// usage: save_state DATA_FOLDER
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/detail/prefs_text.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/save_journal.h"
#include "game/progress/pref_keys.h"
#include "game/roster/horse_files.h"
#include "game/roster/record_text.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"

namespace {

namespace fs = std::filesystem;
using namespace furlong;

// Written by ad and service code as the player moves between views, outside any action.
const std::set<std::string, std::less<>> kVolatileKeys = {
    std::string(progress::kShowAds.name),  std::string(progress::kLessAds.name),
    std::string(progress::kAdspur.name),   std::string(progress::kBanner.name),
    std::string(progress::kToggleAO.name), std::string(progress::kIsRussia.name),
    std::string(progress::kMute.name),     std::string(progress::kAdsEnabled.name),
    std::string(progress::kAmazonAds.name)};

// Being noreturn, it lets callers use a value right after the check that would have refused it.
[[noreturn]] void Refuse(const std::string& why) {
  std::cerr << "save_state: " << why << '\n';
  std::exit(1);
}

// The message is built by the caller even when the check holds, so its arguments must be valid to
// evaluate in both cases.
void Expect(bool holds, const std::string& why) {
  if (!holds) Refuse("inconsistent: " + why);
}

// A folder without prefs.json gives an empty table, and Pref then answers with each key's default.
// A file that exists must be read in full: one dropped key is enough to refuse it.
engine::detail::PrefValues ReadPrefs(const fs::path& folder) {
  const fs::path file = folder / "prefs.json";
  if (!fs::exists(file)) return {};
  const auto bytes = engine::ReadFileBytes(file);
  if (!bytes) Refuse("unreadable: " + file.string());
  const auto text = engine::detail::ReadPrefsText(*bytes);
  if (!text.failure.empty() || !text.droppedKeys.empty())
    Refuse("unreadable: " + file.string() + ": " + text.failure);
  return text.values;
}

template <typename Record>
Record ReadRecord(const fs::path& file) {
  // Has to exist before the read, so that what the reader logs is caught and its first line can
  // serve as the reason. With nothing logged, the file path is given instead.
  engine::LogCapture log;
  Record record;
  if (!roster::ReadSaveFile(file, record))
    Refuse("unreadable: " + (log.Lines().empty() ? file.string() : log.Lines().front().text));
  return record;
}

int32_t Pref(const engine::detail::PrefValues& prefs, const progress::PrefKey& key) {
  const auto found = prefs.find(key.name);
  return found == prefs.end() ? key.defaultValue : found->second;
}

// A journal or a temporary file still in the folder means a save was neither completed nor tidied
// up. The search is recursive, so subfolders count too.
void ExpectNoLeftovers(const fs::path& folder) {
  Expect(!fs::exists(folder / engine::SaveJournal::kFileName), "a journal is left over");
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    Expect(!entry.path().string().ends_with(engine::kTemporarySuffix),
           entry.path().string() + " is left over");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) Refuse("usage: save_state DATA_FOLDER");
  const fs::path folder = argv[1];
  ExpectNoLeftovers(folder);
  const auto prefs = ReadPrefs(folder);
  const auto index = ReadRecord<roster::OwnedHorses>(roster::OwnedHorsesFile(folder));
  const auto& ids = index.ownedHorseIds;

  Expect(index.ownedHorsesCount == static_cast<int32_t>(ids.size()), "count and ids disagree");
  // A set drops repeats: ids 3, 3, 5 give a set of 2 against a list of 3.
  Expect(std::set<int32_t>(ids.begin(), ids.end()).size() == ids.size(), "an id is listed twice");
  const std::vector<int32_t> files = roster::HorseFileIds(folder);
  // Goes from files to index; the loop over ids further down goes the other way and reads a file
  // for each listed horse.
  for (const int32_t id : files) {
    Expect(std::ranges::find(ids, id) != ids.end(),
           "Horse" + std::to_string(id) + ".txt is owned by no index entry");
    // With currentMaxID at 3, for example, a Horse4.txt is refused.
    Expect(id <= index.currentMaxID, "a horse file is above currentMaxID");
  }

  // Ordered by id, so the horse lines come out in the same order however the index lists them.
  std::map<int32_t, roster::HorseData> horses;
  for (const int32_t id : ids) {
    const roster::HorseData horse = ReadRecord<roster::HorseData>(roster::HorseFile(folder, id));
    Expect(horse.horseID == id && horse.isOwned,
           "horse " + std::to_string(id) + " is not owned under its id");
    horses.emplace(id, horse);
  }
  int32_t inStable = 0;
  for (const auto& [id, horse] : horses) {
    // Foals and horses in the pasture take no stall. Two adults, one of them in the pasture, and a
    // foal make inStable 1, and stableSlotsConsumed must then be 1.
    if (horse.isAdult && !horse.isInPasture) ++inStable;
    // Nursing is checked from both sides. A nursing mare needs at least one horse that is not yet
    // adult and names her as its mother.
    if (horse.isNursing) {
      Expect(std::ranges::any_of(horses,
                                 [&](const auto& other) {
                                   return !other.second.isAdult &&
                                          other.second.parentFemaleID == id;
                                 }),
             "mare " + std::to_string(id) + " nurses no foal");
    }
    // The mother may no longer be among the owned horses, and then there is nothing to compare.
    // The contains test also keeps the at call below from throwing.
    if (!horse.isAdult && horses.contains(horse.parentFemaleID))
      Expect(horses.at(horse.parentFemaleID).isNursing,
             "the mother of foal " + std::to_string(id) + " does not nurse it");
  }
  const int32_t consumed = Pref(prefs, progress::kStableSlotsConsumed);
  Expect(consumed == inStable, "stableSlotsConsumed " + std::to_string(consumed) + " but " +
                                   std::to_string(inStable) + " horses in the stable");
  Expect(consumed <= Pref(prefs, progress::kStableSlotsUnlocked), "more horses than open stalls");
  // Both sides must agree: firstHorse is 1 exactly when currentMaxID is above 0.
  Expect((Pref(prefs, progress::kFirstHorse) == 1) == (index.currentMaxID > 0),
         "firstHorse disagrees with the horses given out");
  Expect(Pref(prefs, progress::kCash) >= 0, "the wallet is negative");

  // Printing starts only after every check has passed, so a refused folder leaves nothing on
  // stdout. The volatile keys are left out because they would make folders with equal progress
  // differ.
  for (const auto& [key, value] : prefs)
    if (!kVolatileKeys.contains(key)) std::cout << "pref " << key << ' ' << value << '\n';
  std::cout << "index " << roster::ToText(index) << '\n';
  for (const auto& [id, horse] : horses) std::cout << "horse " << roster::ToText(horse) << '\n';
  return 0;
}
