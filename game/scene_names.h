#pragma once

// The names scenes are registered and loaded under; screens switch by these.
namespace furlong::scene {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kModeSelection = "ModeSelection";
inline constexpr const char* kHorseStable = "HorseStable";
inline constexpr const char* kDerby = "Derby";
inline constexpr const char* kGameplay = "Gameplay";

}  // namespace furlong::scene
