/*
 * Runs the GetRegion component against the loopback server and checks what it stores under
 * kIsRussia. A check makes two requests in turn: the echo service returns an address, that address
 * goes into the path of the geolocation request, and the country_name in the reply decides between
 * 1 and 0. The failures tried here leave the key alone and log a line, so the tests fill the key
 * with kUnset beforehand to tell a missing answer from a 0.
 */
#include "game/services/analytics/get_region.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "tests/game/services/net_services_fixture.h"

namespace furlong::services {
namespace {

// Differs from 0 and 1, the two answers a check stores, so an untouched key can be recognised.
constexpr int32_t kUnset = -7;

class GetRegionTest : public NetServicesTest {
 protected:
  GetRegionTest() {
    AddIds::IpEchoUrl = server.Url("/ip");
    AddIds::GeolocationUrl = server.Url("/geo/");
    progress::Write(world.prefs(), progress::kIsRussia, kUnset);
  }

  int32_t IsRussia() { return progress::Read(world.prefs(), progress::kIsRussia); }

  // Starts a check and runs it to its end, which the log line or the key tells.
  void RunCheck() {
    world.CreateObject("GetRegion").AddComponent<GetRegion>();
    Seconds(GetRegion::kStartDelaySeconds);
    // A failed check never changes the key, so the log line has to end the wait as well. The key
    // must hold kUnset and the log must have no GetRegion line before the call, or the wait ends
    // at once.
    StepUntil([&] { return IsRussia() != kUnset || log.ContainsFragment("GetRegion:"); });
  }

