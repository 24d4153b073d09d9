/*
 * Turns derby.json into the tier ladder and the selection screen's settings. Each loader opens the
 * file anew, passes it through Root to check the top-level member names, then reads its own
 * section in detail. The results are built from copies of the text and numbers, so nothing
 * returned depends on the ContentFile, which is destroyed when the loader returns.
 */
#include "game/derby/derby_content.h"

#include <set>
#include <string>

#include "game/content_json.h"

namespace furlong::derby {
namespace {

using Path = std::filesystem::path;

constexpr const char* kDerbyFile = "derby.json";

// Lists both sections although each loader reads one, because Expect refuses any name it is not
// given. The returned entry refers into `file`, so callers keep that alive as a local.
ContentEntry Root(const ContentFile& file) {
  const ContentEntry root = file.Root();
  root.Expect({"tiers", "selectionScreen"});
  return root;
}

Race ReadRace(const ContentEntry& entry) {
  entry.Expect({"race", "distance", "starsReqForUnlock", "raceRewards", "trackLength"});
  Race race;
  race.race = entry.Member("race").Text();
  race.distance = entry.Member("distance").Text();
  race.starsReqForUnlock = entry.Member("starsReqForUnlock").Whole();
  race.raceRewards = entry.Member("raceRewards").Whole();
  race.trackLength = static_cast<float>(entry.Member("trackLength").Number(kAboveZero));
  return race;
}

DerbyTier ReadTier(const ContentEntry& entry) {
  entry.Expect({"tierName", "horseClassName", "horseClassId", "starsReqForUnlock", "races"});
  DerbyTier tier;
  tier.tierName = entry.Member("tierName").Text();
  tier.horseClassName = entry.Member("horseClassName").Text();
  tier.horseClassId = entry.Member("horseClassId").Whole();
  tier.starsReqForUnlock = entry.Member("starsReqForUnlock").Whole();
  // The minimum of 1 makes a tier with an empty race list a content error.
  tier.races = entry.Member("races").Elements(ReadRace, 1);
  return tier;
}

DerbyPointerTexts ReadPointerTexts(const ContentEntry& entry) {
  entry.Expect({"firstPlay", "secondRace", "thirdRace", "goToStable", "lockedRace"});
  DerbyPointerTexts texts{entry.Member("firstPlay").Text(), entry.Member("secondRace").Text(),
                          entry.Member("thirdRace").Text(), entry.Member("goToStable").Text(),
                          entry.Member("lockedRace").Text()};
  // Fail throws, so the first absent placeholder is the one reported, at the path of lockedRace.
  for (const char* placeholder : {"{stars}", "{race}"})
    if (texts.lockedRace.find(placeholder) == std::string::npos)
      entry.Member("lockedRace").Fail(std::string("must hold ") + placeholder);
  return texts;
}

}  // namespace

std::vector<DerbyTier> LoadDerbyTiers(const Path& contentFolder) {
  const ContentFile file(contentFolder / kDerbyFile);
  const ContentEntry list = Root(file).Member("tiers");
  std::vector<DerbyTier> tiers = list.Elements(ReadTier, 1);
  // Two races with one key would share their saved place.
  std::set<std::string, std::less<>> keys;
  for (size_t i = 0; i < tiers.size(); ++i) {
    for (const Race& race : tiers[i].races) {
      // The key is built from the tier name and the race name, so the set spans all tiers. The
      // error names the tier holding the later of two equal keys.
      const std::string key = progress::RaceStatusKey(tiers[i].tierName, race.race).name;
      if (!keys.insert(key).second)
        list.Element(i).Fail("repeats the race status key \"" + key + "\" of an earlier race");
    }
  }
  return tiers;
}

DerbySelectionSettings LoadDerbySelectionSettings(const Path& contentFolder) {
  const ContentFile file(contentFolder / kDerbyFile);
  const ContentEntry screen = Root(file).Member("selectionScreen");
  screen.Expect({"panelChangeLoadingSeconds", "pointers"});
  return {screen.Member("panelChangeLoadingSeconds").Number(kAboveZero),
          ReadPointerTexts(screen.Member("pointers"))};
}

}  // namespace furlong::derby
