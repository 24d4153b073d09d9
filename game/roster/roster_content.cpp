/*
 * Turns the JSON content files into name tables, coats and per-scene horse counts. Each loader
 * opens its file, checks the members of the root, then hands the entries to small readers that
 * convert one entry each. The coat list feeds both ColoursOf and RegisterCoats, so the names a
 * horse can be given are the names its textures are drawn under.
 */
#include "game/roster/roster_content.h"

#include <array>
#include <set>
#include <string_view>

#include "game/content_json.h"
#include "game/scene_names.h"

namespace furlong::roster {
namespace {

using Path = std::filesystem::path;

constexpr const char* kNamesFile = "horse_names.json";
constexpr const char* kCoatsFile = "coats.json";
constexpr const char* kRosterFile = "roster.json";

// The scenes that hold a roster manager.
constexpr std::array<std::string_view, 5> kRosterScenes{
    scene::kMainMenu, scene::kHorseStable, scene::kDerby, scene::kGameplay, scene::kFreeRoam};

constexpr NumberRange kShade{0, 1, false, "a number from 0 to 1"};

// The 1 is the fewest elements accepted, so an empty table is a fault.
std::vector<std::string> NameTable(const ContentEntry& table) {
  return table.Elements(&ContentEntry::Text, 1);
}

Coat ReadCoat(const ContentEntry& entry) {
  entry.Expect({"name", "color", "shade"});
  return {
      entry.Member("name").Text(),
      {entry.Member("color").Colour(), static_cast<float>(entry.Member("shade").Number(kShade))}};
}

RosterSettings ReadSettings(const ContentEntry& entry) {
  entry.Expect({"maxHorsesInStore", "maxStudsForBreeding"});
  return {entry.Member("maxHorsesInStore").Whole(), entry.Member("maxStudsForBreeding").Whole()};
}

}  // namespace

HorseNames LoadHorseNames(const Path& contentFolder) {
  const ContentFile file(contentFolder / kNamesFile);
  const ContentEntry root = file.Root();
  root.Expect({"horseNames", "surNames"});
  return {NameTable(root.Member("horseNames")), NameTable(root.Member("surNames"))};
}

std::vector<Coat> LoadCoats(const Path& contentFolder) {
  const ContentFile file(contentFolder / kCoatsFile);
  const ContentEntry root = file.Root();
  root.Expect({"horseTexture"});
  const ContentEntry table = root.Member("horseTexture");
  std::vector<Coat> coats = table.Elements(ReadCoat, 1);
  // Textures are registered by name, so each name may occur once. Element i of the table produced
  // coats[i], so the fault points at the later entry: Bay, Grey, Bay fails at index 2.
  std::set<std::string, std::less<>> names;
  for (size_t i = 0; i < coats.size(); ++i)
    if (!names.insert(coats[i].name).second)
      table.Element(i).Fail("repeats the name \"" + coats[i].name + "\"");
  return coats;
}

HorseColours ColoursOf(const std::vector<Coat>& coats) {
  HorseColours colours;
  for (const auto& coat : coats) colours.horseTexture.push_back(coat.name);
  return colours;
}

void RegisterCoats(const std::vector<Coat>& coats, engine::TextureLibrary& textures) {
  for (const auto& coat : coats) textures.Add(coat.name, coat.texture);
}

RosterSettings LoadRosterSettings(const Path& contentFolder, std::string_view sceneName) {
  const ContentFile file(contentFolder / kRosterFile);
  const ContentEntry root = file.Root();
  root.Expect(kRosterScenes);
  // Results are discarded here; reading them makes a fault in another scene's entry show at
  // whichever scene starts first. A scene without an entry passes this loop, and only sceneName
  // must have one.
  for (const std::string_view scene : kRosterScenes)
    if (const auto entry = root.Find(scene)) ReadSettings(*entry);
  return ReadSettings(root.Member(sceneName));
}

}  // namespace furlong::roster
