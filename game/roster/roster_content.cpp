#include "game/roster/roster_content.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "game/content_json.h"

namespace furlong::roster {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

constexpr const char* kNamesFile = "horse_names.json";
constexpr const char* kCoatsFile = "coats.json";
constexpr const char* kRosterFile = "roster.json";

void RejectUnknownEntries(const Path& file, const Json& object,
                          std::initializer_list<std::string_view> known,
                          std::string_view where = {}) {
  for (const auto& [entry, value] : object.items()) {
    bool isKnown = false;
    for (const auto name : known) isKnown = isKnown || name == entry;
    if (!isKnown) ContentError(file, std::string(where) + "unknown entry " + Quoted(entry));
  }
}

const Json& Member(const Path& file, const Json& object, std::string_view name,
                   std::string_view where = {}) {
  const auto found = object.find(name);
  if (found == object.end()) ContentError(file, std::string(where) + Quoted(name) + " is missing");
  return *found;
}

// A table entry: a list with at least one element.
const Json& Table(const Path& file, const Json& object, std::string_view name) {
  const Json& table = Member(file, object, name, "entry ");
  if (!table.is_array() || table.empty())
    ContentError(file, "entry " + Quoted(name) + " must be a list of at least one entry");
  return table;
}

std::string Element(std::string_view table, size_t index) {
  return "entry " + Quoted(table) + "[" + std::to_string(index) + "]";
}

std::vector<std::string> NameTable(const Path& file, const Json& object, std::string_view name) {
  std::vector<std::string> names;
  const Json& table = Table(file, object, name);
  for (size_t i = 0; i < table.size(); ++i) {
    if (!IsNonEmptyText(table[i]))
      ContentError(file, Element(name, i) + " must be a non-empty text");
    names.push_back(table[i].get<std::string>());
  }
  return names;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB"; nothing when the text is not one.
std::optional<engine::Color> ParseColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  float channels[3];
  for (size_t i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], 1.0f};
}

Coat ReadCoat(const Path& file, const Json& entry, const std::string& where) {
  if (!entry.is_object()) ContentError(file, where + " must be an object");
  const std::string at = where + " member ";
  RejectUnknownEntries(file, entry, {"name", "color", "shade"}, where + ": ");
  const Json& name = Member(file, entry, "name", at);
  if (!IsNonEmptyText(name)) ContentError(file, at + "\"name\" must be a non-empty text");
  const Json& colour = Member(file, entry, "color", at);
  const auto parsed = colour.is_string() ? ParseColour(colour.get<std::string>()) : std::nullopt;
  if (!parsed) ContentError(file, at + "\"color\" must be a colour written as \"#RRGGBB\"");
  const Json& shade = Member(file, entry, "shade", at);
  if (!shade.is_number() || shade.get<double>() < 0 || shade.get<double>() > 1)
    ContentError(file, at + "\"shade\" must be a number from 0 to 1");
  return {name.get<std::string>(), {*parsed, shade.get<float>()}};
}

int32_t Count(const Path& file, const Json& settings, std::string_view name,
              const std::string& where) {
  const Json& value = Member(file, settings, name, where + " member ");
  const bool fits = value.is_number_unsigned() &&
                    value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
  if (!fits)
    ContentError(file, where + " member " + Quoted(name) + " must be a whole number from 0 up");
  return value.get<int32_t>();
}

RosterSettings ReadSettings(const Path& file, const Json& settings, const std::string& where) {
  if (!settings.is_object()) ContentError(file, where + " must be an object");
  RejectUnknownEntries(file, settings, {"maxHorsesInStore", "maxStudsForBreeding"}, where + ": ");
  return {Count(file, settings, "maxHorsesInStore", where),
          Count(file, settings, "maxStudsForBreeding", where)};
}

}  // namespace

HorseNames LoadHorseNames(const Path& contentFolder) {
  const Path file = contentFolder / kNamesFile;
  const Json json = ReadContentObject(file);
  RejectUnknownEntries(file, json, {"horseNames", "surNames"});
  return {NameTable(file, json, "horseNames"), NameTable(file, json, "surNames")};
}

std::vector<Coat> LoadCoats(const Path& contentFolder) {
  const Path file = contentFolder / kCoatsFile;
  const Json json = ReadContentObject(file);
  RejectUnknownEntries(file, json, {"horseTexture"});
  const Json& table = Table(file, json, "horseTexture");
  std::vector<Coat> coats;
  std::set<std::string, std::less<>> names;
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string where = Element("horseTexture", i);
    Coat coat = ReadCoat(file, table[i], where);
    if (!names.insert(coat.name).second)
      ContentError(file, where + " repeats the name " + Quoted(coat.name));
    coats.push_back(std::move(coat));
  }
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
  const Path file = contentFolder / kRosterFile;
  const Json json = ReadContentObject(file);
  std::optional<RosterSettings> found;
  for (const auto& [scene, settings] : json.items()) {
    const RosterSettings read = ReadSettings(file, settings, "entry " + Quoted(scene));
    if (scene == sceneName) found = read;
  }
  if (!found) ContentError(file, "entry " + Quoted(sceneName) + " is missing");
  return *found;
}

}  // namespace furlong::roster
