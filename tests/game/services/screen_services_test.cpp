#include "game/services/screen_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdk/analytics.h"
#include "game/progress/pref_keys.h"
#include "game/services/adds_calling.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/vel_analytics.h"
#include "tests/game/services/ads_fixture.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

// A screen as every controller is made: a component with the service wrappers.
class Screen : public engine::Component, public ScreenServices {};

// Every way a screen or a holder of no instance reaches the services.
void CallEveryWrapper(Screen& screen) {
  screen.Ads();
  screen.AdsRewarded();
  screen.Analytics("In Derby Select");
  AdsManager::Interstitial_Ad();
  AdsManager::Rewarded_Ad();
  AdsManager::Analytics("Stable Open");
  AdsManager::Rate_Us();
  AdsManager::MoreGames();
  AdsManager::Unload_Resources();
}

class ScreenServicesTest : public ServicesTest {
 protected:
  Screen& LoadScreen(bool withServices) {
    Load("Screen", [withServices](engine::Scene& scene) {
      if (withServices) {
        auto& services = scene.CreateObject("Services");
        services.AddComponent<AddsCalling>();
        services.AddComponent<VelAnalytics>();
      }
      scene.CreateObject("Controller").AddComponent<Screen>();
    });
    return *world.FindObjectOfType<Screen>();
  }

  std::string EventsFileText() const {
    return engine::ReadFileBytes(engine::sdk::Analytics(folder.Path()).eventsFile()).value_or("");
  }
};

TEST_F(ScreenServicesTest, WithNoServiceEveryWrapperDoesNothing) {
  Screen& screen = LoadScreen(false);
  const engine::LogCapture log;

  EXPECT_NO_THROW(CallEveryWrapper(screen));

  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(EventsFileText(), "");
}

TEST_F(ScreenServicesTest, WrappersReachTheRunningServices) {
  Screen& screen = LoadScreen(true);
  const engine::LogCapture log;

  CallEveryWrapper(screen);

  EXPECT_EQ(EventsFileText(), "In_Derby_Select\nStable_Open\n");
  // The first interstitial request armed ads; with no network behind the facade every later
  // request fell back to the in-house unit. With no hit sender running, its texts are only
  // logged as failures.
  EXPECT_EQ(progress::Read(world.prefs(), progress::kShowAds), 1);
  EXPECT_EQ(CountLines(log, "Analytics Error: no web-analytics hit sender is running"), 4);
  const std::string ownPage = "https://play.google.com/store/apps/details?id=com.furlong.game";
  EXPECT_EQ(world.links().recorded(), (std::vector<std::string>{ownPage, ownPage}));
}

TEST_F(ScreenServicesTest, WrappersGoQuietOnceTheServicesAreGone) {
  Screen& screen = LoadScreen(true);
  world.Destroy(AddsCalling::Instance()->gameObject());
  const engine::LogCapture log;

  EXPECT_NO_THROW(CallEveryWrapper(screen));

  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(EventsFileText(), "");
}

}  // namespace
}  // namespace furlong::services
