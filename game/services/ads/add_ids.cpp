/*
 * Loads services.json by walking the parsed JSON itself and sets the static fields of AddIds and
 * ServiceSettings. Load stages everything in one Settings value: Apply runs on the content file,
 * then on the data-folder file if there is one, and Assign publishes the result. Each root entry
 * is dispatched by name to the bundle numbers, the ad network object, the package list or the text
 * table, and an unknown name is an error. Faults go through Fail, which names the file and the
 * problem but not the offending value. A failed load empties the settings before the error reaches
 * the caller.
 */
#include "game/services/ads/add_ids.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/sdk/ad_network_settings.h"
#include "game/services/promo/package_id.h"
#include "game/services/service_settings.h"

namespace furlong::services {
namespace {

constexpr const char* kFileName = "services.json";
constexpr const char* kAdNetworkEntry = "adNetwork";
constexpr const char* kInstalledPackagesEntry = "installedPackages";
constexpr double kMaxSeconds = 600;

// Collects the values of both files before anything is published. Members that no file mentions
// keep the defaults given here.
struct Settings {
  std::string interstitialId;
  std::string rewardedId;
  std::string sdkKey;
  std::string propertyId;
  std::string appName;
  std::string package;
  int32_t bundle = 0;
  std::string storeHost;
  std::string descriptorUrl;
  std::string testInterstitialId;
  std::string testRewardedId;
  std::vector<std::string> installedPackages;
  engine::sdk::AdNetworkSettings adNetwork;
  std::string webAnalyticsHost;
  std::string crossPromoPropertyId;
  std::string crossPromoPackage;
  std::string crossPromoAppName;
  int32_t crossPromoBundle = 0;
  std::string ipEchoUrl;
  std::string geolocationUrl;
};

// Text entries by JSON name, each with the field it fills. Adding one takes a field above, a row
// here with the array size raised, and a line in Assign; Apply needs no change.
constexpr std::array<std::pair<std::string_view, std::string Settings::*>, 16> kTextEntries{{
    {"AppLovinInterstitialId", &Settings::interstitialId},
    {"AppLovinRVId", &Settings::rewardedId},
    {"ApplovinSdkKey", &Settings::sdkKey},
    {"propertyID", &Settings::propertyId},
    {"AppName", &Settings::appName},
    {"Package", &Settings::package},
    {"storeHost", &Settings::storeHost},
    {"crossPromoDescriptorUrl", &Settings::descriptorUrl},
    {"networkTestInterstitialId", &Settings::testInterstitialId},
    {"networkTestRewardedId", &Settings::testRewardedId},
    {"WebAnalyticsHost", &Settings::webAnalyticsHost},
    {"CrossPromoPropertyID", &Settings::crossPromoPropertyId},
    {"CrossPromoPackage", &Settings::crossPromoPackage},
    {"CrossPromoAppName", &Settings::crossPromoAppName},
    {"IpEchoUrl", &Settings::ipEchoUrl},
    {"GeolocationUrl", &Settings::geolocationUrl},
}};

// Describes one number of "adNetwork". Only the upper bound is stored, since the lower bound is 0
// for all of them.
struct NumberEntry {
  std::string_view name;
  double engine::sdk::AdNetworkSettings::*field;
  double max;
};

// Chances run from 0 to 1; times from 0 to kMaxSeconds.
constexpr std::array<NumberEntry, 5> kAdNetworkEntries{{
    {"initSeconds", &engine::sdk::AdNetworkSettings::initSeconds, kMaxSeconds},
    {"fillRate", &engine::sdk::AdNetworkSettings::fillRate, 1},
    {"loadSeconds", &engine::sdk::AdNetworkSettings::loadSeconds, kMaxSeconds},
    {"displayFailureRate", &engine::sdk::AdNetworkSettings::displayFailureRate, 1},
    {"closeAfterSeconds", &engine::sdk::AdNetworkSettings::closeAfterSeconds, kMaxSeconds},
}};

// Returns a null member pointer for an unknown name, which Apply turns into an error.
std::string Settings::*FindTextEntry(std::string_view entry) {
  for (const auto& [name, field] : kTextEntries)
    if (name == entry) return field;
  return nullptr;
}

// The pointer refers to the constant table, so it stays valid; null means the name is unknown.
const NumberEntry* FindNumberEntry(std::string_view entry) {
  for (const auto& number : kAdNetworkEntries)
    if (number.name == entry) return &number;
  return nullptr;
}

// Being noreturn lets callers use it as a guard: the code after a failed check can rely on the
// check having passed.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem) {
  throw std::runtime_error(file.string() + ": " + std::string(problem));
}

// The unsigned case comes first because a value above the int64_t range would turn negative when
// read as int64_t and could pass. 2147483647 fits, 3000000000 does not, and -5 is judged by the
// signed branch. Fractions such as 1.5 and values that are not numbers give false.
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
    // The byte offset is enough to find the spot without repeating any of the file's text.
    Fail(file, "is not valid JSON (at byte " + std::to_string(error.byte) + ")");
  }
}

