/*
 * Checks the two web-analytics senders, one for the game and one for its cross-promotion, against
 * a loopback server that records the requests. The fixture fills the static ids in AddIds and a
 * fixed device id, so that whole hits can be compared as text. Frames must keep running while a
 * hit is on its way, which is why the tests wait through Hits. The Amazon preference changes the
 * ids that are sent, at a different moment for each sender.
 */
#include "game/services/analytics/web_analytics_hits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "tests/game/services/net_services_fixture.h"

namespace furlong::services {
namespace {

// Written to the data folder before any sender exists, so that the cid in each hit is known in
// advance.
constexpr const char* kClientId = "0123456789abcdef0123456789abcdef";

class WebAnalyticsHitsTest : public NetServicesTest {
 protected:
  // The ids are static and some tests overwrite them, so they are set again for each test. The
  // base class has already built the folder and the server by the time this body runs.
  WebAnalyticsHitsTest() {
    engine::WriteFileAtomic(folder.Path() / "device_id.txt", kClientId);
    AddIds::Package = "com.furlong.game";
    AddIds::AppName = "Furlong Derby";
    AddIds::propertyID = "UA-00000001-1";
    AddIds::Bundle = 12;
    AddIds::CrossPromoPackage = "com.furlong.promo";
    AddIds::CrossPromoAppName = "Furlong & Friends";
    AddIds::CrossPromoPropertyID = "UA-00000001-2";
    AddIds::CrossPromoBundle = 3;
    AddIds::WebAnalyticsHost = server.Url();
  }

  void SetAmazonAds(int32_t value) { progress::Write(world.prefs(), progress::kAmazonAds, value); }

  // Both senders, started.
  void StartSenders() {
    world.CreateObject("mainHits").AddComponent<WebAnalyticsHits>(HitRole::Main);
    world.CreateObject("promoHits").AddComponent<WebAnalyticsHits>(HitRole::CrossPromotion);
    Frames(1);
  }

