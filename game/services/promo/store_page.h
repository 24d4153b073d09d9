#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace furlong::services {

inline constexpr std::string_view kStorePagePath = "/store/apps/details?id=";

// The store's app-details page of the package: host + kStorePagePath + id. Nothing when the
// host is not a bare http or https origin or the id is not package-id text.
std::optional<std::string> StorePageUrl(std::string_view storeHost, std::string_view packageId);

// Opens the package's page on the store host of the settings through the link opener; a
// refused page writes an error line instead.
void OpenStorePage(engine::World& world, std::string_view packageId);

}  // namespace furlong::services
