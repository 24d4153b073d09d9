#include "game/freeroam/follower_coat.h"

#include "game/roster/horse_dressing.h"
#include "game/roster/horses_data_manager.h"

namespace furlong::freeroam {

void FollowerCoat::Start() {
  _horse = foal;
  StartRoutine(Dress());
}

// One frame on, so the roster manager has loaded and sorted the stable whatever the order in
// which the scene's components started.
engine::Routine FollowerCoat::Dress() {
  co_await engine::NextFrame();
  const roster::HorsesDataManager* manager = roster::HorsesDataManager::Instance();
  _wearsFoal = !manager || manager->horsesInStable.empty();
  if (!_wearsFoal) _horse = *manager->horsesInStable.front();
  roster::HorseMaterialChanges* dressing = model.get();
  if (!dressing) co_return;
  if (_wearsFoal) dressing->gameObject().localScale = engine::Vec3{1, 1, 1} * foalScale;
  roster::DressHorse(*dressing, _horse, manager ? manager->horseColours : roster::HorseColours{});
  _dressed = true;
}

}  // namespace furlong::freeroam
