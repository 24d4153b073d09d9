#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/files.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/sdk/ad_mediation.h"
#include "game/progress/pref_keys.h"
#include "game/services/adds_calling.h"
#include "game/services/ads/adds.h"
#include "game/services/ads/app_lovin_ads_manager.h"
#include "game/services/ads/native_ads_manager.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "game/services/promo/cross_promo_controller.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/promo/promo_utils.h"
#include "tests/game/services/loopback_server.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {

// A one-pixel-square picture, valid PNG bytes.
inline std::string TinyPng(engine::Color colour = {0.2f, 0.6f, 0.4f, 1}) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(channel * 255); };
  return engine::EncodePng(
      {1, 1, {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)}});
}

// The policy switches a test starts the services with.
struct AdsOptions {
  Adds::BannerType banner = Adds::BannerType::None;
  Adds::AdsPercentage percentage = Adds::AdsPercentage::P100;
  bool showDebug = false;
};

// The log line of a web-analytics screen view.
inline std::string Hit(std::string_view text) {
  return "Web-analytics screen view: " + std::string(text);
}

// How many lines equal the text.
inline int CountLines(const engine::LogCapture& log, std::string_view line) {
  int count = 0;
  for (const auto& written : log.Lines()) count += written.text == line;
  return count;
}

// The ad services as the first scene builds them, over a network that loads at once and fills
// nothing until a test makes an ad ready. The in-house units get no apps; a test stocks them
// with apps whose pictures are stored already.
class AdsTest : public ServicesTest {
 protected:
  // The descriptor and the hits go to a loopback port where nothing listens.
  AdsTest() {
    engine::WriteFileAtomic(folder.Path() / "services.json", R"({
      "crossPromoDescriptorUrl": ")" + RefusingUrl() + R"(", "WebAnalyticsHost": ")" +
                                                                 RefusingUrl() + R"(",
      "adNetwork": {"initSeconds": 0, "fillRate": 0, "loadSeconds": 0, "displayFailureRate": 0,
                    "closeAfterSeconds": 1}})");
  }

  void StartServices(AdsOptions options = {}) {
    Load("Splash", [options](engine::Scene& scene) {
      auto& services = scene.CreateObject("Services");
      services.AddComponent<AddsCalling>();
      auto& adds = services.AddComponent<Adds>();
      adds.Banner = options.banner;
      adds.Ads = options.percentage;
      services.AddComponent<AppLovinAdsManager>().ShowDebug = options.showDebug;
      services.AddComponent<NativeAdsManager>();
      scene.CreateObject("Hits").AddComponent<WebAnalyticsHits>(HitRole::Main);
      scene.CreateObject("PromoHits").AddComponent<WebAnalyticsHits>(HitRole::CrossPromotion);
      auto& registry = scene.CreateObject("IH_AdsManager");
      auto& units = registry.AddComponent<IH_AdsManager>();
      units.Big = &Unit(scene, registry, InHouse::Big);
      units.Native = &Unit(scene, registry, InHouse::Native);
      units.TopBanner = &Unit(scene, registry, InHouse::TopBanner);
      units.SmartBanner = &Unit(scene, registry, InHouse::SmartBanner);
      units.InHouseAd = &Unit(scene, registry, InHouse::InhouseAd);
    });
    Frames(3);
  }

  static CrossPromoController& Unit(engine::Scene& scene, engine::GameObject& parent,
                                    InHouse kind) {
    auto& object = scene.CreateObject(std::string(InHouseName(kind)), &parent);
    auto& unit = object.AddComponent<CrossPromoController>();
    unit.inHouse = kind;
    unit.PromoWindow = &scene.CreateObject(std::string(InHouseName(kind)) + "Window", &object);
    unit.PromoImage = &unit.PromoWindow->AddComponent<engine::Image>();
    unit.PlayBtn = &unit.PromoWindow->AddComponent<engine::Button>();
    return unit;
  }

  // Gives the unit apps whose pictures are in the data folder.
  void Stock(CrossPromoController& unit, std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
      engine::WriteFileAtomic(*Utils::GetImagePath(folder.Path(), unit.inHouse, id), TinyPng());
      unit.Apps.push_back({std::string("Title of ") + id, "", id});
    }
  }
  void StockEveryUnit() {
    for (auto unit : {&IH_AdsManager::Big, &IH_AdsManager::Native, &IH_AdsManager::TopBanner,
                      &IH_AdsManager::SmartBanner, &IH_AdsManager::InHouseAd})
      Stock(*InHouseUnit(unit), {"com.maker.one"});
  }

  // Loads the network ad of that format with a fill of 1, then goes back to no fill.
  void MakeReady(engine::sdk::AdFormat format) {
    sdk().settings.fillRate = 1;
    if (format == engine::sdk::AdFormat::Interstitial)
      sdk().LoadInterstitial(manager().adUnitId);
    else
      sdk().LoadRewardedAd(manager().RewardedadUnitId);
    Frames(2);
    sdk().settings.fillRate = 0;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  AddsCalling& ads() { return *AddsCalling::Instance(); }
  AppLovinAdsManager& manager() { return *AppLovinAdsManager::Instance(); }
  engine::sdk::AdMediationSdk& sdk() { return *manager().sdk(); }
  CrossPromoController& unit(IH_AdsManager::Unit role) { return *InHouseUnit(role); }
  bool Showing(IH_AdsManager::Unit role) { return InHouseShowing(role); }
  // The format label of the network ad on screen; empty when none shows.
  std::string NetworkAdShowing() {
    if (!sdk().fullScreenAdShowing()) return "";
    return world.FindObject("adFormat")->GetComponent<engine::Label>()->text;
  }
  void CloseNetworkAd() {
    Seconds(1.1);
    world.FindObject("adCloseButton")->GetComponent<engine::Button>()->onClick.Invoke();
  }

  int32_t Pref(const progress::PrefKey& key) { return progress::Read(world.prefs(), key); }
  void SetPref(const progress::PrefKey& key, int32_t value) {
    progress::Write(world.prefs(), key, value);
  }
};

}  // namespace furlong::services
