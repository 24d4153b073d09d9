#pragma once

#include <string_view>

#include "game/services/singleton.h"

namespace furlong::services {

// Opens an app's page on the store, reached through Singleton<StorePageOpener>.
class StorePageOpener : public Singleton<StorePageOpener> {
 public:
  void OpenAppPage(std::string_view packageId);
};

}  // namespace furlong::services
