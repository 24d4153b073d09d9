/*
 * Turns race.json into a RaceContent, checking as it reads. LoadRaceContent opens the file, checks
 * the root's member names and passes each section to its own reader; the small helpers at the top
 * do the number, index and list checks the readers share. A reader names its section's members
 * through Expect before it fetches them. Rules that tie several values together, such as the
 * meter's range and the rails, are tested once the values are in a struct.
 */
#include "game/race/race_content.h"

#include <string>
#include <string_view>

#include "game/content_json.h"

namespace furlong::race {
namespace {

using Path = std::filesystem::path;

constexpr const char* kRaceFile = "race.json";

// A free function of one entry, so that it can also be passed to Elements as the reader of a
// list's items.
float PositiveNumber(const ContentEntry& entry) {
  return static_cast<float>(entry.Number(kAboveZero));
}

float Positive(const ContentEntry& object, std::string_view name) {
  return PositiveNumber(object.Member(name));
}

size_t Index(const ContentEntry& entry, size_t count) {
  // A negative number, should one get this far, becomes a huge size_t in the cast, so the single
  // comparison below turns it away too. With a count of 8, the values 0 to 7 pass.
  const auto index = static_cast<size_t>(entry.Whole());
  if (index >= count) entry.Fail("must be a whole number from 0 below " + std::to_string(count));
  return index;
}

std::vector<float> Positives(const ContentEntry& list, size_t count) {
  // The count serves as both the lower and the upper bound, so a list that is too short or too
  // long is refused and callers may index up to count - 1.
  return list.Elements(PositiveNumber, count, count);
}

engine::Vec3 Size(const ContentEntry& list) {
  const std::vector<float> v = Positives(list, 3);
  return {v[0], v[1], v[2]};
}

RacerTuning ReadRacers(const ContentEntry& entry) {
  // The two opponent lists are named here because they sit in the same JSON object, but
  // LoadRaceContent reads them, since they belong to RaceContent and not to RacerTuning.
  entry.Expect({"maxStamina", "staminaConsumptionRate", "staminaRecoveryRate", "breakingForce",
                "speedMultiplier", "strafeSpeed", "opponentMaxStartingSpeeds",
                "firstRaceOpponentMaxStartingSpeeds"});
  // The values fill the struct by position. They must stay in the order of RacerTuning's fields,
  // as a swap of two floats would still compile.
  return {Positive(entry, "maxStamina"),          Positive(entry, "staminaConsumptionRate"),
          Positive(entry, "staminaRecoveryRate"), Positive(entry, "breakingForce"),
          Positive(entry, "speedMultiplier"),     Positive(entry, "strafeSpeed")};
}

StartupMeterTuning ReadMeter(const ContentEntry& entry) {
  entry.Expect({"minStartingSpeed", "maxStartingSpeed", "startupMeterSpeed"});
  const StartupMeterTuning meter{Positive(entry, "minStartingSpeed"),
                                 Positive(entry, "maxStartingSpeed"),
                                 Positive(entry, "startupMeterSpeed")};
  // Equal speeds are refused as well, so the meter has a range to swing through.
  if (meter.minStartingSpeed >= meter.maxStartingSpeed)
    entry.Fail("must have minStartingSpeed below maxStartingSpeed");
  return meter;
}

SensorTuning ReadSensor(const ContentEntry& entry) {
  entry.Expect({"detectionDistanceFront", "detectionDistanceRight", "detectionDistanceLeft",
                "detectionDistanceBack"});
  return {Positive(entry, "detectionDistanceFront"), Positive(entry, "detectionDistanceRight"),
          Positive(entry, "detectionDistanceLeft"), Positive(entry, "detectionDistanceBack")};
}

FieldLayout ReadField(const ContentEntry& entry) {
  entry.Expect({"laneSpacing", "playerLane", "horseSize", "railOffset", "runOut"});
  // The player's lane may be 0 to 7: seven opponents and the player make eight lanes.
  FieldLayout field{
      Positive(entry, "laneSpacing"), Index(entry.Member("playerLane"), kOpponentCount + 1),
      Size(entry.Member("horseSize")), Positive(entry, "railOffset"), Positive(entry, "runOut")};
  // The outermost lanes' horses must stand clear of the rails.
  const float outerLane = field.laneSpacing * static_cast<float>(kOpponentCount) / 2;
  // Eight lanes centred on the track put the outermost 3.5 spacings from the middle. With a
  // spacing of 1 and a horse 0.5 wide, the horse reaches 3.5 + 0.25 = 3.75, so a rail at 3.75 is
  // refused and one at 3.8 passes.
  if (field.railOffset <= outerLane + field.horseSize.x / 2)
    entry.Fail("must have its rails outside the outermost lanes");
  return field;
}

// A point [x, z] on the ground.
engine::Vec3 Waypoint(const ContentEntry& point) {
  point.List(2, 2);
  return {static_cast<float>(point.Element(0).Number(kAnyNumber)), 0,
          static_cast<float>(point.Element(1).Number(kAnyNumber))};
}

Course ReadCourse(const ContentEntry& entry) {
  entry.Expect({"name", "introSeconds", "waypoints"});
  // Follows the field order of Course, in which the waypoints come before the seconds, unlike the
  // name list above. A track needs two points at least to have a length.
  return {entry.Member("name").Text(), entry.Member("waypoints").Elements(Waypoint, 2),
          Positive(entry, "introSeconds")};
}

void ReadJockeyColours(const ContentEntry& entry, RaceContent& content) {
  entry.Expect({"player", "opponents"});
  content.playerJockeyColor = entry.Member("player").Colour();
  content.opponentJockeyColors =
      entry.Member("opponents").Elements(&ContentEntry::Colour, kOpponentCount, kOpponentCount);
}

}  // namespace

RaceContent LoadRaceContent(const Path& contentFolder) {
  const ContentFile file(contentFolder / kRaceFile);
  const ContentEntry root = file.Root();
  root.Expect({"racers", "startupMeter", "sensor", "field", "jockeyColors", "courses"});
  RaceContent content;
  // Kept in a variable because three reads use it: the shared tuning and the two lists of
  // opponents' starting speeds.
  const ContentEntry racers = root.Member("racers");
  content.racers = ReadRacers(racers);
  content.opponentMaxStartingSpeeds =
      Positives(racers.Member("opponentMaxStartingSpeeds"), kOpponentCount);
  content.firstRaceOpponentMaxStartingSpeeds =
      Positives(racers.Member("firstRaceOpponentMaxStartingSpeeds"), kOpponentCount);
  content.startupMeter = ReadMeter(root.Member("startupMeter"));
  content.sensor = ReadSensor(root.Member("sensor"));
  content.field = ReadField(root.Member("field"));
  ReadJockeyColours(root.Member("jockeyColors"), content);
  content.courses = root.Member("courses").Elements(ReadCourse, 1);
  return content;
}

}  // namespace furlong::race