  engine::LogCapture log;
};

TEST_F(GetRegionTest, TheCountryOfTheEchoedAddressSetsIsRussia) {
  // The country must match "Russia" exactly, so "russia" gives 0. A missing or null country_name
  // still counts as an answer and gives 0, but a number in its place makes the reply unreadable
  // and leaves the key.
  const struct {
    const char* name;
    std::string echo;
    std::string geolocation;
    int32_t isRussia;
  } cases[] = {
      {"Russia", "203.0.113.7\n", R"({"ip": "203.0.113.7", "country_name": "Russia"})", 1},
      {"another case", "203.0.113.7", R"({"country_name": "russia"})", 0},
      {"another country", "203.0.113.7", R"({"country_name": "Ireland"})", 0},
      {"no country_name", "203.0.113.7", R"({"ip": "203.0.113.7"})", 0},
      {"null country_name", "203.0.113.7", R"({"country_name": null})", 0},
      {"IPv6", "2001:db8::7", R"({"country_name": "Russia"})", 1},
      {"not JSON", "203.0.113.7", "<html>rate limited</html>", kUnset},
      {"not an object", "203.0.113.7", R"(["Russia"])", kUnset},
      {"country_name not a text", "203.0.113.7", R"({"country_name": 7})", kUnset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    progress::Write(world.prefs(), progress::kIsRussia, kUnset);
    log.Clear();
    const std::string address = c.echo.substr(0, c.echo.find('\n'));
    server.Answer("/ip", c.echo);
    server.Answer("/geo/" + address + "/json/", c.geolocation);
    // The server keeps its requests across the cases, so each case counts from here.
    const size_t before = server.Received().size();

    RunCheck();

    EXPECT_EQ(IsRussia(), c.isRussia);
    const auto received = server.Received();
    ASSERT_EQ(received.size(), before + 2);
    EXPECT_EQ(received[before], "/ip");
    EXPECT_EQ(received[before + 1], "/geo/" + address + "/json/");
    EXPECT_EQ(log.ContainsFragment("cannot be read"), c.isRussia == kUnset);
  }
}

TEST_F(GetRegionTest, NothingIsAskedBeforeTwoRealSecondsEvenWithTimeStopped) {
  server.Answer("/ip", "203.0.113.7");
  server.Answer("/geo/203.0.113.7/json/", R"({"country_name": "Russia"})");
  // Stops game time, so the check can only start if its delay counts real time.
  world.clock().timeScale = 0;
  world.CreateObject("GetRegion").AddComponent<GetRegion>();
  // Ends a tenth of a second before the delay is over, when no request may have gone out yet.
  Seconds(GetRegion::kStartDelaySeconds - 0.1);
  EXPECT_TRUE(server.Received().empty());
  EXPECT_TRUE(StepUntil([&] { return IsRussia() == 1; }));
}

TEST_F(GetRegionTest, FailedRequestsAndAnEchoThatIsNoAddressLeaveTheKey) {
  const struct {
    const char* name;
    std::string echoUrl;
    std::string echo;
    int echoStatus;
    int geolocationStatus;
    const char* logged;
    // 0 when the echo request never reaches this server, 1 when the check stops after the echo, 2
    // when it gets as far as the geolocation request.
    size_t requests;
  } cases[] = {
      {"no network", RefusingUrl() + "/ip", "", 200, 200, "no IP address from the echo service", 0},
      {"echo error", server.Url("/ip"), "203.0.113.7", 503, 200,
       "no IP address from the echo service", 1},
      {"echo is a path", server.Url("/ip"), "../admin", 200, 200, "not an IP address", 1},
      {"echo is a page", server.Url("/ip"), "<b>203.0.113.7</b>", 200, 200, "not an IP address", 1},
      {"echo too long", server.Url("/ip"), std::string(300, '1'), 200, 200,
       "no IP address from the echo service", 1},
      {"geolocation error", server.Url("/ip"), "203.0.113.7", 200, 429,
       "no reply from the geolocation service", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    AddIds::IpEchoUrl = c.echoUrl;
    server.Answer("/ip", c.echo, c.echoStatus);
    // Ireland would store 0, so a check that wrongly carried on to a readable reply would show in
    // the key.
    server.Answer("/geo/203.0.113.7/json/", R"({"country_name": "Ireland"})", c.geolocationStatus);
    const size_t before = server.Received().size();

    RunCheck();

    EXPECT_EQ(IsRussia(), kUnset);
    EXPECT_TRUE(log.ContainsFragment(c.logged));
    EXPECT_EQ(server.Received().size(), before + c.requests);
  }
}

TEST_F(GetRegionTest, EitherAddressEmptyTurnsTheCheckOffWithOneLine) {
  // Both services would answer properly, so only the unset address can keep the key from becoming
  // 1.
  server.Answer("/ip", "203.0.113.7");
  server.Answer("/geo/203.0.113.7/json/", R"({"country_name": "Russia"})");
  const struct {
    const char* name;
    std::string echoUrl;
    std::string geolocationUrl;
  } cases[] = {
      {"no echo address", "", server.Url("/geo/")},
      {"no geolocation address", server.Url("/ip"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    AddIds::IpEchoUrl = c.echoUrl;
    AddIds::GeolocationUrl = c.geolocationUrl;
    world.CreateObject("GetRegion").AddComponent<GetRegion>();
    Seconds(GetRegion::kStartDelaySeconds + 0.5);
    EXPECT_EQ(IsRussia(), kUnset);
    // Must hold before Lines()[0] is read, and shows that the check reports being off only once.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "GetRegion: the region check is off: IpEchoUrl or GeolocationUrl is not set");
  }
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(GetRegionTest, GetCountryRunsTheCheckAgain) {
  server.Answer("/ip", "203.0.113.7");
  server.Answer("/geo/203.0.113.7/json/", R"({"country_name": "Russia"})");
  auto& region = world.CreateObject("GetRegion").AddComponent<GetRegion>();
  ASSERT_TRUE(StepUntil([&] { return IsRussia() == 1; }));

  // Replaces the earlier reply, so the key can only turn to 0 through a second check.
  server.Answer("/geo/203.0.113.7/json/", R"({"country_name": "Finland"})");
  region.GetCountry();
  EXPECT_TRUE(StepUntil([&] { return IsRussia() == 0; }));
  // Two checks of two requests each: the address is asked for again, not remembered.
  EXPECT_EQ(server.Received().size(), 4u);
}

}  // namespace
}  // namespace furlong::services
