#pragma once

// The names of the race's controls in "Gameplay". The builder names the buttons so, and the
// window's keyboard finds them by these.
namespace scenes::race_controls {

inline constexpr const char* kMoveLeftButton = "moveLeftButton";
inline constexpr const char* kMoveRightButton = "moveRightButton";
inline constexpr const char* kSprintButton = "sprintButton";
inline constexpr const char* kSlowDownButton = "slowDownButton";
inline constexpr const char* kLookBackButton = "lookBackButton";
inline constexpr const char* kPauseButton = "pauseButton";
inline constexpr const char* kResumeButton = "resumeButton";
inline constexpr const char* kStartRaceButton = "startRaceButton";

}  // namespace scenes::race_controls
