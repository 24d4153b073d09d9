#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/derby/derby_tier.h"

namespace furlong::derby {

// derby.json, the one copy of the ladder that the selection screen and the race scene share.
// Each loader checks the whole file and throws std::runtime_error naming the file and the entry
// at the first fault: a missing or unknown member, a value of the wrong kind, or two races with
// the same status key.

// The tiers in ladder order, each with at least one race.
std::vector<DerbyTier> LoadDerbyTiers(const std::filesystem::path& contentFolder);

// What the screen's tutorial pointers say. A race pointer says its open text while its race is
// open, and `lockedRace` otherwise, with "{stars}" and "{race}" filled in.
struct DerbyPointerTexts {
  std::string firstPlay;
  std::string secondRace;
  std::string thirdRace;
  std::string goToStable;
  std::string lockedRace;
};

// How the selection screen behaves beyond its rules.
struct DerbySelectionSettings {
  // How long the loading overlay stays up after a panel change, in real seconds.
  double panelChangeLoadingSeconds = 0;
  DerbyPointerTexts pointers;
};

DerbySelectionSettings LoadDerbySelectionSettings(const std::filesystem::path& contentFolder);

}  // namespace furlong::derby
