#pragma once

#include <string_view>

#include "engine/scene.h"

namespace scenes {

// "Gameplay": the race. Eight racers on the chosen course's track, the finish line with its
// cameras, the course introductions, the start-up meter, the race display and controls, the
// pause panel, the leaderboard and the reward panel.
void BuildGameplay(engine::Scene& scene);

// The objects the app finds by name: the controls its keyboard presses and the finish line its
// race view draws.
namespace race_objects {
inline constexpr const char* kMoveLeftButton = "moveLeftButton";
inline constexpr const char* kMoveRightButton = "moveRightButton";
inline constexpr const char* kSprintButton = "sprintButton";
inline constexpr const char* kSlowDownButton = "slowDownButton";
inline constexpr const char* kLookBackButton = "lookBackButton";
inline constexpr const char* kPauseButton = "pauseButton";
inline constexpr const char* kResumeButton = "resumeButton";
inline constexpr const char* kStartRaceButton = "startRaceButton";
inline constexpr const char* kFinishLine = "finishLine";
}  // namespace race_objects

// What the race view draws, as the scene marks it.
namespace race_look {
// On the object of each course's track path; the material's colour is the going.
inline constexpr std::string_view kTrackMesh = "race_track";
// The track's half width, to the rails, on the track material.
inline constexpr std::string_view kHalfWidthProperty = "_HalfWidth";
// Across the track on the finish line's object.
inline constexpr std::string_view kFinishLineMesh = "finish_line";
// Streaks behind the player's horse while its sprint adds speed.
inline constexpr std::string_view kSpeedTrailMesh = "speed_trail";
// The racer object of the player's horse carries this tag.
inline constexpr std::string_view kPlayerTag = "Player";
}  // namespace race_look

}  // namespace scenes
