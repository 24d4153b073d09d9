#pragma once

// Names of the scenes the front end switches to; each is registered under exactly this name.
namespace furlong::frontend {

inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kModeSelectionScene = "ModeSelection";
inline constexpr const char* kHorseStableScene = "HorseStable";

}  // namespace furlong::frontend