  // Waits for at least `count` hits but returns all that have arrived, so comparing the whole list
  // also catches an extra one.
  std::vector<std::string> Hits(size_t count) {
    EXPECT_TRUE(StepUntil([&] { return server.Received().size() >= count; }));
    return server.Received();
  }
};

TEST_F(WebAnalyticsHitsTest, EachSenderSendsTheExactHitOfAText) {
  const engine::LogCapture log;
  StartSenders();
  WebAnalyticsHits::Instance(HitRole::Main).LogScreen("In Derby Select");
  // The first hit must have arrived before the second is sent; otherwise the order of the list
  // below would not be certain.
  ASSERT_EQ(Hits(1).size(), 1u);
  WebAnalyticsHits::Instance(HitRole::CrossPromotion).LogScreen("Horse & Rider");
  // Names and texts are percent-encoded, so "Horse & Rider" becomes "Horse%20%26%20Rider" and its
  // "&" cannot start a new parameter.
  EXPECT_EQ(Hits(2), (std::vector<std::string>{
                         "/collect?v=1&ul=en-us&t=appview&sr=1280x720&an=Furlong%20Derby"
                         "&a=448166238&tid=UA-00000001-1&aid=com.furlong.game"
                         "&cid=0123456789abcdef0123456789abcdef&_u=.sB&av=12&_v=ma1b3"
                         "&cd=In%20Derby%20Select&qt=2500&z=185",
                         "/collect?v=1&ul=en-us&t=appview&sr=1280x720&an=Furlong%20%26%20Friends"
                         "&a=448166238&tid=UA-00000001-2&aid=com.furlong.promo"
                         "&cid=0123456789abcdef0123456789abcdef&_u=.sB&av=3&_v=ma1b3"
                         "&cd=Horse%20%26%20Rider&qt=2500&z=185",
                     }));
  EXPECT_TRUE(log.Contains("Web-analytics screen view: In Derby Select"));
  EXPECT_TRUE(log.Contains("Web-analytics screen view: Horse & Rider"));
  EXPECT_FALSE(log.ContainsFragment(kClientId));
}

TEST_F(WebAnalyticsHitsTest, AmazonAdsDropsTheMainIdsAndSwitchesThePromotionsAfterThreeSeconds) {
  SetAmazonAds(1);
  StartSenders();
  // Runs slightly past the delay, since the promotion's property id changes only then.
  Seconds(WebAnalyticsHits::kInertSwitchSeconds + 0.1);
  WebAnalyticsHits::Instance(HitRole::Main).LogScreen("RU");
  ASSERT_EQ(Hits(1).size(), 1u);
  WebAnalyticsHits::Instance(HitRole::CrossPromotion).LogScreen("RU");
  // The main hit keeps tid and av as empty parameters instead of leaving them out, while the
  // promotion gets the inert property id and keeps its version.
  EXPECT_EQ(Hits(2), (std::vector<std::string>{
                         "/collect?v=1&ul=en-us&t=appview&sr=1280x720&an=Furlong%20Derby"
                         "&a=448166238&tid=&aid=com.furlong.game"
                         "&cid=0123456789abcdef0123456789abcdef&_u=.sB&av=&_v=ma1b3"
                         "&cd=RU&qt=2500&z=185",
                         "/collect?v=1&ul=en-us&t=appview&sr=1280x720&an=Furlong%20%26%20Friends"
                         "&a=448166238&tid=00-00000000-0&aid=com.furlong.promo"
                         "&cid=0123456789abcdef0123456789abcdef&_u=.sB&av=3&_v=ma1b3"
                         "&cd=RU&qt=2500&z=185",
                     }));
}

TEST_F(WebAnalyticsHitsTest, AmazonAdsIsReadAtTheStartByTheMainAndAtTheSwitchByThePromotion) {
  // The preference has one value during the first frame and another from then on. "Cleared before
  // the switch" shows the difference: the main sender stays empty because it read 1 at the start,
  // while the promotion keeps its id because it reads 0 later.
  const struct {
    const char* name;
    int32_t atStart;
    int32_t atSwitch;
    const char* mainProperty;
    const char* mainVersion;
    const char* promoBefore;
    const char* promoAfter;
  } cases[] = {
      {"never", 0, 0, "UA-00000001-1", "12", "UA-00000001-2", "UA-00000001-2"},
      {"from the start", 1, 1, "", "", "UA-00000001-2", "00-00000000-0"},
      {"set after the start", 0, 1, "UA-00000001-1", "12", "UA-00000001-2", "00-00000000-0"},
      {"cleared before the switch", 1, 0, "", "", "UA-00000001-2", "UA-00000001-2"},
      {"2 is not 1", 2, 2, "UA-00000001-1", "12", "UA-00000001-2", "UA-00000001-2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder and world for each case keep preferences and senders from carrying over. The
    // folder is declared first so that it outlives the world.
    testing_support::TempFolder caseFolder;
    engine::World caseWorld{engine::WorldSettings{.dataFolder = caseFolder.Path()}};
    progress::Write(caseWorld.prefs(), progress::kAmazonAds, c.atStart);
    auto& main = caseWorld.CreateObject("mainHits").AddComponent<WebAnalyticsHits>(HitRole::Main);
    auto& promo =
        caseWorld.CreateObject("promoHits").AddComponent<WebAnalyticsHits>(HitRole::CrossPromotion);
    caseWorld.Frame(kFrame);
    progress::Write(caseWorld.prefs(), progress::kAmazonAds, c.atSwitch);
    // With the starting frame this makes 171 frames, or 2.85 seconds, just before the switch. The
    // 20 frames further down bring it to 191, about 3.18 seconds, just after it.
    for (int i = 0; i < 170; ++i) caseWorld.Frame(kFrame);
    EXPECT_EQ(main.values().propertyId, c.mainProperty);
    EXPECT_EQ(main.values().appVersion, c.mainVersion);
    EXPECT_EQ(promo.values().propertyId, c.promoBefore);
    for (int i = 0; i < 20; ++i) caseWorld.Frame(kFrame);
    EXPECT_EQ(promo.values().propertyId, c.promoAfter);
    EXPECT_EQ(main.values().propertyId, c.mainProperty);
    EXPECT_EQ(promo.values().appVersion, "3");
  }
}

TEST_F(WebAnalyticsHitsTest, TheFirstSenderOfARoleKeepsItAndALaterCopyRemovesItself) {
  StartSenders();
  auto& first = WebAnalyticsHits::Instance(HitRole::Main);
  auto& copy = world.CreateObject("copy").AddComponent<WebAnalyticsHits>(HitRole::Main);
  // The Ref turns empty when the object is destroyed, so it can still be tested after the frame,
  // when `copy` itself must no longer be used.
  const engine::Ref<engine::GameObject> copyObject(copy.gameObject());
  Frames(1);
  EXPECT_EQ(&WebAnalyticsHits::Instance(HitRole::Main), &first);
  EXPECT_FALSE(copyObject);
  EXPECT_NE(&WebAnalyticsHits::Instance(HitRole::CrossPromotion), &first);
}

TEST_F(WebAnalyticsHitsTest, FailuresAreThrownForTheCallerToReport) {
  // Before a sender exists for the role, Instance throws; it returns a reference and so cannot
  // answer with null.
  EXPECT_THROW(WebAnalyticsHits::Instance(HitRole::Main), std::runtime_error);
  StartSenders();
  const char* hosts[] = {"ftp://127.0.0.1", "127.0.0.1:80", "http://bad host"};
  for (const char* host : hosts) {
    SCOPED_TRACE(host);
    // Changed after the senders have started, so the host has to be read when a screen is logged.
    AddIds::WebAnalyticsHost = host;
    try {
      WebAnalyticsHits::Instance(HitRole::Main).LogScreen("RU");
      // Reached only if nothing was thrown. The try block is used in place of EXPECT_THROW so that
      // the message can be compared too.
      ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "the web-analytics host is not an http or https address");
    }
  }
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(WebAnalyticsHitsTest, WithoutAHostBothSendersAreOffAndEachSaysSoOnce) {
  const engine::LogCapture log;
  // Replaces the constructor's server address before the senders start.
  AddIds::WebAnalyticsHost = "";
  StartSenders();
  for (const HitRole role : {HitRole::Main, HitRole::CrossPromotion})
    EXPECT_NO_THROW(WebAnalyticsHits::Instance(role).LogScreen("In Derby Select"));
  // Leaves half a second for a stray hit or a repeated notice to show up before the counts are
  // checked.
  Seconds(0.5);
  // One notice from each sender and nothing else, so logging a screen while off adds no further
  // line.
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("Web analytics is off: no WebAnalyticsHost is set"));
  EXPECT_TRUE(log.Contains("Cross-promotion analytics is off: no WebAnalyticsHost is set"));
  EXPECT_TRUE(server.Received().empty());
}

}  // namespace
}  // namespace furlong::services
