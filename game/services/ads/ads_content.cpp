/*
 * Turns ads.json into an AdsContent value. LoadAdsContent reads the two policy switches through
 * Choice, which matches a text against a fixed list of spellings, and the five in-house units
 * through ReadUnit. Unlike the service settings, entries are fetched with Member and not looked up
 * as optional ones.
 */
#include "game/services/ads/ads_content.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/content_json.h"

namespace furlong::services {
namespace {

constexpr const char* kFileName = "ads.json";

// Compares exactly, so "p50" does not match "P50". The names passed on the way are gathered for
// the error text, which for "Ads" ends in "P100, P50". No return follows Fail, so this relies on
// Fail not coming back.
template <class Enum, size_t N>
Enum Choice(const ContentEntry& entry,
            const std::array<std::pair<std::string_view, Enum>, N>& choices) {
  const std::string spelling = entry.AnyText();
  std::string allowed;
  for (const auto& [name, choice] : choices) {
    if (spelling == name) return choice;
    allowed += (allowed.empty() ? "" : ", ") + std::string(name);
  }
  entry.Fail("must be one of " + allowed);
}

// The braces fill PromoUnitContent by position, so the order here must follow its fields: refresh
// time, then text.
PromoUnitContent ReadUnit(const ContentEntry& unit) {
  unit.Expect({"RefreshTime", "GAString"});
  return {static_cast<float>(unit.Member("RefreshTime").Number(kAboveZero)),
          unit.Member("GAString").Text()};
}

}  // namespace

AdsContent LoadAdsContent(const std::filesystem::path& contentFolder) {
  const ContentFile file(contentFolder / kFileName);
  const ContentEntry root = file.Root();
  // Names are checked before values at each level, here and again for "units" and for each unit.
  root.Expect({"Banner", "Ads", "units"});
  AdsContent content;
  content.banner =
      Choice(root.Member("Banner"), std::array<std::pair<std::string_view, Adds::BannerType>, 3>{{
                                        {"TopBanner", Adds::BannerType::TopBanner},
                                        {"SmartBanner", Adds::BannerType::SmartBanner},
                                        {"None", Adds::BannerType::None},
                                    }});
  content.ads =
      Choice(root.Member("Ads"), std::array<std::pair<std::string_view, Adds::AdsPercentage>, 2>{{
                                     {"P100", Adds::AdsPercentage::P100},
                                     {"P50", Adds::AdsPercentage::P50},
                                 }});
  // A new unit needs its name in this list, a field in AdsContent and a ReadUnit line below.
  const ContentEntry units = root.Member("units");
  units.Expect({"Big", "Native", "TopBanner", "SmartBanner", "InHouseAd"});
  content.big = ReadUnit(units.Member("Big"));
  content.native = ReadUnit(units.Member("Native"));
  content.topBanner = ReadUnit(units.Member("TopBanner"));
  content.smartBanner = ReadUnit(units.Member("SmartBanner"));
  content.inHouseAd = ReadUnit(units.Member("InHouseAd"));
  return content;
}

}  // namespace furlong::services
