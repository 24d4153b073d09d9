#include "game/services/analytics/get_region.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "game/services/analytics/ip_literal.h"

namespace furlong::services {
namespace {

constexpr double kTimeoutSeconds = 10;
// The longest IPv6 text is 45 characters; the rest is room for line ends.
constexpr std::size_t kMaxEchoBytes = 256;
constexpr std::size_t kMaxGeolocationBytes = 64 * 1024;

// A missing or null "country_name" reads as empty; any other kind of value, or a reply that is
// not a JSON object, cannot fill the record.
std::optional<GetRegion::IpApiData> ReadIpApiData(std::string_view body) {
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto member = json.find("country_name");
  if (member == json.end() || member->is_null()) return GetRegion::IpApiData{};
  if (!member->is_string()) return std::nullopt;
  return GetRegion::IpApiData{member->get<std::string>()};
}

}  // namespace

void GetRegion::Awake() {
  world().DontDestroyOnLoad(gameObject());
}

void GetRegion::Start() {
  GetCountry();
}

void GetRegion::GetCountry() {
  if (AddIds::IpEchoUrl.empty() || AddIds::GeolocationUrl.empty()) {
    engine::Log("GetRegion: the region check is off: IpEchoUrl or GeolocationUrl is not set");
    return;
  }
  StartRoutine(SetCountry());
}

engine::Routine GetRegion::SetCountry() {
  co_await engine::WaitRealSeconds(kStartDelaySeconds);
  // Requests are started before they are awaited: GCC 12 can destroy a temporary argument
  // inside a co_await operand twice.
  auto echoRequest = world().net().Get({AddIds::IpEchoUrl, kTimeoutSeconds, kMaxEchoBytes});
  const engine::WebResponse echo = co_await echoRequest;
  if (!echo.ok()) {
    engine::Log("GetRegion: no IP address from the echo service: " + echo.error);
    co_return;
  }
  const auto address = IpLiteralIn(echo.body);
  if (!address) {
    engine::Log("GetRegion: the echo reply is not an IP address; the country check is skipped");
    co_return;
  }
  auto geolocationRequest = world().net().Get(
      {AddIds::GeolocationUrl + *address + "/json/", kTimeoutSeconds, kMaxGeolocationBytes});
  const engine::WebResponse reply = co_await geolocationRequest;
  // An error status counts as no reply: a rate-limit or error page is no location.
  if (!reply.ok()) {
    engine::Log("GetRegion: no reply from the geolocation service: " + reply.error);
    co_return;
  }
  const auto data = ReadIpApiData(reply.body);
  if (!data) {
    engine::Log("GetRegion: the geolocation reply cannot be read; \"IsRussia\" is unchanged");
    co_return;
  }
  progress::Write(world().prefs(), progress::kIsRussia, data->country_name == "Russia" ? 1 : 0);
}

}  // namespace furlong::services