// Entries of the object are applied one by one, so a data-folder file overrides single ones.
void ApplyAdNetwork(const std::filesystem::path& file, const nlohmann::json& value,
                    engine::sdk::AdNetworkSettings& network) {
  if (!value.is_object()) Fail(file, "entry \"adNetwork\" must be an object");
  for (const auto& [entry, number] : value.items()) {
    // Messages use the dotted form, for instance "adNetwork.fillRate", to tell these members from
    // root entries.
    const std::string name = std::string(kAdNetworkEntry) + "." + entry;
    const NumberEntry* known = FindNumberEntry(entry);
    if (!known) Fail(file, "unknown entry \"" + name + "\"");
    // Anything that is not a number becomes -1, so the range check below rejects it with the same
    // message as a value out of range.
    const double read = number.is_number() ? number.get<double>() : -1;
    // Both bounds are allowed: a fillRate of 0 or 1 passes and 1.5 fails. The finite test is
    // needed since NaN would slip through both comparisons. The bounds are whole numbers, so the
    // cast prints "600" and not "600.000000".
    if (!std::isfinite(read) || read < 0 || read > known->max)
      Fail(file, "entry \"" + name + "\" must be a number from 0 to " +
                     std::to_string(static_cast<int>(known->max)));
    network.*(known->field) = read;
  }
}

std::vector<std::string> ReadPackageList(const std::filesystem::path& file,
                                         const nlohmann::json& value) {
  // One message serves a value that is not a list and a bad element alike, and it does not quote
  // the element.
  const std::string problem =
      "entry \"" + std::string(kInstalledPackagesEntry) + "\" must be a list of package ids";
  if (!value.is_array()) Fail(file, problem);
  std::vector<std::string> ids;
  // The first bad element rejects the whole file. An empty list is valid and clears the packages
  // that an earlier file set.
  for (const auto& id : value) {
    if (!id.is_string() || !IsPackageId(id.get<std::string>())) Fail(file, problem);
    ids.push_back(id.get<std::string>());
  }
  return ids;
}

// Entries are checked by name only; their values stay out of every message.
void Apply(const std::filesystem::path& file, Settings& settings) {
  // Entries are written into the settings as they are met, so a fault can leave them partly
  // changed. That does no harm as long as the caller passes a staging value and drops it on an
  // exception, as Load does.
  const auto bytes = engine::ReadFileBytes(file);
  if (!bytes) Fail(file, "cannot be read");
  const auto json = Parse(file, *bytes);
  if (!json.is_object()) Fail(file, "must hold one JSON object");
  for (const auto& [entry, value] : json.items()) {
    // These two share the 32-bit check and differ only in the field they fill. The check has to
    // come before get<int32_t>, which would convert a larger number without complaint.
    if (entry == "Bundle" || entry == "CrossPromoBundle") {
      if (!FitsInt32(value)) Fail(file, "entry \"" + entry + "\" must be a 32-bit integer");
      (entry == "Bundle" ? settings.bundle : settings.crossPromoBundle) = value.get<int32_t>();
    } else if (entry == kAdNetworkEntry) {
      ApplyAdNetwork(file, value, settings.adNetwork);
    } else if (entry == kInstalledPackagesEntry) {
      // Replaces the previous list; packages from the content file are not kept when the data file
      // has its own list.
      settings.installedPackages = ReadPackageList(file, value);
    } else {
      // Last branch, so a name that none of the cases above took must be in the text table or the
      // file is rejected.
      const auto field = FindTextEntry(entry);
      if (!field) Fail(file, "unknown entry \"" + entry + "\"");
      if (!value.is_string()) Fail(file, "entry \"" + entry + "\" must be a text");
      settings.*field = value.get<std::string>();
    }
  }
}

// Copies field by field, so a new setting stays without effect until it has a line here. A default
// Settings passed in resets everything.
void Assign(const Settings& settings) {
  AddIds::AppLovinInterstitialId = settings.interstitialId;
  AddIds::AppLovinRVId = settings.rewardedId;
  AddIds::ApplovinSdkKey = settings.sdkKey;
  AddIds::propertyID = settings.propertyId;
  AddIds::AppName = settings.appName;
  AddIds::Package = settings.package;
  AddIds::Bundle = settings.bundle;
  ServiceSettings::adNetwork = settings.adNetwork;
  ServiceSettings::storeHost = settings.storeHost;
  ServiceSettings::crossPromoDescriptorUrl = settings.descriptorUrl;
  ServiceSettings::networkTestInterstitialId = settings.testInterstitialId;
  ServiceSettings::networkTestRewardedId = settings.testRewardedId;
  ServiceSettings::installedPackages = settings.installedPackages;
  AddIds::WebAnalyticsHost = settings.webAnalyticsHost;
  AddIds::CrossPromoPropertyID = settings.crossPromoPropertyId;
  AddIds::CrossPromoPackage = settings.crossPromoPackage;
  AddIds::CrossPromoAppName = settings.crossPromoAppName;
  AddIds::CrossPromoBundle = settings.crossPromoBundle;
  AddIds::IpEchoUrl = settings.ipEchoUrl;
  AddIds::GeolocationUrl = settings.geolocationUrl;
}

}  // namespace

void AddIds::Load(const std::filesystem::path& contentFolder,
                  const std::filesystem::path& dataFolder) {
  Settings settings;
  try {
    // The content folder's file must be readable, or Apply fails. The data folder's file may be
    // missing, and it comes second so that its entries win.
    Apply(contentFolder / kFileName, settings);
    if (const auto local = dataFolder / kFileName; engine::FileExists(local))
      Apply(local, settings);
  } catch (const std::runtime_error&) {
    // Clears what an earlier load may have left as well, then passes on the same exception so that
    // the caller can report it.
    Assign(Settings{});
    throw;
  }
  Assign(settings);
}

}  // namespace furlong::services
