#include "game/services/add_ids.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace furlong::services {
namespace {

constexpr const char* kFileName = "services.json";

struct Settings {
  std::string interstitialId;
  std::string rewardedId;
  std::string sdkKey;
  std::string propertyId;
  std::string appName;
  std::string package;
  int32_t bundle = 0;
};

constexpr std::array<std::pair<std::string_view, std::string Settings::*>, 6> kTextEntries{{
    {"AppLovinInterstitialId", &Settings::interstitialId},
    {"AppLovinRVId", &Settings::rewardedId},
    {"ApplovinSdkKey", &Settings::sdkKey},
    {"propertyID", &Settings::propertyId},
    {"AppName", &Settings::appName},
    {"Package", &Settings::package},
}};

std::string Settings::*FindTextEntry(std::string_view entry) {
  for (const auto& [name, field] : kTextEntries)
    if (name == entry) return field;
  return nullptr;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem) {
  throw std::runtime_error(file.string() + ": " + std::string(problem));
}

bool FitsInt32(const nlohmann::json& value) {
  using Limits = std::numeric_limits<int32_t>;
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{Limits::max()};
  return value.is_number_integer() && value.get<int64_t>() >= Limits::min() &&
         value.get<int64_t>() <= Limits::max();
}

// The parser's own message can quote the text it stopped at, which may be a secret.
nlohmann::json Parse(const std::filesystem::path& file, const std::string& bytes) {
  try {
    return nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::parse_error& error) {
    Fail(file, "is not valid JSON (at byte " + std::to_string(error.byte) + ")");
  }
}

// Entries are checked by name only; their values stay out of every message.
void Apply(const std::filesystem::path& file, Settings& settings) {
  const auto bytes = engine::ReadFileBytes(file);
  if (!bytes) Fail(file, "cannot be read");
  const auto json = Parse(file, *bytes);
  if (!json.is_object()) Fail(file, "must hold one JSON object");
  for (const auto& [entry, value] : json.items()) {
    if (entry == "Bundle") {
      if (!FitsInt32(value)) Fail(file, "entry \"Bundle\" must be a 32-bit integer");
      settings.bundle = value.get<int32_t>();
      continue;
    }
    const auto field = FindTextEntry(entry);
    if (!field) Fail(file, "unknown entry \"" + entry + "\"");
    if (!value.is_string()) Fail(file, "entry \"" + entry + "\" must be a text");
    settings.*field = value.get<std::string>();
  }
}

void Assign(const Settings& settings) {
  AddIds::AppLovinInterstitialId = settings.interstitialId;
  AddIds::AppLovinRVId = settings.rewardedId;
  AddIds::ApplovinSdkKey = settings.sdkKey;
  AddIds::propertyID = settings.propertyId;
  AddIds::AppName = settings.appName;
  AddIds::Package = settings.package;
  AddIds::Bundle = settings.bundle;
}

}  // namespace

void AddIds::Load(const std::filesystem::path& contentFolder,
                  const std::filesystem::path& dataFolder) {
  Settings settings;
  try {
    Apply(contentFolder / kFileName, settings);
    if (const auto local = dataFolder / kFileName; engine::FileExists(local))
      Apply(local, settings);
  } catch (const std::runtime_error&) {
    Assign(Settings{});
    throw;
  }
  Assign(settings);
}

}  // namespace furlong::services
