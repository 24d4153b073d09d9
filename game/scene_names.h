#pragma once

// The names scenes are registered and loaded under; screens switch by these.
namespace furlong::scene {

// The first scene. Nothing loads it by name; the game starts on it.
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kModeSelection = "ModeSelection";
inline constexpr const char* kHorseStable = "HorseStable";
inline constexpr const char* kDerby = "Derby";
inline constexpr const char* kGameplay = "Gameplay";
// The free-roam level and the environment it adds at its start.
inline constexpr const char* kFreeRoam = "FreeRoam";
inline constexpr const char* kFreeRoamMeadow = "FreeRoamMeadow";
// Scenes of our own for checking the controls and the ad set-up.
inline constexpr const char* kControlsDemo = "ControlsDemo";
inline constexpr const char* kAdsTest = "AdsTest";

}  // namespace furlong::scene
