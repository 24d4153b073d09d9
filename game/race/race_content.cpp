#include "game/race/race_content.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/roster/content_json.h"

namespace furlong::race {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;
using roster::Quoted;

constexpr const char* kRaceFile = "race.json";

// One object of the file; every fault names it.
class Entry {
 public:
  Entry(const Path& file, const Json& object, std::string where)
      : _file(file), _object(object), _where(std::move(where)) {
    if (!_object.is_object()) Fail("must be an object");
  }

  void RejectUnknown(std::initializer_list<std::string_view> known) const {
    for (const auto& [name, value] : _object.items()) {
      bool isKnown = false;
      for (const auto entry : known) isKnown = isKnown || entry == name;
      if (!isKnown) Fail("has the unknown entry " + Quoted(name));
    }
  }

  const Json& Member(std::string_view name) const {
    const auto found = _object.find(name);
    if (found == _object.end()) Fail("lacks " + Quoted(name));
    return *found;
  }

  Entry Child(std::string_view name) const {
    return Entry(_file, Member(name), Where() + " " + Quoted(name));
  }

  float Positive(std::string_view name) const { return PositiveNumber(Member(name), name); }

  size_t Index(std::string_view name, size_t count) const {
    const Json& value = Member(name);
    if (!value.is_number_unsigned() || value.get<uint64_t>() >= count)
      Fail("member " + Quoted(name) + " must be a whole number from 0 below " +
           std::to_string(count));
    return value.get<size_t>();
  }

  std::string Text(std::string_view name) const {
    const Json& value = Member(name);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
      Fail("member " + Quoted(name) + " must be a non-empty text");
    return value.get<std::string>();
  }

  // A list of exactly `count` entries, or of at least `count` when `atLeast`.
  const Json& List(std::string_view name, size_t count, bool atLeast = false) const {
    const Json& value = Member(name);
    if (!value.is_array() || (atLeast ? value.size() < count : value.size() != count))
      Fail("member " + Quoted(name) + " must be a list of " + (atLeast ? "at least " : "") +
           std::to_string(count) + " entries");
    return value;
  }

  std::vector<float> Positives(std::string_view name, size_t count) const {
    std::vector<float> values;
    for (const Json& value : List(name, count)) values.push_back(PositiveNumber(value, name));
    return values;
  }

  engine::Vec3 Size(std::string_view name) const {
    const std::vector<float> v = Positives(name, 3);
    return {v[0], v[1], v[2]};
  }

  engine::Color Colour(const Json& value, std::string_view name) const {
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) Fail("member " + Quoted(name) + " must hold colours written #rrggbb");
    const auto channel = [&](size_t at) {
      return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255;
    };
    return {channel(1), channel(3), channel(5), 1};
  }

  std::string Element(std::string_view list, size_t index) const {
    return Where() + " " + Quoted(list) + "[" + std::to_string(index) + "]";
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    roster::ContentError(_file, Where() + " " + problem);
  }

 private:
  std::string Where() const { return _where.empty() ? "the file" : _where; }

  float PositiveNumber(const Json& value, std::string_view name) const {
    if (!value.is_number() || !(value.get<double>() > 0))
      Fail("member " + Quoted(name) + " must hold numbers above 0");
    return value.get<float>();
  }

  const Path& _file;
  const Json& _object;
  std::string _where;
};

RacerTuning ReadRacers(const Entry& entry) {
  entry.RejectUnknown({"maxStamina", "staminaConsumptionRate", "staminaRecoveryRate",
                       "breakingForce", "speedMultiplier", "strafeSpeed",
                       "opponentMaxStartingSpeeds"});
  return {entry.Positive("maxStamina"),          entry.Positive("staminaConsumptionRate"),
          entry.Positive("staminaRecoveryRate"), entry.Positive("breakingForce"),
          entry.Positive("speedMultiplier"),     entry.Positive("strafeSpeed")};
}

StartupMeterTuning ReadMeter(const Entry& entry) {
  entry.RejectUnknown({"minStartingSpeed", "maxStartingSpeed", "startupMeterSpeed"});
  const StartupMeterTuning meter{entry.Positive("minStartingSpeed"),
                                 entry.Positive("maxStartingSpeed"),
                                 entry.Positive("startupMeterSpeed")};
  if (meter.minStartingSpeed >= meter.maxStartingSpeed)
    entry.Fail("must have minStartingSpeed below maxStartingSpeed");
  return meter;
}

SensorTuning ReadSensor(const Entry& entry) {
  entry.RejectUnknown({"detectionDistanceFront", "detectionDistanceRight", "detectionDistanceLeft",
                       "detectionDistanceBack"});
  return {entry.Positive("detectionDistanceFront"), entry.Positive("detectionDistanceRight"),
          entry.Positive("detectionDistanceLeft"), entry.Positive("detectionDistanceBack")};
}

FieldLayout ReadField(const Entry& entry) {
  entry.RejectUnknown({"laneSpacing", "playerLane", "horseSize", "railOffset", "runOut"});
  FieldLayout field{entry.Positive("laneSpacing"), entry.Index("playerLane", kOpponentCount + 1),
                    entry.Size("horseSize"), entry.Positive("railOffset"),
                    entry.Positive("runOut")};
  // The outermost lanes' horses must stand clear of the rails.
  const float outerLane = field.laneSpacing * static_cast<float>(kOpponentCount) / 2;
  if (field.railOffset <= outerLane + field.horseSize.x / 2)
    entry.Fail("must have its rails outside the outermost lanes");
  return field;
}

Course ReadCourse(const Entry& entry) {
  entry.RejectUnknown({"name", "introSeconds", "waypoints"});
  Course course{entry.Text("name"), {}, entry.Positive("introSeconds")};
  const Json& points = entry.List("waypoints", 2, true);
  for (size_t i = 0; i < points.size(); ++i) {
    const Json& point = points[i];
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
      entry.Fail("member " + Quoted("waypoints") + "[" + std::to_string(i) +
                 "] must be a pair of numbers x, z");
    course.waypoints.push_back({point[0].get<float>(), 0, point[1].get<float>()});
  }
  return course;
}

void ReadJockeyColours(const Entry& entry, RaceContent& content) {
  entry.RejectUnknown({"player", "opponents"});
  content.playerJockeyColor = entry.Colour(entry.Member("player"), "player");
  for (const Json& value : entry.List("opponents", kOpponentCount))
    content.opponentJockeyColors.push_back(entry.Colour(value, "opponents"));
}

}  // namespace

RaceContent LoadRaceContent(const Path& contentFolder) {
  const Path file = contentFolder / kRaceFile;
  const Json json = roster::ReadContentObject(file);
  const Entry root(file, json, "");
  root.RejectUnknown({"racers", "startupMeter", "sensor", "field", "jockeyColors", "courses"});
  RaceContent content;
  const Entry racers = root.Child("racers");
  content.racers = ReadRacers(racers);
  content.opponentMaxStartingSpeeds = racers.Positives("opponentMaxStartingSpeeds", kOpponentCount);
  content.startupMeter = ReadMeter(root.Child("startupMeter"));
  content.sensor = ReadSensor(root.Child("sensor"));
  content.field = ReadField(root.Child("field"));
  ReadJockeyColours(root.Child("jockeyColors"), content);
  const Json& courses = root.List("courses", 1, true);
  for (size_t i = 0; i < courses.size(); ++i)
    content.courses.push_back(ReadCourse(Entry(file, courses[i], root.Element("courses", i))));
  return content;
}

}  // namespace furlong::race
