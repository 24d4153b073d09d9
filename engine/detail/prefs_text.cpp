/*
 * Converts between the preference map and its JSON text. Reading drops unusable values one by one
 * with a line for each, and gives up as a whole only when the text is not a JSON object.
 */
#include "engine/detail/prefs_text.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine::detail {
namespace {

using nlohmann::json;

// Log lines show at most this much of a value.
constexpr size_t kShownValueLength = 40;

std::string Shown(const json& value) {
  // By default dump throws on invalid UTF-8; replace keeps a log line from failing that way.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
  return text;
}

// Expects an integer value. Unsigned numbers are compared as unsigned first: read as int64_t,
// 18446744073709551615 would turn into -1 and pass the range check.
std::optional<int32_t> AsInt32(const json& value) {
  using Limits = std::numeric_limits<int32_t>;
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(Limits::max())) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  const auto number = value.get<int64_t>();
  if (number < Limits::min() || number > Limits::max()) return std::nullopt;
  return static_cast<int32_t>(number);
}

}  // namespace

PrefsText ReadPrefsText(std::string_view text) {
  PrefsText read;
  // With exceptions turned off, a syntax error comes back as a discarded value.
  const json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    read.failure = "it is not valid JSON";
    return read;
  }
  if (!parsed.is_object()) {
    read.failure = "it is not a JSON object";
    return read;
  }
  for (const auto& [key, value] : parsed.items()) {
    const std::string name = Shown(json(key));
    if (!value.is_number_integer()) {
      read.droppedKeys.push_back(name + " holds " + Shown(value) +
                                 ", not an integer; it reads as its default");
    } else if (const auto number = AsInt32(value)) {
      read.values.emplace(key, *number);
    } else {
      read.droppedKeys.push_back(name + " holds " + Shown(value) +
                                 ", outside the 32-bit range; it reads as its default");
    }
  }
  return read;
}

std::string WritePrefsText(const PrefValues& values) {
  // Starting from an object makes an empty map write {} rather than null, which ReadPrefsText
  // would refuse.
  json object = json::object();
  for (const auto& [key, value] : values) object[key] = value;
  return object.dump(1) + "\n";
}

}  // namespace engine::detail
