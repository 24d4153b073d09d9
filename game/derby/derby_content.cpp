#include "game/derby/derby_content.h"

#include <set>
#include <string>
#include <string_view>

#include "game/content_json.h"

namespace furlong::derby {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

constexpr const char* kDerbyFile = "derby.json";

double Positive(const ContentObject& entry, std::string_view name) {
  const Json& value = entry.Member(name);
  if (!value.is_number() || !(value.get<double>() > 0))
    entry.Fail("member " + Quoted(name) + " must be a number above 0");
  return value.get<double>();
}

ContentObject Root(const Path& file, const Json& json) {
  ContentObject root(file, json, "");
  root.RejectUnknown({"tiers", "selectionScreen"});
  return root;
}

Race ReadRace(const ContentObject& entry) {
  entry.RejectUnknown({"race", "distance", "starsReqForUnlock", "raceRewards", "trackLength"});
  Race race;
  race.race = entry.Text("race");
  race.distance = entry.Text("distance");
  race.starsReqForUnlock = entry.Whole("starsReqForUnlock");
  race.raceRewards = entry.Whole("raceRewards");
  race.trackLength = static_cast<float>(Positive(entry, "trackLength"));
  return race;
}

DerbyTier ReadTier(const ContentObject& entry) {
  entry.RejectUnknown({"tierName", "horseClassName", "horseClassId", "starsReqForUnlock", "races"});
  DerbyTier tier;
  tier.tierName = entry.Text("tierName");
  tier.horseClassName = entry.Text("horseClassName");
  tier.horseClassId = entry.Whole("horseClassId");
  tier.starsReqForUnlock = entry.Whole("starsReqForUnlock");
  const size_t races = entry.List("races", 1).size();
  for (size_t i = 0; i < races; ++i) tier.races.push_back(ReadRace(entry.Element("races", i)));
  return tier;
}

}  // namespace

std::vector<DerbyTier> LoadDerbyTiers(const Path& contentFolder) {
  const Path file = contentFolder / kDerbyFile;
  const Json json = ReadContentObject(file);
  const ContentObject root = Root(file, json);
  const size_t count = root.List("tiers", 1).size();
  std::vector<DerbyTier> tiers;
  // Two races with one key would share their saved place.
  std::set<std::string, std::less<>> keys;
  for (size_t i = 0; i < count; ++i) {
    const ContentObject entry = root.Element("tiers", i);
    DerbyTier tier = ReadTier(entry);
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
  const Json json = ReadContentObject(file);
  const ContentObject screen = Root(file, json).Child("selectionScreen");
  screen.RejectUnknown({"panelChangeLoadingSeconds"});
  return {Positive(screen, "panelChangeLoadingSeconds")};
}

}  // namespace furlong::derby
