/*
 * Brings the owned-horses index, the horse files and the stall counter back into agreement at a
 * start. The index pass first drops ids, then lists missing ones, and reloads the roster only if
 * either changed something. The stall counter is compared with horsesInStable, so it needs a
 * roster that has been sorted after that reload.
 */
#include "game/roster/roster_repair.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/progress/pref_keys.h"
#include "game/roster/horse_files.h"
#include "game/roster/roster_paths.h"

namespace furlong::roster {
namespace {

std::string FileName(int32_t id) {
  return "Horse" + std::to_string(id) + ".txt";
}

// A folder or an unreadable file under the horse's name keeps its id: only a horse with nothing
// left of it is dropped.
bool DropIdsWithoutFiles(Roster& roster) {
  auto& ids = roster.ownedHorses.ownedHorseIds;
  std::vector<int32_t> kept;
  for (const int32_t id : ids) {
    // The first entry wins and order is kept: ids 3, 5, 3 with both files present become 3, 5.
    if (std::ranges::find(kept, id) != kept.end()) {
      engine::LogError("OwnedHorses.txt lists horse " + std::to_string(id) +
                       " twice; the second entry is dropped");
    } else if (!engine::PathTaken(HorseFile(roster.dataFolder(), id))) {
      engine::LogError(FileName(id) + " does not exist; horse " + std::to_string(id) +
                       " is dropped from OwnedHorses.txt");
    } else {
      kept.push_back(id);
    }
  }
  // Compared before the move, which empties kept into ids.
  const bool changed = kept != ids;
  ids = std::move(kept);
  return changed;
}

bool ListOwnedHorseFiles(Roster& roster) {
  auto& index = roster.ownedHorses;
  bool changed = false;
  for (const int32_t id : OwnedHorseFileIds(roster.dataFolder(), index.ownedHorseIds)) {
    // At the cap the remaining files stay unlisted, without a log line.
    if (index.ownedHorseIds.size() == kMostListedIds) break;
    engine::LogError(FileName(id) +
                     " says the horse is owned but OwnedHorses.txt does not list "
                     "it; it is listed again");
    index.ownedHorseIds.push_back(id);
    // The maximum only rises: from 7, listing 9 makes it 9, while listing 4 leaves it at 7.
    index.currentMaxID = std::max(index.currentMaxID, id);
    changed = true;
  }
  return changed;
}

}  // namespace

void RepairIndexAgainstHorseFiles(Roster& roster) {
  const bool dropped = DropIdsWithoutFiles(roster);
  const bool listed = ListOwnedHorseFiles(roster);
  if (!dropped && !listed) return;
  auto& index = roster.ownedHorses;
  index.ownedHorsesCount = static_cast<int32_t>(index.ownedHorseIds.size());
  // Written before the reload, because loading overwrites the index in memory from this file and
  // would undo the repair.
  roster.UpdateOwnedHorsesFile();
  roster.GenerateAllHorsesData();
}

void RepairStallCounter(const Roster& roster, engine::Prefs& prefs) {
  const auto standing = static_cast<int32_t>(roster.horsesInStable.size());
  const int32_t counted = progress::Read(prefs, progress::kStableSlotsConsumed);
  if (counted == standing) return;
  engine::LogError("stableSlotsConsumed is " + std::to_string(counted) + " but " +
                   std::to_string(standing) + " horses stand in the stable; set to " +
                   std::to_string(standing));
  progress::Write(prefs, progress::kStableSlotsConsumed, standing);
}

}  // namespace furlong::roster
