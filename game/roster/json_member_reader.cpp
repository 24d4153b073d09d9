#include "game/roster/json_member_reader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace furlong::roster {
namespace {

using nlohmann::json;

std::optional<int32_t> AsInt32(const json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  const auto number = value.get<int64_t>();
  if (number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(number);
}

std::optional<float> AsFloat(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const auto number = value.get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<bool> AsBool(const json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<std::string> AsText(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

template <typename Convert>
auto AsArrayOf(Convert convert) {
  return [convert](const json& value) {
    using Entry = typename decltype(convert(value))::value_type;
    std::optional<std::vector<Entry>> entries;
    if (!value.is_array()) return entries;
    entries.emplace();
    for (const auto& item : value) {
      const auto entry = convert(item);
      if (!entry) return decltype(entries){};
      entries->push_back(*entry);
    }
    return entries;
  };
}

// False when the member is present but does not convert; the field is then left as it was.
template <typename Field, typename Convert>
bool Assign(const json* member, Field& field, Convert convert) {
  if (!member) return true;
  auto value = convert(*member);
  if (!value) return false;
  field = std::move(*value);
  return true;
}

}  // namespace

const json* JsonMemberReader::Find(std::string_view name) const {
  const auto member = _object.find(name);
  return member == _object.end() ? nullptr : &*member;
}

void JsonMemberReader::Fail(std::string_view name, std::string_view expected) {
  if (_failure.empty()) {
    _failure = "member " + std::string(name) + " is not " + std::string(expected);
  }
}

void JsonMemberReader::Int(std::string_view name, int32_t& field) {
  if (!Assign(Find(name), field, AsInt32)) Fail(name, "a 32-bit integer");
}

void JsonMemberReader::Float(std::string_view name, float& field) {
  if (!Assign(Find(name), field, AsFloat)) Fail(name, "a 32-bit float");
}

void JsonMemberReader::Bool(std::string_view name, bool& field) {
  if (!Assign(Find(name), field, AsBool)) Fail(name, "true or false");
}

void JsonMemberReader::Text(std::string_view name, std::string& field) {
  if (!Assign(Find(name), field, AsText)) Fail(name, "a string");
}

void JsonMemberReader::Flags(std::string_view name, std::vector<bool>& field) {
  if (!Assign(Find(name), field, AsArrayOf(AsBool))) Fail(name, "an array of true and false");
}

void JsonMemberReader::Ints(std::string_view name, std::vector<int32_t>& field) {
  if (!Assign(Find(name), field, AsArrayOf(AsInt32))) Fail(name, "an array of 32-bit integers");
}

}  // namespace furlong::roster
