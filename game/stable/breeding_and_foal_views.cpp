#include "game/stable/horse_stable.h"
#include "game/stable/shown.h"

// The entries to the breeding pen and the foal pen: their cameras, their parents and the way
// back. What each view loads and offers is built on these.
namespace furlong::stable {

void HorseStable::GoToBreedingHorses() {
  LeaveCurrentView(true);
  Show(breedingCamera);
  Show(breedHorseUIParent);
  if (backButton) AssignButtonFunctionality(*backButton, [this] { BreedingHorsesBack(); });
  Analytics("In Horse Breeding");
}

void HorseStable::GoToFoal() {
  LeaveCurrentView(true);
  Show(foalCamera);
  Show(foalUIParent);
  if (backButton) AssignButtonFunctionality(*backButton, [this] { FoalBack(); });
  Analytics("In Foal view");
}

void HorseStable::BreedingHorsesBack() {
  GoToStableHorses();
}

void HorseStable::FoalBack() {
  GoToStableHorses();
}

}  // namespace furlong::stable
