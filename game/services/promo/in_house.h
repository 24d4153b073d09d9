#pragma once

#include <string_view>

namespace furlong::services {

// The kind of an in-house unit. Its name is also part of the unit's file names.
enum class InHouse { TopBanner = 0, SmartBanner, Icon, Big, Native, InhouseAd, AppOpen };

std::string_view InHouseName(InHouse kind);

}  // namespace furlong::services
