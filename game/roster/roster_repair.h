#pragma once

#include "engine/prefs.h"
#include "game/roster/roster.h"

// Older versions of the game wrote the files of one action one after another, so a run cut short
// between two of them could leave the save files and the keys disagreeing. A start mends what it
// finds, one log line for each mend.
namespace furlong::roster {

// Between the loaded index and the horse files: drops owned ids with no file at all, and lists
// the horse files that say they are owned but are missing from the index. Rewrites the index
// when it changed. Loads again afterwards; the caller sorts.
void RepairIndexAgainstHorseFiles(Roster& roster);

// Between the sorted roster and "stableSlotsConsumed": the counter follows the stable list.
void RepairStallCounter(const Roster& roster, engine::Prefs& prefs);

}  // namespace furlong::roster
