#pragma once

namespace scenes {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kModeSelection = "ModeSelection";
inline constexpr const char* kHorseStable = "HorseStable";
inline constexpr const char* kDerby = "Derby";
inline constexpr const char* kGameplay = "Gameplay";

}  // namespace scenes
