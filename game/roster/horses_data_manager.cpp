#include "game/roster/horses_data_manager.h"

namespace furlong::roster {

// The start-up sequence. The sort loads once more; the market and the studs are generated after
// it, from the sorted roster.
void HorsesDataManager::Start() {
  GenerateAllHorsesData();
  SortHorses();
}

}  // namespace furlong::roster
