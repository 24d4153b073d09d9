/*
 * Dresses the menu's model as the first horse in the stable, or hides it when there is no roster
 * manager or the stable is empty.
 */
#include "game/frontend/menu_horse.h"

#include "game/roster/horse_dressing.h"
#include "game/roster/horses_data_manager.h"

namespace furlong::frontend {

void MenuHorse::Start() {
  const roster::HorsesDataManager* manager = roster::HorsesDataManager::Instance();
  const bool hasHorse = manager && !manager->horsesInStable.empty();
  SetShown(horseModel, hasHorse);
  if (hasHorse && horseModel)
    roster::DressHorse(*horseModel, *manager->horsesInStable.front(), manager->horseColours);
}

}  // namespace furlong::frontend
