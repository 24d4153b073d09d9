#include "game/services/ads/ads_content.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace furlong::services {
namespace {

using nlohmann::json;

constexpr const char* kFileName = "ads.json";

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& problem) {
  throw std::runtime_error(file.string() + ": " + problem);
}

const json& Entry(const std::filesystem::path& file, const json& object, const std::string& name,
                  const std::string& path) {
  const auto found = object.find(name);
  if (found == object.end()) Fail(file, "entry \"" + path + "\" is missing");
  return *found;
}

template <class Enum, size_t N>
Enum Choice(const std::filesystem::path& file, const json& root, const char* name,
            const std::array<std::pair<std::string_view, Enum>, N>& choices) {
  const json& value = Entry(file, root, name, name);
  if (value.is_string())
    for (const auto& [spelling, choice] : choices)
      if (value.get<std::string>() == spelling) return choice;
  std::string allowed;
  for (const auto& [spelling, choice] : choices)
    allowed += (allowed.empty() ? "" : ", ") + std::string(spelling);
  Fail(file, "entry \"" + std::string(name) + "\" must be one of " + allowed);
}

PromoUnitContent Unit(const std::filesystem::path& file, const json& units, const char* role) {
  const std::string path = std::string("units.") + role;
  const json& unit = Entry(file, units, role, path);
  if (!unit.is_object()) Fail(file, "entry \"" + path + "\" must be an object");
  const json& refresh = Entry(file, unit, "RefreshTime", path + ".RefreshTime");
  if (!refresh.is_number() || !std::isfinite(refresh.get<double>()) || refresh.get<double>() <= 0)
    Fail(file, "entry \"" + path + ".RefreshTime\" must be a number above 0");
  const json& gaString = Entry(file, unit, "GAString", path + ".GAString");
  if (!gaString.is_string() || gaString.get<std::string>().empty())
    Fail(file, "entry \"" + path + ".GAString\" must be a text");
  return {refresh.get<float>(), gaString.get<std::string>()};
}

}  // namespace

AdsContent LoadAdsContent(const std::filesystem::path& contentFolder) {
  const auto file = contentFolder / kFileName;
  const auto bytes = engine::ReadFileBytes(file);
  if (!bytes) Fail(file, "cannot be read");
  const json root = json::parse(*bytes, nullptr, false);
  if (root.is_discarded() || !root.is_object()) Fail(file, "must hold one JSON object");
  AdsContent content;
  content.banner = Choice(file, root, "Banner",
                          std::array<std::pair<std::string_view, Adds::BannerType>, 3>{{
                              {"TopBanner", Adds::BannerType::TopBanner},
                              {"SmartBanner", Adds::BannerType::SmartBanner},
                              {"None", Adds::BannerType::None},
                          }});
  content.ads = Choice(file, root, "Ads",
                       std::array<std::pair<std::string_view, Adds::AdsPercentage>, 2>{{
                           {"P100", Adds::AdsPercentage::P100},
                           {"P50", Adds::AdsPercentage::P50},
                       }});
  const json& units = Entry(file, root, "units", "units");
  if (!units.is_object()) Fail(file, "entry \"units\" must be an object");
  content.big = Unit(file, units, "Big");
  content.native = Unit(file, units, "Native");
  content.topBanner = Unit(file, units, "TopBanner");
  content.smartBanner = Unit(file, units, "SmartBanner");
  content.inHouseAd = Unit(file, units, "InHouseAd");
  return content;
}

}  // namespace furlong::services
