#include "game/content_json.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/files.h"

namespace furlong {

using Json = nlohmann::json;

void ContentError(const std::filesystem::path& file, std::string_view problem) {
  throw std::runtime_error(file.string() + ": " + std::string(problem));
}

Json ReadContentObject(const std::filesystem::path& file) {
  const auto bytes = engine::ReadFileBytes(file);
  if (!bytes) ContentError(file, "cannot be read");
  Json json;
  try {
    json = Json::parse(*bytes);
  } catch (const Json::parse_error& error) {
    ContentError(file, "is not valid JSON (at byte " + std::to_string(error.byte) + ")");
  }
  if (!json.is_object()) ContentError(file, "must hold one JSON object");
  return json;
}

std::string Quoted(std::string_view name) {
  return '"' + std::string(name) + '"';
}

const std::string* UnknownMember(const Json& object,
                                 std::initializer_list<std::string_view> known) {
  for (auto member = object.begin(); member != object.end(); ++member) {
    bool isKnown = false;
    for (const auto expected : known) isKnown = isKnown || expected == member.key();
    if (!isKnown) return &member.key();
  }
  return nullptr;
}

bool IsNonEmptyText(const Json& value) {
  return value.is_string() && !value.get_ref<const std::string&>().empty();
}

std::optional<int32_t> WholeFromZero(const Json& value) {
  if (!value.is_number_unsigned() ||
      value.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()})
    return std::nullopt;
  return value.get<int32_t>();
}

std::optional<engine::Color> HexColour(const Json& value) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    return std::nullopt;
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255;
  };
  return engine::Color{channel(1), channel(3), channel(5), 1};
}

ContentObject::ContentObject(const std::filesystem::path& file, const Json& object,
                             std::string place)
    : _file(file), _object(object), _place(std::move(place)) {
  if (!_object.is_object()) Fail("must be an object");
}

void ContentObject::RejectUnknown(std::initializer_list<std::string_view> known) const {
  if (const std::string* name = UnknownMember(_object, known))
    Fail("has the unknown entry " + Quoted(*name));
}

const Json& ContentObject::Member(std::string_view name) const {
  const auto found = _object.find(name);
  if (found == _object.end()) Fail("lacks " + Quoted(name));
  return *found;
}

ContentObject ContentObject::Child(std::string_view name) const {
  return {_file, Member(name), Owner() + " " + Quoted(name)};
}

ContentObject ContentObject::Element(std::string_view list, size_t index) const {
  return {_file, Member(list).at(index),
          Owner() + " " + Quoted(list) + "[" + std::to_string(index) + "]"};
}

std::string ContentObject::Text(std::string_view name) const {
  const Json& value = Member(name);
  if (!IsNonEmptyText(value)) Fail("member " + Quoted(name) + " must be a non-empty text");
  return value.get<std::string>();
}

int32_t ContentObject::Whole(std::string_view name) const {
  const auto whole = WholeFromZero(Member(name));
  if (!whole) Fail("member " + Quoted(name) + " must be a whole number from 0 up");
  return *whole;
}

const Json& ContentObject::List(std::string_view name, size_t minCount) const {
  const Json& value = Member(name);
  if (!value.is_array() || value.size() < minCount)
    Fail("member " + Quoted(name) + " must be a list of at least " +
         (minCount == 1 ? "one entry" : std::to_string(minCount) + " entries"));
  return value;
}

void ContentObject::Fail(const std::string& problem) const {
  ContentError(_file, (_place.empty() ? "the file" : _place) + " " + problem);
}

std::string ContentObject::Owner() const {
  return _place.empty() ? "entry" : _place;
}

ContentEntry::ContentEntry(const std::filesystem::path& file, const Json& object, std::string path)
    : _file(file), _object(object), _path(std::move(path)) {
  if (!_object.is_object()) ContentError(_file, "entry " + Quoted(_path) + " must be an object");
}

void ContentEntry::Expect(std::initializer_list<std::string_view> known) const {
  if (const std::string* name = UnknownMember(_object, known))
    ContentError(_file, "unknown entry " + Quoted(Path(*name)));
}

ContentEntry ContentEntry::Object(std::string_view name) const {
  return {_file, Member(name), Path(name)};
}

std::string ContentEntry::Text(std::string_view name) const {
  const Json& value = Member(name);
  if (!IsNonEmptyText(value)) Fail(name, "must be a non-empty text");
  return value.get<std::string>();
}

int32_t ContentEntry::Whole(std::string_view name) const {
  const auto whole = WholeFromZero(Member(name));
  if (!whole) Fail(name, "must be a whole number from 0 up");
  return *whole;
}

float ContentEntry::NotNegative(std::string_view name) const {
  const Json& value = Member(name);
  if (!value.is_number() || !(value.get<double>() >= 0)) Fail(name, "must be a number from 0 up");
  return value.get<float>();
}

engine::Color ContentEntry::Colour(std::string_view name) const {
  const auto colour = HexColour(Member(name));
  if (!colour) Fail(name, "must be a colour written #rrggbb");
  return *colour;
}

const Json& ContentEntry::List(std::string_view name, size_t minCount, size_t maxCount) const {
  const Json& value = Member(name);
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
    const std::string count = minCount == maxCount ? "exactly " + std::to_string(minCount)
                                                   : "at least " + std::to_string(minCount);
    Fail(name, "must be a list of " + count + " entries");
  }
  return value;
}

ContentEntry ContentEntry::Element(std::string_view list, size_t index) const {
  return {_file, Member(list).at(index), Path(list) + "[" + std::to_string(index) + "]"};
}

std::string ContentEntry::TextElement(std::string_view list, size_t index) const {
  const Json& value = Member(list).at(index);
  if (!IsNonEmptyText(value))
    Fail(std::string(list) + "[" + std::to_string(index) + "]", "must be a non-empty text");
  return value.get<std::string>();
}

void ContentEntry::Fail(std::string_view member, std::string_view problem) const {
  ContentError(_file, "entry " + Quoted(Path(member)) + " " + std::string(problem));
}

std::string ContentEntry::Path(std::string_view name) const {
  return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

const Json& ContentEntry::Member(std::string_view name) const {
  const auto found = _object.find(name);
  if (found == _object.end()) Fail(name, "is missing");
  return *found;
}

}  // namespace furlong
