/*
 * Lets the player pick a game mode and start its scene. Start-up turns earned tutorial flags into
 * per-mode unlock flags in the prefs, and both the lock icons and the play button are then decided
 * from those flags alone. A mode's index ties together its button, scene, lock, highlight and
 * unlock flag, so the lists must keep the same order.
 */
#include "game/frontend/mode_selection.h"

#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/frontend/tutorial_pointers.h"
#include "game/progress/pref_keys.h"
#include "game/scene_names.h"

namespace furlong::frontend {

void ModeSelection::Initialize() {
  ShowTutorialPointer();
  // The derby is open from the start; other modes open by their flags.
  progress::SetFlag(world().prefs(), progress::ModeUnlockedKey(0));
  // Has to run before CheckLocks, or a mode earned since the last visit would still show its lock.
  UnlockEarnedModes();
  WireButtons();
  playButton->gameObject().SetActive(false);
  CheckLocks();
  engine::Log("In Mode Selection");
}

void ModeSelection::ShowTutorialPointer() {
  const ModeSelectionPointer pointer = ChooseModeSelectionPointer(world().prefs());
  firstPlayTut->SetActive(pointer == ModeSelectionPointer::FirstPlay);
  firstUpgradeTut->SetActive(pointer == ModeSelectionPointer::FirstUpgrade);
}

void ModeSelection::UnlockEarnedModes() {
  engine::Prefs& prefs = world().prefs();
  for (size_t i = 0; i < unlockFlags.size(); ++i) {
    if (unlockFlags[i].empty() || !progress::IsSet(prefs, progress::ComposedKey{unlockFlags[i]}))
      continue;
    // Unlock flags are only ever set here, so a mode stays open on later visits. For example, a
    // set flag in unlockFlags[1] opens mode 1.
    progress::SetFlag(prefs, progress::ModeUnlockedKey(static_cast<int32_t>(i)));
  }
}

void ModeSelection::WireButtons() {
  Bind(derbyButton, [this] { SelectMode(0); });
  Bind(steepleChaseButton, [this] { SelectMode(1); });
  Bind(freeRoamButton, [this] { SelectMode(2); });
  Bind(playButton, [this] { Play(); });
  Bind(backButton, [this] { Back(); });
}

void ModeSelection::CheckLocks() {
  const engine::Prefs& prefs = world().prefs();
  // Stops at the shorter list, so a mode without a lock object is skipped.
  for (size_t i = 0; i < modes.size() && i < modeLocks.size(); ++i)
    modeLocks[i]->SetActive(
        !progress::IsSet(prefs, progress::ModeUnlockedKey(static_cast<int32_t>(i))));
}

void ModeSelection::SelectMode(int32_t mode) {
  if (mode < 0 || static_cast<size_t>(mode) >= modes.size()) {
    engine::LogError("There is no mode " + std::to_string(mode));
    return;
  }
  // A locked mode is recorded as selected too. Play does not test the lock itself, so hiding the
  // play button below is what holds a locked mode back.
  _selectedMode = mode;
  if (progress::IsSet(world().prefs(), progress::ModeUnlockedKey(mode))) {
    playButton->gameObject().SetActive(true);
  } else {
    playButton->gameObject().SetActive(false);
    commingSoonPanel->SetActive(true);
  }
  // All highlights go off first, so the earlier choice does not stay lit beside the new one.
  for (const auto& highlight : modeHighlights) highlight->SetActive(false);
  if (static_cast<size_t>(mode) < modeHighlights.size())
    modeHighlights[static_cast<size_t>(mode)]->SetActive(true);
  engine::Log("Mode " + std::to_string(mode) + "Selected");
}

void ModeSelection::Play() {
  // The index was range-checked by SelectMode, and the play button stays hidden until an unlocked
  // mode has been chosen.
  LoadSceneDelay(modes[static_cast<size_t>(_selectedMode)], kExitSeconds);
}

void ModeSelection::Back() {
  LoadSceneDelay(scene::kMainMenu, kExitSeconds);
}

}  // namespace furlong::frontend
