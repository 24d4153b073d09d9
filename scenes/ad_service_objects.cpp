/*
 * Builds the ad objects from the loaded ads content: the switches, the two ad managers and a
 * registry with five in-house units. BuildAdServiceObjects loads the content once and passes it on
 * to BuildInHouseUnits, which calls one builder for each unit. Each builder follows the same
 * order: the unit's object, its window, the controller, then the picture, title and Install button
 * that the controller is given. The builders return the controller, and the registry component
 * keeps all five.
 */
#include "scenes/ad_service_objects.h"

#include <string>
#include <utility>

#include "game/content_path.h"
#include "game/services/ads/adds.h"
#include "game/services/ads/ads_content.h"
#include "game/services/ads/app_lovin_ads_manager.h"
#include "game/services/ads/native_ads_manager.h"
#include "game/services/promo/cross_promo_controller.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/promo/in_house.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace ui;
using furlong::services::CrossPromoController;
using furlong::services::InHouse;
using furlong::services::PromoUnitContent;

// The fixed second line of both strips. Unlike the picture and title, it is not handed to the
// unit.
constexpr const char* kBannerText = "More games from the makers of Furlong";

// The button comes back without a listener. Each builder stores it as the unit's PlayBtn, which is
// how the controller gets hold of it.
engine::Button& InstallButton(engine::Scene& scene, engine::GameObject& parent, std::string name,
                              engine::RectLayout layout) {
  auto& button = MakeButton(scene, &parent, std::move(name), layout, "Install");
  button.colors.normal = theme::kInstallButton;
  return button;
}

// The unit's object holds the controller and stays active; its window, a child, is what shows.
engine::GameObject& UnitObject(engine::Scene& scene, engine::GameObject& registry, InHouse kind) {
  // The name joins "IH_" to the kind's own name, and the registry is the parent, so all the units
  // hang under one object.
  return scene.CreateObject("IH_" + std::string(furlong::services::InHouseName(kind)), &registry);
}

// Fills in what every kind of unit shares. The window has to exist before this call, while
// PromoImage, PromoTitle and PlayBtn are left for the calling builder to set.
CrossPromoController& Unit(engine::GameObject& object, InHouse kind,
                           const PromoUnitContent& content, engine::GameObject& window) {
  auto& unit = object.AddComponent<CrossPromoController>();
  unit.inHouse = kind;
  unit.RefreshTime = content.refreshTime;
  unit.GAString = content.gaString;
  unit.PromoWindow = &window;
  return unit;
}

// A strip at the top or bottom edge: the pointer passes through all of it but the button.
CrossPromoController& Banner(engine::Scene& scene, engine::GameObject& registry, InHouse kind,
                             float anchorY, const PromoUnitContent& content) {
  const std::string name(furlong::services::InHouseName(kind));
  auto& object = UnitObject(scene, registry, kind);
  // An anchorY of 0 means the top edge and 1 the bottom. The strip is placed by its centre, so the
  // offset of 45, half of its height of 90, brings it flush with the edge, downward from the top
  // and upward from the bottom.
  auto& window =
      Panel(scene, &object, name + "Window",
            AnchoredAt(0.5f, anchorY, 0, anchorY > 0 ? -45 : 45, 728, 90), theme::kAdPanel, false);
  // The scenes lay out below the top banner while it shows, so it covers none of their controls.
  if (anchorY == 0) window.AddComponent<engine::TopBandHolder>();
  auto& unit = Unit(object, kind, content, window);
  unit.PromoImage = &Picture(scene, &window, name + "Image", TopLeft(8, 8, 74, 74), "");
  unit.PromoTitle = &Text(scene, &window, name + "Title", TopLeft(96, 8, 450, 40), "", 28,
                          theme::kLightText, engine::TextAlign::Left);
  Text(scene, &window, name + "Text", TopLeft(96, 48, 450, 32), kBannerText, 20, theme::kLightText,
       engine::TextAlign::Left);
  // The button is 150 wide from 566, which leaves 12 at the strip's right end, and 17 above and
  // below its height of 56.
  unit.PlayBtn = &InstallButton(scene, window, name + "PlayButton", TopLeft(566, 17, 150, 56));
  return unit;
}

