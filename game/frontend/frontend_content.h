#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace furlong::frontend {

// What the splash shows and the music player plays.
struct SplashContent {
  std::string title;
  std::string tagline;
  // Track 0 is the menu music, track r + 1 the music of race r of a tier.
  std::vector<std::string> musicClips;
};

struct MainMenuContent {
  std::string rateusLink;
  std::string moregamesLink;
  std::string privacyLink;
  std::string welcomeText;
  std::string playHint;
  std::string stableHint;
};

struct ModeEntry {
  std::string scene;
  std::string title;
  std::string blurb;
  // The tutorial flag that opens the mode once it is 1; empty for none.
  std::string unlockedBy;
};

struct ModeSelectionContent {
  // One per mode button: derby, steeplechase, free roam.
  std::vector<ModeEntry> modes;
  std::string comingSoonText;
  std::string playHint;
  std::string upgradeHint;
};

// The settings panel's title and the race's keys it lists, one line each.
struct SettingsContent {
  std::string title;
  std::vector<std::string> raceKeys;
};

struct FrontendContent {
  SplashContent splash;
  MainMenuContent mainMenu;
  ModeSelectionContent modeSelection;
  SettingsContent settings;
};

inline constexpr size_t kModeCount = 3;

// frontend.json, checked whole: every member present, known and of its kind, texts not empty, links
// http or https, exactly kModeCount modes and at least one music clip. Throws
// std::runtime_error naming the file and the entry at the first fault.
FrontendContent LoadFrontendContent(const std::filesystem::path& contentFolder);

}  // namespace furlong::frontend
