#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"

namespace furlong::race {

// The race's tuning values and courses, from race.json.

// Scene values every racer shares.
struct RacerTuning {
  // Only its quarter matters: each racer starts with it, before the horse's stats arrive.
  float maxStamina = 0;
  float staminaConsumptionRate = 0;
  float staminaRecoveryRate = 0;
  float breakingForce = 0;
  float speedMultiplier = 0;
  // Sideways, in world units a second.
  float strafeSpeed = 0;
};

struct StartupMeterTuning {
  float minStartingSpeed = 0;
  float maxStartingSpeed = 0;
  float startupMeterSpeed = 0;
};

// Ray lengths of every racer's sensor, in world units.
struct SensorTuning {
  float detectionDistanceFront = 0;
  float detectionDistanceRight = 0;
  float detectionDistanceLeft = 0;
  float detectionDistanceBack = 0;
};

// Where the racers stand and how big they are, in world units (one is 50 metres).
struct FieldLayout {
  float laneSpacing = 0;
  // Lane of the player's horse, counted from the inside; the opponents fill the others.
  size_t playerLane = 0;
  // The sensor box of a horse: width, height, length.
  engine::Vec3 horseSize;
  // From the track's centre line to each rail.
  float railOffset = 0;
  // Track left beyond the longest race on a course, for the finish and the run-out.
  float runOut = 0;
};

// One course per race index: its track runs through the waypoints (x, z on the ground).
struct Course {
  std::string name;
  std::vector<engine::Vec3> waypoints;
  // Length of its introduction fly-over, in game seconds.
  double introSeconds = 0;
};

struct RaceContent {
  RacerTuning racers;
  // One per opponent; each starts at nine tenths of its value.
  std::vector<float> opponentMaxStartingSpeeds;
  // The same for the player's very first race, which the player starts from the frozen meter.
  std::vector<float> firstRaceOpponentMaxStartingSpeeds;
  StartupMeterTuning startupMeter;
  SensorTuning sensor;
  FieldLayout field;
  engine::Color playerJockeyColor;
  std::vector<engine::Color> opponentJockeyColors;
  std::vector<Course> courses;
};

// The seven opponents of every race.
inline constexpr size_t kOpponentCount = 7;

// Reads and checks race.json whole: every member present, known and of its kind, speeds and sizes
// above 0, the meter's range in order, seven opponents' speeds (for the first race and after it)
// and colours, the player's lane
// inside the field, the rails outside it, and at least one course of two waypoints or more.
// Throws std::runtime_error naming the file and the entry at the first fault.
RaceContent LoadRaceContent(const std::filesystem::path& contentFolder);

}  // namespace furlong::race
