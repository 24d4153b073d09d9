#include "game/race/race_content.h"

#include <string>
#include <string_view>

#include "game/content_json.h"

namespace furlong::race {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

constexpr const char* kRaceFile = "race.json";

float PositiveNumber(const ContentObject& entry, const Json& value, std::string_view name) {
  if (!value.is_number() || !(value.get<double>() > 0))
    entry.Fail("member " + Quoted(name) + " must hold numbers above 0");
  return value.get<float>();
}

float Positive(const ContentObject& entry, std::string_view name) {
  return PositiveNumber(entry, entry.Member(name), name);
}

size_t Index(const ContentObject& entry, std::string_view name, size_t count) {
  const Json& value = entry.Member(name);
  if (!value.is_number_unsigned() || value.get<uint64_t>() >= count)
    entry.Fail("member " + Quoted(name) + " must be a whole number from 0 below " +
               std::to_string(count));
  return value.get<size_t>();
}

const Json& ExactList(const ContentObject& entry, std::string_view name, size_t count) {
  const Json& value = entry.Member(name);
  if (!value.is_array() || value.size() != count)
    entry.Fail("member " + Quoted(name) + " must be a list of " + std::to_string(count) +
               " entries");
  return value;
}

std::vector<float> Positives(const ContentObject& entry, std::string_view name, size_t count) {
  std::vector<float> values;
  for (const Json& value : ExactList(entry, name, count))
    values.push_back(PositiveNumber(entry, value, name));
  return values;
}

engine::Vec3 Size(const ContentObject& entry, std::string_view name) {
  const std::vector<float> v = Positives(entry, name, 3);
  return {v[0], v[1], v[2]};
}

engine::Color Colour(const ContentObject& entry, const Json& value, std::string_view name) {
  const auto colour = HexColour(value);
  if (!colour) entry.Fail("member " + Quoted(name) + " must hold colours written #rrggbb");
  return *colour;
}

RacerTuning ReadRacers(const ContentObject& entry) {
  entry.RejectUnknown({"maxStamina", "staminaConsumptionRate", "staminaRecoveryRate",
                       "breakingForce", "speedMultiplier", "strafeSpeed",
                       "opponentMaxStartingSpeeds"});
  return {Positive(entry, "maxStamina"),          Positive(entry, "staminaConsumptionRate"),
          Positive(entry, "staminaRecoveryRate"), Positive(entry, "breakingForce"),
          Positive(entry, "speedMultiplier"),     Positive(entry, "strafeSpeed")};
}

StartupMeterTuning ReadMeter(const ContentObject& entry) {
  entry.RejectUnknown({"minStartingSpeed", "maxStartingSpeed", "startupMeterSpeed"});
  const StartupMeterTuning meter{Positive(entry, "minStartingSpeed"),
                                 Positive(entry, "maxStartingSpeed"),
                                 Positive(entry, "startupMeterSpeed")};
  if (meter.minStartingSpeed >= meter.maxStartingSpeed)
    entry.Fail("must have minStartingSpeed below maxStartingSpeed");
  return meter;
}

SensorTuning ReadSensor(const ContentObject& entry) {
  entry.RejectUnknown({"detectionDistanceFront", "detectionDistanceRight", "detectionDistanceLeft",
                       "detectionDistanceBack"});
  return {Positive(entry, "detectionDistanceFront"), Positive(entry, "detectionDistanceRight"),
          Positive(entry, "detectionDistanceLeft"), Positive(entry, "detectionDistanceBack")};
}

FieldLayout ReadField(const ContentObject& entry) {
  entry.RejectUnknown({"laneSpacing", "playerLane", "horseSize", "railOffset", "runOut"});
  FieldLayout field{Positive(entry, "laneSpacing"), Index(entry, "playerLane", kOpponentCount + 1),
                    Size(entry, "horseSize"), Positive(entry, "railOffset"),
                    Positive(entry, "runOut")};
  // The outermost lanes' horses must stand clear of the rails.
  const float outerLane = field.laneSpacing * static_cast<float>(kOpponentCount) / 2;
  if (field.railOffset <= outerLane + field.horseSize.x / 2)
    entry.Fail("must have its rails outside the outermost lanes");
  return field;
}

Course ReadCourse(const ContentObject& entry) {
  entry.RejectUnknown({"name", "introSeconds", "waypoints"});
  Course course{entry.Text("name"), {}, Positive(entry, "introSeconds")};
  const Json& points = entry.List("waypoints", 2);
  for (size_t i = 0; i < points.size(); ++i) {
    const Json& point = points[i];
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
      entry.Fail("member " + Quoted("waypoints") + "[" + std::to_string(i) +
                 "] must be a pair of numbers x, z");
    course.waypoints.push_back({point[0].get<float>(), 0, point[1].get<float>()});
  }
  return course;
}

void ReadJockeyColours(const ContentObject& entry, RaceContent& content) {
  entry.RejectUnknown({"player", "opponents"});
  content.playerJockeyColor = Colour(entry, entry.Member("player"), "player");
  for (const Json& value : ExactList(entry, "opponents", kOpponentCount))
    content.opponentJockeyColors.push_back(Colour(entry, value, "opponents"));
}

}  // namespace

RaceContent LoadRaceContent(const Path& contentFolder) {
  const Path file = contentFolder / kRaceFile;
  const Json json = ReadContentObject(file);
  const ContentObject root(file, json, "");
  root.RejectUnknown({"racers", "startupMeter", "sensor", "field", "jockeyColors", "courses"});
  RaceContent content;
  const ContentObject racers = root.Child("racers");
  content.racers = ReadRacers(racers);
  content.opponentMaxStartingSpeeds =
      Positives(racers, "opponentMaxStartingSpeeds", kOpponentCount);
  content.startupMeter = ReadMeter(root.Child("startupMeter"));
  content.sensor = ReadSensor(root.Child("sensor"));
  content.field = ReadField(root.Child("field"));
  ReadJockeyColours(root.Child("jockeyColors"), content);
  const size_t courses = root.List("courses", 1).size();
  for (size_t i = 0; i < courses; ++i)
    content.courses.push_back(ReadCourse(root.Element("courses", i)));
  return content;
}

}  // namespace furlong::race
