/*
 * Joins the store host, the fixed page path and a package id into an address, and hands it to the
 * link opener only when both host and id pass their checks.
 */
#include "game/services/promo/store_page.h"

#include "engine/log.h"
#include "engine/net.h"
#include "game/services/promo/package_id.h"
#include "game/services/service_settings.h"

namespace furlong::services {
namespace {

// "https://host" or "https://host:port": anything after the host would change the page.
bool IsBareOrigin(std::string_view host) {
  if (!engine::IsWebUrl(host)) return false;
  const size_t scheme = host.find("://");
  if (scheme == std::string_view::npos) return false;
  const std::string_view authority = host.substr(scheme + 3);
  // Even a trailing slash is refused, as kStorePagePath begins with its own. An "@" is refused
  // because the text before it would be read as user info, not as the host.
  return !authority.empty() && authority.find_first_of("/?#@\\") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> StorePageUrl(std::string_view storeHost, std::string_view packageId) {
  if (!IsBareOrigin(storeHost) || !IsPackageId(packageId)) return std::nullopt;
  // The id needs no escaping, because IsPackageId admits only letters, digits, "_" and ".".
  return std::string(storeHost) + std::string(kStorePagePath) + std::string(packageId);
}

void OpenStorePage(engine::World& world, std::string_view packageId) {
  const auto url = StorePageUrl(ServiceSettings::storeHost, packageId);
  if (!url) {
    engine::LogError("Store page not opened: the store host or the package id is not usable");
    return;
  }
  world.links().Open(*url);
}

}  // namespace furlong::services
