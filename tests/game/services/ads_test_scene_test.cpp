/*
 * Loads real scenes by name into a test world and works their buttons with a simulated pointer,
 * checking preferences, button colours and on-screen ads afterwards. The fixture writes the
 * settings file and registers the scenes first, since a test can load a scene only after that.
 * Frames then have to run before the services exist or a requested ad appears. One case starts the
 * ads scene alone and another arrives from the splash, to show that both ways end with one set of
 * services.
 */
#include "scenes/ads_test_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "engine/ui_input.h"
#include "game/progress/pref_keys.h"
#include "game/scene_names.h"
#include "game/services/ads/adds.h"
#include "game/services/ads/app_lovin_ads_manager.h"
#include "game/services/ads/vel_ads_test.h"
#include "game/services/promo/ih_ads_manager.h"
#include "scenes/register_scenes.h"
#include "tests/game/services/loopback_server.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

int CountObjects(const engine::World& world, std::string_view name) {
  int count = 0;
  world.ForEachObject([&](engine::GameObject& object) { count += object.name == name; });
  return count;
}

// The AdsTest scene played through the pointer, over a network that fills at once.
class AdsTestScene : public ServicesTest {
 protected:
  // Written here so that the settings are in place before a test body loads its scene.
  AdsTestScene() {
    engine::WriteFileAtomic(folder.Path() / "services.json", R"({
      "WebAnalyticsHost": ")" + RefusingUrl() + R"(", "IpEchoUrl": ")" +
                                                                 RefusingUrl() + R"(",
      "adNetwork": {"initSeconds": 0, "fillRate": 1, "loadSeconds": 0, "closeAfterSeconds": 1}})");
    scenes::RegisterAllScenes(world);
  }

  // Adding 0.5 rounds to the nearest frame: a quotient of 4.9999 gives 5 frames, where plain
  // truncation would give 4.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.Frame(kFrame);
  }

  // A missing object reports Inactive rather than failing. A found object must carry a Button,
  // because the component is dereferenced.
  engine::ClickOutcome Click(std::string_view name) {
    engine::GameObject* object = world.FindObject(name);
    if (!object) return engine::ClickOutcome::Inactive;
    return pointer.Click(*object->GetComponent<engine::Button>());
  }

  int32_t Pref(const progress::PrefKey& key) { return progress::Read(world.prefs(), key); }

  engine::UiPointer pointer{world};
};

TEST_F(AdsTestScene, StartedOnItsOwnItBringsTheServicesAndShowsANetworkAdOnTheSecondRequest) {
  world.LoadScene(furlong::scene::kAdsTest);
  ASSERT_EQ(world.sceneLoadError(), "");
  Seconds(0.2);
  ASSERT_NE(AppLovinAdsManager::Instance(), nullptr);
  ASSERT_NE(IH_AdsManager::Instance(), nullptr);

  // The first request only raises kShowAds to 1; the second finds it raised and brings up the ad.
  EXPECT_EQ(Click("interstitialAdButton"), engine::ClickOutcome::Clicked);
  EXPECT_EQ(Pref(progress::kShowAds), 1);
  EXPECT_EQ(world.FindObject("adNetworkFullScreen"), nullptr);
  EXPECT_EQ(Click("interstitialAdButton"), engine::ClickOutcome::Clicked);
  Seconds(0.1);
  ASSERT_NE(world.FindObject("adNetworkFullScreen"), nullptr);
  // The ad lies over the scene, so the pointer cannot reach the button beneath it.
  EXPECT_EQ(Click("removeAdsButton"), engine::ClickOutcome::Covered);
  // Only 0.1 s has passed of the 1 s in closeAfterSeconds; the next wait brings it to 1.1 s.
  EXPECT_EQ(Click("adCloseButton"), engine::ClickOutcome::NotInteractable);
  Seconds(1);
  EXPECT_EQ(Click("adCloseButton"), engine::ClickOutcome::Clicked);
  EXPECT_EQ(world.FindObject("adNetworkFullScreen"), nullptr);
}

TEST_F(AdsTestScene, ItsButtonsDriveThePanel) {
  world.LoadScene(furlong::scene::kAdsTest);
  Seconds(0.2);
  const VelAdsTest& panel = *world.FindObjectOfType<VelAdsTest>();

  EXPECT_EQ(Click("ShowSmartBanner"), engine::ClickOutcome::Clicked);
  EXPECT_EQ(Pref(progress::kBanner), 2);
  EXPECT_EQ(Adds::Instance()->Banner, Adds::BannerType::SmartBanner);
  EXPECT_EQ(panel.ShowSmartBanner->colors.normal, VelAdsTest::kOn);

  Click("InterstitialButton");
  Click("InterstitialButton");
  EXPECT_EQ(panel.InterstitialButton->colors.normal, VelAdsTest::kOff);

  Click("removeAdsButton");
  EXPECT_EQ(Pref(progress::kAdspur), 1);
  Click("revertRemoveAdsButton");
  EXPECT_EQ(Pref(progress::kAdspur), 0);

  Click("nativeAreaButton");
  EXPECT_TRUE(panel.NativeAdsController->activeSelf());
  Click("loggerButton");
  EXPECT_TRUE(AppLovinAdsManager::Instance()->ShowDebug);
  Click("debuggerButton");
  EXPECT_NE(world.FindObject("adNetworkDebugger"), nullptr);
}

TEST_F(AdsTestScene, AfterTheSplashTheSceneUsesTheRunningServices) {
  world.LoadScene(furlong::scene::kSplash);
  Seconds(0.2);
  // Kept across the scene load to compare addresses: an equal pointer and a count of one object
  // per name show that the second scene added no duplicates.
  const AppLovinAdsManager* manager = AppLovinAdsManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&manager->gameObject().scene(), &world.persistentScene());
  world.LoadScene(furlong::scene::kAdsTest);
  Seconds(0.2);
  EXPECT_EQ(AppLovinAdsManager::Instance(), manager);
  EXPECT_EQ(CountObjects(world, "AppLovinAdsManager"), 1);
  EXPECT_EQ(CountObjects(world, "IH_AdsManager"), 1);
  EXPECT_EQ(CountObjects(world, "Adds"), 1);
}

}  // namespace
}  // namespace furlong::services
