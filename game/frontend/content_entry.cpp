/*
 * Reads checked values out of a JSON object and reports a bad one with its file and full path. The
 * typed readers fetch a value through Member, test its type and range, and only then convert it.
 * Object and Element return nested entries that carry a longer path, so errors deep in the file
 * still name their place.
 */
#include "game/frontend/content_entry.h"

#include <limits>
#include <utility>

#include "game/roster/content_json.h"

namespace furlong::frontend {
namespace {

using Json = nlohmann::json;
using roster::Quoted;

bool IsHexColour(const std::string& text) {
  // Seven characters are the # and six hex digits, which is what lets Colour parse each pair
  // without a failure.
  return text.size() == 7 && text[0] == '#' &&
         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

}  // namespace

ContentEntry::ContentEntry(const std::filesystem::path& file, const Json& object, std::string path)
    : _file(file), _object(object), _path(std::move(path)) {
  // The look-ups by name in the other methods rely on this check.
  if (!_object.is_object())
    roster::ContentError(_file, "entry " + Quoted(_path) + " must be an object");
}

void ContentEntry::Expect(std::initializer_list<std::string_view> known) const {
  for (const auto& [name, value] : _object.items()) {
    bool isKnown = false;
    for (const auto expected : known) isKnown = isKnown || expected == name;
    if (!isKnown) roster::ContentError(_file, "unknown entry " + Quoted(Path(name)));
  }
}

ContentEntry ContentEntry::Object(std::string_view name) const {
  return {_file, Member(name), Path(name)};
}

std::string ContentEntry::Text(std::string_view name) const {
  const Json& value = Member(name);
  // The type is tested first, because get_ref throws the JSON library's own error on a value that
  // is not a string.
  if (!value.is_string() || value.get_ref<const std::string&>().empty())
    Fail(name, "must be a non-empty text");
  return value.get<std::string>();
}

int32_t ContentEntry::Whole(std::string_view name) const {
  const Json& value = Member(name);
  // Negative numbers and fractions are not stored as unsigned, so -1 and 2.0 are refused.
  // Comparing in 64 bits refuses 2147483648 instead of letting it wrap.
  const bool fits = value.is_number_unsigned() &&
                    value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
  if (!fits) Fail(name, "must be a whole number from 0 up");
  return value.get<int32_t>();
}

float ContentEntry::NotNegative(std::string_view name) const {
  const Json& value = Member(name);
  // Written as a negated comparison so that NaN fails too.
  if (!value.is_number() || !(value.get<double>() >= 0)) Fail(name, "must be a number from 0 up");
  return value.get<float>();
}

engine::Color ContentEntry::Colour(std::string_view name) const {
  const Json& value = Member(name);
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (!IsHexColour(text)) Fail(name, "must be a colour written #rrggbb");
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255;
  };
  // "#ff8000" is read at 1, 3 and 5 as 255, 128 and 0, giving 1, about 0.5 and 0; alpha is fixed
  // at 1.
  return {channel(1), channel(3), channel(5), 1};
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
  // An index past the end makes at() throw the library's error, without a path, so take the count
  // from List first.
  return {_file, Member(list).at(index), Path(list) + "[" + std::to_string(index) + "]"};
}

std::string ContentEntry::TextElement(std::string_view list, size_t index) const {
  const Json& value = Member(list).at(index);
  // Left relative to this entry, because Fail puts _path in front; Path(list) here would add the
  // prefix twice.
  const std::string path = std::string(list) + "[" + std::to_string(index) + "]";
  if (!value.is_string() || value.get_ref<const std::string&>().empty())
    Fail(path, "must be a non-empty text");
  return value.get<std::string>();
}

void ContentEntry::Fail(std::string_view member, std::string_view problem) const {
  roster::ContentError(_file, "entry " + Quoted(Path(member)) + " " + std::string(problem));
}

std::string ContentEntry::Path(std::string_view name) const {
  // The root entry has an empty path, so its members get no leading dot.
  return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

const Json& ContentEntry::Member(std::string_view name) const {
  const auto found = _object.find(name);
  // Relies on ContentError not returning, since the next line would otherwise dereference the end
  // iterator.
  if (found == _object.end()) Fail(name, "is missing");
  return *found;
}

}  // namespace furlong::frontend