// A full-screen card over a dimmer that blocks the screen until it is closed.
CrossPromoController& FullScreen(engine::Scene& scene, engine::GameObject& registry, InHouse kind,
                                 const PromoUnitContent& content, const std::string& heading) {
  const std::string name(furlong::services::InHouseName(kind));
  auto& object = UnitObject(scene, registry, kind);
  // The dimmer is the unit's window and the card is its child, so hiding the window takes both
  // away together.
  auto& window = Panel(scene, &object, name + "Window", Fill(), theme::kDimmer, true);
  auto& card =
      Panel(scene, &window, name + "Card", Centered(0, 0, 640, 470), theme::kAdPanel, true);
  auto& unit = Unit(object, kind, content, window);
  Text(scene, &card, name + "Heading", TopLeft(0, 20, 640, 50), heading, 34, theme::kLightText);
  unit.PromoImage = &Picture(scene, &card, name + "Image", Centered(0, -20, 200, 200), "");
  unit.PromoTitle =
      &Text(scene, &card, name + "Title", Centered(0, 106, 560, 44), "", 32, theme::kLightText);
  unit.PlayBtn = &InstallButton(scene, card, name + "PlayButton", Centered(0, 178, 240, 64));
  auto& close = MakeButton(scene, &card, "adCloseButton", TopLeft(560, 14, 64, 56), "X");
  // The listener holds a Ref and tests it, so a press after the unit has gone does nothing.
  close.onClick.AddListener([target = engine::Ref<CrossPromoController>(unit)] {
    if (target) target->HideInhouseAd();
  });
  return unit;
}

// A card at the left edge, where a rectangle ad would sit.
CrossPromoController& NativeCard(engine::Scene& scene, engine::GameObject& registry,
                                 const PromoUnitContent& content) {
  auto& object = UnitObject(scene, registry, InHouse::Native);
  // Placed by its centre at 170, the card covers 20 to 320 from the left edge. The ads test scene
  // starts its buttons at 340 to keep clear of it.
  auto& window = Panel(scene, &object, "NativeWindow", AnchoredAt(0, 0.5f, 170, 0, 300, 250),
                       theme::kAdPanel, true);
  auto& unit = Unit(object, InHouse::Native, content, window);
  Text(scene, &window, "NativeHeading", TopLeft(0, 8, 300, 30), "Sponsored", 20, theme::kLightText);
  unit.PromoImage = &Picture(scene, &window, "NativeImage", Centered(0, -28, 100, 100), "");
  unit.PromoTitle =
      &Text(scene, &window, "NativeTitle", Centered(0, 40, 280, 30), "", 24, theme::kLightText);
  unit.PlayBtn = &InstallButton(scene, window, "NativePlayButton", Centered(0, 90, 180, 44));
  return unit;
}

void BuildInHouseUnits(engine::Scene& scene, const furlong::services::AdsContent& content) {
  auto& registry = scene.CreateObject("IH_AdsManager");
  auto& units = registry.AddComponent<furlong::services::IH_AdsManager>();
  // The 0 and 1 are anchorY values: the first strip hangs from the top edge, the second stands on
  // the bottom one.
  units.TopBanner = &Banner(scene, registry, InHouse::TopBanner, 0, content.topBanner);
  units.SmartBanner = &Banner(scene, registry, InHouse::SmartBanner, 1, content.smartBanner);
  units.Native = &NativeCard(scene, registry, content.native);
  units.Big = &FullScreen(scene, registry, InHouse::Big, content.big, "From the makers of Furlong");
  units.InHouseAd =
      &FullScreen(scene, registry, InHouse::InhouseAd, content.inHouseAd, "Advertisement");
}

}  // namespace

void BuildAdServiceObjects(engine::Scene& scene) {
  const auto content = furlong::services::LoadAdsContent(furlong::ContentFolder());
  auto& adds = scene.CreateObject("Adds").AddComponent<furlong::services::Adds>();
  // Both switches are set before the two managers below are created.
  adds.Banner = content.banner;
  adds.Ads = content.ads;
  scene.CreateObject("AppLovinAdsManager").AddComponent<furlong::services::AppLovinAdsManager>();
  scene.CreateObject("NativeAdsManager").AddComponent<furlong::services::NativeAdsManager>();
  BuildInHouseUnits(scene, content);
}

}  // namespace scenes
