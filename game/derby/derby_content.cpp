#include "game/derby/derby_content.h"

#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "game/roster/content_json.h"

namespace furlong::derby {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;
using roster::ContentError;
using roster::Quoted;

constexpr const char* kDerbyFile = "derby.json";

// Reads one object of the file, naming it in every fault; the file's own object has no name.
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

  std::string Text(std::string_view name) const {
    const Json& value = Member(name);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
      Fail("member " + Quoted(name) + " must be a non-empty text");
    return value.get<std::string>();
  }

  int32_t Whole(std::string_view name) const {
    const Json& value = Member(name);
    const bool fits = value.is_number_unsigned() &&
                      value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
    if (!fits) Fail("member " + Quoted(name) + " must be a whole number from 0 up");
    return value.get<int32_t>();
  }

  double Positive(std::string_view name) const {
    const Json& value = Member(name);
    if (!value.is_number() || !(value.get<double>() > 0))
      Fail("member " + Quoted(name) + " must be a number above 0");
    return value.get<double>();
  }

  // A list of at least one element.
  const Json& List(std::string_view name) const {
    const Json& value = Member(name);
    if (!value.is_array() || value.empty())
      Fail("member " + Quoted(name) + " must be a list of at least one entry");
    return value;
  }

  std::string Element(std::string_view list, size_t index) const {
    return (_where.empty() ? "entry" : _where) + " " + Quoted(list) + "[" + std::to_string(index) +
           "]";
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    ContentError(_file, (_where.empty() ? "the file" : _where) + " " + problem);
  }

 private:
  const Path& _file;
  const Json& _object;
  std::string _where;
};

Entry Root(const Path& file, const Json& json) {
  Entry root(file, json, "");
  root.RejectUnknown({"tiers", "selectionScreen"});
  return root;
}

Race ReadRace(const Entry& entry) {
  entry.RejectUnknown({"race", "distance", "starsReqForUnlock", "raceRewards", "trackLength"});
  Race race;
  race.race = entry.Text("race");
  race.distance = entry.Text("distance");
  race.starsReqForUnlock = entry.Whole("starsReqForUnlock");
  race.raceRewards = entry.Whole("raceRewards");
  race.trackLength = static_cast<float>(entry.Positive("trackLength"));
  return race;
}

DerbyTier ReadTier(const Path& file, const Entry& entry) {
  entry.RejectUnknown({"tierName", "horseClassName", "horseClassId", "starsReqForUnlock", "races"});
  DerbyTier tier;
  tier.tierName = entry.Text("tierName");
  tier.horseClassName = entry.Text("horseClassName");
  tier.horseClassId = entry.Whole("horseClassId");
  tier.starsReqForUnlock = entry.Whole("starsReqForUnlock");
  const Json& races = entry.List("races");
  for (size_t i = 0; i < races.size(); ++i)
    tier.races.push_back(ReadRace(Entry(file, races[i], entry.Element("races", i))));
  return tier;
}

}  // namespace

std::vector<DerbyTier> LoadDerbyTiers(const Path& contentFolder) {
  const Path file = contentFolder / kDerbyFile;
  const Json json = roster::ReadContentObject(file);
  const Entry root = Root(file, json);
  const Json& list = root.List("tiers");
  std::vector<DerbyTier> tiers;
  // Two races with one key would share their saved place.
  std::set<std::string, std::less<>> keys;
  for (size_t i = 0; i < list.size(); ++i) {
    const Entry entry(file, list[i], root.Element("tiers", i));
    DerbyTier tier = ReadTier(file, entry);
    for (const Race& race : tier.races) {
      const std::string key = progress::RaceStatusKey(tier.tierName, race.race).name;
      if (!keys.insert(key).second)
        entry.Fail("repeats the race status key " + Quoted(key) + " of an earlier race");
    }
    tiers.push_back(std::move(tier));
  }
  return tiers;
}

DerbySelectionSettings LoadDerbySelectionSettings(const Path& contentFolder) {
  const Path file = contentFolder / kDerbyFile;
  const Json json = roster::ReadContentObject(file);
  const Entry screen(file, Root(file, json).Member("selectionScreen"), "entry \"selectionScreen\"");
  screen.RejectUnknown({"panelChangeLoadingSeconds"});
  return {screen.Positive("panelChangeLoadingSeconds")};
}

}  // namespace furlong::derby
