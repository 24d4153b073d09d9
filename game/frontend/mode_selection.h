#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/screen/screen_controller.h"

namespace furlong::frontend {

// The choice of game mode: derby (mode 0), steeplechase (1) and free roam (2). Only an
// unlocked mode shows the play button; a locked one shows the coming-soon panel.
class ModeSelection : public ScreenController {
 public:
  static constexpr double kExitSeconds = 2;

  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> derbyButton;
  engine::Ref<engine::Button> steepleChaseButton;
  engine::Ref<engine::Button> freeRoamButton;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::GameObject> commingSoonPanel;
  // One per mode, in mode order.
  std::vector<engine::Ref<engine::GameObject>> modeHighlights;
  std::vector<engine::Ref<engine::GameObject>> modeLocks;
  engine::Ref<engine::GameObject> firstPlayTut;
  engine::Ref<engine::GameObject> firstUpgradeTut;
  // The scene of each mode, in mode order.
  std::vector<std::string> modes;
  // Per mode, the tutorial flag whose 1 unlocks it; empty for a mode nothing unlocks.
  std::vector<std::string> unlockFlags;

  // Ignores an index that names no mode, with an error line.
  void SelectMode(int32_t mode);
  void Play();
  void Back();
  int32_t selectedMode() const { return _selectedMode; }

 protected:
  void Start() override { BeginStartUp(); }
  void Initialize() override;

 private:
  void ShowTutorialPointer();
  void UnlockEarnedModes();
  void WireButtons();
  void CheckLocks();

  int32_t _selectedMode = 0;
};

}  // namespace furlong::frontend
