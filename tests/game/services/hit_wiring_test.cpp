/*
 * Follows a screen name from its caller to the request that arrives at the loopback server. The
 * facade sends through the sender with the Main role and the in-house unit through the one with
 * CrossPromotion. Each test first calls without the sender it needs and checks the logged line,
 * then starts that sender and calls again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "game/services/add_ids.h"
#include "game/services/adds_calling.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "game/services/promo/cross_promo_controller.h"
#include "tests/game/services/net_services_fixture.h"

namespace furlong::services {
namespace {

// The facade and an in-house unit over the shipped settings, hits going to the loopback server.
class HitWiringTest : public NetServicesTest {
 protected:
  HitWiringTest() {
    // Written before AddsCalling is added, so the server's address is in the settings when the
    // facade starts.
    engine::WriteFileAtomic(folder.Path() / "services.json",
                            R"({"WebAnalyticsHost": ")" + server.Url() + R"("})");
    world.CreateObject("AddsCalling").AddComponent<AddsCalling>();
    Frames(1);
  }

  void StartSender(HitRole role) {
    world.CreateObject("hits").AddComponent<WebAnalyticsHits>(role);
    Frames(1);
  }

  // The screen names of the hits that reached the server.
  std::vector<std::string> ScreensReceived(size_t count) {
    // Hits arrive some time after the call that sends them, so the frames run on until enough are
    // in.
    EXPECT_TRUE(StepUntil([&] { return server.Received().size() >= count; }));
    std::vector<std::string> screens;
    for (const auto& target : server.Received()) {
      EXPECT_TRUE(target.starts_with("/collect?v=1&")) << target;
      // The 4 skips "&cd=" itself: from "&cd=RU&qt=2500" the next line takes "RU", still escaped
      // as it was sent.
      const auto from = target.find("&cd=") + 4;
      screens.push_back(target.substr(from, target.find('&', from) - from));
    }
    return screens;
  }

  engine::LogCapture log;
  CrossPromoController& unit = world.CreateObject("unit").AddComponent<CrossPromoController>();
};

TEST_F(HitWiringTest, TheFacadeSendsThroughTheMainSenderAndLogsItsFailures) {
  AddsCalling::Instance()->GoogleAnalytic("All Ads Failed");
  EXPECT_TRUE(log.Contains("Analytics Error: no web-analytics hit sender is running"));

  StartSender(HitRole::Main);
  AddsCalling::Instance()->GoogleAnalytic("All Ads Failed");
  EXPECT_EQ(ScreensReceived(1), std::vector<std::string>{"All%20Ads%20Failed"});

  // Changed while the sender is running: the next hit already uses the new host.
  AddIds::WebAnalyticsHost = "ftp://127.0.0.1";
  AddsCalling::Instance()->GoogleAnalytic("RU");
  EXPECT_TRUE(
      log.Contains("Analytics Error: the web-analytics host is not an http or https address"));
}

TEST_F(HitWiringTest, AnInHouseUnitSendsThroughTheCrossPromotionSender) {
  // A running Main sender does not stand in for the missing one.
  StartSender(HitRole::Main);
  unit.GoogleAnalytics("Derby Stars");
  EXPECT_TRUE(log.Contains("No Instance"));

  StartSender(HitRole::CrossPromotion);
  log.Clear();
  unit.GoogleAnalytics("Derby Stars");
  EXPECT_EQ(ScreensReceived(1), std::vector<std::string>{"Derby%20Stars"});
  EXPECT_FALSE(log.Contains("No Instance"));
  // The closing "&" makes the whole id match, not just the beginning of a longer one.
  EXPECT_EQ(server.Received()[0].find("tid=" + AddIds::propertyID + "&"), std::string::npos);
  EXPECT_NE(server.Received()[0].find("tid=" + AddIds::CrossPromoPropertyID + "&"),
            std::string::npos);
}

}  // namespace
}  // namespace furlong::services
