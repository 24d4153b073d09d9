/*
 * Reads JSON content strictly and turns faults into a std::runtime_error that names the file and
 * the value. A ContentFile owns the path and the parsed document; entries taken from it hold
 * references to both and lengthen a dotted path as they descend. The ContentFile must therefore
 * outlive its entries. The typed readers check kind and range before converting, so a wrong value
 * ends in a content error rather than a library type exception or a silent narrowing.
 */
#include "game/content_json.h"

#include <stdexcept>
#include <utility>

#include "engine/files.h"

namespace furlong {
namespace {

using Json = nlohmann::json;

[[noreturn]] void ContentError(const std::filesystem::path& file, std::string_view problem) {
  throw std::runtime_error(file.string() + ": " + std::string(problem));
}

std::string Entries(size_t count) {
  return count == 1 ? "one entry" : std::to_string(count) + " entries";
}

std::string ListText(size_t minCount, size_t maxCount) {
  // Equal bounds are tested first: (2, 2) gives "a list of exactly 2 entries", while (1, kNoLimit)
  // falls through to "a list of at least one entry".
  if (minCount == maxCount) return "a list of exactly " + Entries(minCount);
  if (maxCount != kNoLimit)
    return "a list of " + std::to_string(minCount) + " to " + Entries(maxCount);
  return minCount == 0 ? "a list" : "a list of at least " + Entries(minCount);
}

std::optional<engine::Color> HexColour(const Json& value) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  // Length and digits are checked before std::stoi runs, since it would throw on text without
  // digits and accept a sign or leading space.
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    return std::nullopt;
  // Reads the two hex digits at the given offset and scales them to 0..1: "#ff8000" gives 1,
  // 128/255 (about 0.502) and 0.
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255;
  };
  return engine::Color{channel(1), channel(3), channel(5), 1};
}

// The parser's own message quotes the text it stopped at, which may be a secret; the byte
// offset is enough to find the fault.
Json Parse(const std::filesystem::path& file, const std::string& bytes) {
  try {
    return Json::parse(bytes);
  } catch (const Json::parse_error& error) {
    ContentError(file, "is not valid JSON (at byte " + std::to_string(error.byte) + ")");
  } catch (const Json::out_of_range&) {
    // A number too large for a double, such as 1e999, raises out_of_range instead of parse_error,
    // so it needs its own handler.
    ContentError(file, "is not valid JSON (a number is out of range)");
  }
}

}  // namespace

ContentEntry::ContentEntry(const std::filesystem::path& file, const Json& value, std::string path)
    : _file(file), _value(value), _path(std::move(path)) {}

void ContentEntry::Expect(std::initializer_list<std::string_view> known) const {
  Expect(std::span(known.begin(), known.size()));
}

// Refuses surplus members only. An absent member passes here and is reported when Member asks for
// it.
void ContentEntry::Expect(std::span<const std::string_view> known) const {
  RequireObject();
  for (auto member = _value.begin(); member != _value.end(); ++member) {
    bool isKnown = false;
    for (const auto name : known) isKnown = isKnown || name == member.key();
    if (!isKnown) ContentError(_file, PathOf(member.key()) + ": unknown member");
  }
}

ContentEntry ContentEntry::Member(std::string_view name) const {
  const auto member = Find(name);
  if (!member) ContentError(_file, PathOf(name) + ": missing member");
  return *member;
}

std::optional<ContentEntry> ContentEntry::Find(std::string_view name) const {
  RequireObject();
  // A member holding null still counts as found; only an absent one gives nullopt.
  const auto found = _value.find(name);
  if (found == _value.end()) return std::nullopt;
  return ContentEntry(_file, *found, PathOf(name));
}

size_t ContentEntry::List(size_t minCount, size_t maxCount) const {
  if (!_value.is_array() || _value.size() < minCount || _value.size() > maxCount)
    Fail("must be " + ListText(minCount, maxCount));
  return _value.size();
}

ContentEntry ContentEntry::Element(size_t index) const {
  // The message states the length the index would need: index 2 on a shorter list fails with "a
  // list of at least 3 entries".
  if (!_value.is_array() || index >= _value.size())
    Fail("must be " + ListText(index + 1, kNoLimit));
  return {_file, _value[index], _path + "[" + std::to_string(index) + "]"};
}

std::string ContentEntry::Text() const {
  if (!_value.is_string() || _value.get_ref<const std::string&>().empty())
    Fail("must be a non-empty text");
  return _value.get<std::string>();
}

std::string ContentEntry::AnyText() const {
  if (!_value.is_string()) Fail("must be a text");
  return _value.get<std::string>();
}

int32_t ContentEntry::Whole() const {
  // The parser stores integers without a minus sign as unsigned, so this kind check refuses -1 and
  // also 5.0, which is a floating-point value. The comparison is made in 64 bits, so 2147483648
  // fails before it could be narrowed.
  if (!_value.is_number_unsigned() ||
      _value.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()})
    Fail("must be a whole number from 0 up");
  return _value.get<int32_t>();
}

bool ContentEntry::Flag() const {
  if (!_value.is_boolean()) Fail("must be true or false");
  return _value.get<bool>();
}

int32_t ContentEntry::Integer() const {
  using Limits = std::numeric_limits<int32_t>;
  // Unsigned values are compared as uint64_t first, because one above the int64_t range would wrap
  // to a negative number if read as int64_t and could then seem to fit.
  const bool fits = _value.is_number_unsigned()
                        ? _value.get<uint64_t>() <= uint64_t{Limits::max()}
                        : _value.is_number_integer() && _value.get<int64_t>() >= Limits::min() &&
                              _value.get<int64_t>() <= Limits::max();
  if (!fits) Fail("must be a 32-bit integer");
  return _value.get<int32_t>();
}

double ContentEntry::Number(const NumberRange& range) const {
  const bool isNumber = _value.is_number();
  const double number = isNumber ? _value.get<double>() : 0;
  // aboveMin decides whether the lower bound itself passes: 0 fails kAboveZero but passes
  // kFromZero. The upper bound is always inclusive.
  const bool fits = isNumber && (range.aboveMin ? number > range.min : number >= range.min) &&
                    number <= range.max;
  if (!fits) Fail(std::string("must be ") + range.text);
  return number;
}

engine::Color ContentEntry::Colour() const {
  const auto colour = HexColour(_value);
  if (!colour) Fail("must be a colour written #rrggbb");
  return *colour;
}

void ContentEntry::Fail(std::string_view problem) const {
  ContentError(_file, _path.empty() ? std::string(problem) : _path + ": " + std::string(problem));
}

// Joins with a dot except at the root, whose path is empty: "tiers[0]" and "races" give
// "tiers[0].races".
std::string ContentEntry::PathOf(std::string_view member) const {
  return _path.empty() ? std::string(member) : _path + "." + std::string(member);
}

void ContentEntry::RequireObject() const {
  if (!_value.is_object()) Fail("must be an object");
}

// The argument is moved into _file, so everything after this line must use _file.
ContentFile::ContentFile(std::filesystem::path file) : _file(std::move(file)) {
  const auto bytes = engine::ReadFileBytes(_file);
  if (!bytes) ContentError(_file, "cannot be read");
  _json = Parse(_file, *bytes);
  if (!_json.is_object()) ContentError(_file, "must hold one JSON object");
}

}  // namespace furlong
