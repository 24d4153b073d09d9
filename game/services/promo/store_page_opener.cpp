/*
 * Forwards to OpenStorePage with the component's own world, keeping no state itself.
 */
#include "game/services/promo/store_page_opener.h"

#include "game/services/promo/store_page.h"

namespace furlong::services {

void StorePageOpener::OpenAppPage(std::string_view packageId) {
  OpenStorePage(world(), packageId);
}

}  // namespace furlong::services
