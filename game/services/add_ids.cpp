/*
 * Reads services.json into the static settings of AddIds and ServiceSettings through the shared
 * ContentFile and ContentEntry readers. Load fills one local Settings value, first from the
 * content folder and then from the data folder, so a later file replaces just the members it
 * names. Tables pair each JSON name with a Settings or AdNetworkSettings field, and the same
 * tables supply the names the root object may hold. Assign publishes the finished value at the
 * end, so the static settings never show a half-read file. On a std::runtime_error they are
 * emptied and the error goes on to the caller.
 */
#include "game/services/add_ids.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/sdk/ad_network_settings.h"
#include "game/content_json.h"
#include "game/services/promo/package_id.h"
#include "game/services/service_settings.h"

namespace furlong::services {
namespace {

constexpr const char* kFileName = "services.json";
constexpr const char* kAdNetworkEntry = "adNetwork";
constexpr const char* kInstalledPackagesEntry = "installedPackages";

// Staging copy of every setting. Its defaults are what an entry missing from both files ends up
// with: empty texts, bundle 0 and the defaults of AdNetworkSettings.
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

// Maps a JSON name to the Settings field it fills. The spellings are the file format, so renaming
// one breaks existing files. A new text setting needs a field, a row here with the array size
// raised, and a line in Assign.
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

// One numeric member of "adNetwork": its JSON name, the field it fills and the range its value is
// read with.
struct NumberEntry {
  std::string_view name;
  double engine::sdk::AdNetworkSettings::*field;
  NumberRange range;
};

constexpr NumberRange kChance{0, 1, false, "a number from 0 to 1"};
constexpr NumberRange kSeconds{0, 600, false, "a number from 0 to 600"};

constexpr std::array<NumberEntry, 5> kAdNetworkEntries{{
    {"initSeconds", &engine::sdk::AdNetworkSettings::initSeconds, kSeconds},
    {"fillRate", &engine::sdk::AdNetworkSettings::fillRate, kChance},
    {"loadSeconds", &engine::sdk::AdNetworkSettings::loadSeconds, kSeconds},
    {"displayFailureRate", &engine::sdk::AdNetworkSettings::displayFailureRate, kChance},
    {"closeAfterSeconds", &engine::sdk::AdNetworkSettings::closeAfterSeconds, kSeconds},
}};

constexpr std::array<std::pair<std::string_view, int32_t Settings::*>, 2> kIntegerEntries{{
    {"Bundle", &Settings::bundle},
    {"CrossPromoBundle", &Settings::crossPromoBundle},
}};

// Works for the text and the integer table alike, because both hold pairs whose first part is the
// JSON name.
template <class Table>
void AddNames(const Table& table, std::vector<std::string_view>& names) {
  for (const auto& entry : table) names.push_back(entry.first);
}

// Builds the name list from the tables, so a row added there is accepted at the root without a
// second list to maintain. The two entries with their own readers are named by hand.
std::vector<std::string_view> KnownMembers() {
  std::vector<std::string_view> names{kAdNetworkEntry, kInstalledPackagesEntry};
  AddNames(kTextEntries, names);
  AddNames(kIntegerEntries, names);
  return names;
}

// Members are applied one by one, so a data-folder file overrides single ones.
void ApplyAdNetwork(const ContentEntry& entry, engine::sdk::AdNetworkSettings& network) {
  std::vector<std::string_view> names;
  for (const NumberEntry& number : kAdNetworkEntries) names.push_back(number.name);
  entry.Expect(names);
  // A member that is not found leaves its field alone. If the content file sets fillRate 0.8 and
  // loadSeconds 2, and the data file holds only fillRate 0.5, the result is 0.5 and 2.
  for (const NumberEntry& number : kAdNetworkEntries)
    if (const auto value = entry.Find(number.name))
      network.*(number.field) = value->Number(number.range);
}

// Reader for one element of "installedPackages"; Apply hands it to Elements. The failure text
// leaves out the rejected id.
std::string PackageId(const ContentEntry& entry) {
  std::string id = entry.AnyText();
  if (!IsPackageId(id)) entry.Fail("must be a package id");
  return id;
}

// Members are checked by name and kind only; their values stay out of every message.
void Apply(const std::filesystem::path& path, Settings& settings) {
  const ContentFile file(path);
  const ContentEntry root = file.Root();
  // Names are checked before a value is read, so a misspelled entry is reported instead of being
  // passed over by the Find calls below.
  root.Expect(KnownMembers());
  for (const auto& [name, field] : kTextEntries)
    if (const auto value = root.Find(name)) settings.*field = value->AnyText();
  for (const auto& [name, field] : kIntegerEntries)
    if (const auto value = root.Find(name)) settings.*field = value->Integer();
  if (const auto network = root.Find(kAdNetworkEntry)) ApplyAdNetwork(*network, settings.adNetwork);
  // The list is replaced as a whole, not merged: two packages in the content file and one in the
  // data file leave just that one.
  if (const auto packages = root.Find(kInstalledPackagesEntry))
    settings.installedPackages = packages->Elements(PackageId, 0);
}

// The single place where staged values reach the static settings, and a field left out here would
// never take effect. Load also calls it with a default Settings to empty everything.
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
    // The content file is read without an existence check, while the data-folder file is optional.
    // The order matters, since the second call overwrites what the first one set.
    Apply(contentFolder / kFileName, settings);
    if (const auto local = dataFolder / kFileName; engine::FileExists(local))
      Apply(local, settings);
  } catch (const std::runtime_error&) {
    // Values staged before the fault are dropped together with the old settings, so callers that
    // carry on, as AddsCalling::Awake does, run with empty ids.
    Assign(Settings{});
    throw;
  }
  Assign(settings);
}

}  // namespace furlong::services
