/*
 * Joins the buttons and the Cancel input to Pause and Resume, which each set the _paused flag, the
 * clock's timeScale and the panel together, so the three agree.
 */
#include "game/freeroam/pause_menu.h"

#include "engine/world.h"
#include "game/freeroam/ui_manager.h"
#include "game/scene_names.h"

namespace furlong::freeroam {

void PauseMenu::Start() {
  engine::Bind(pauseButton, [this] { Pause(); });
  engine::Bind(resumeButton, [this] { Resume(); });
  engine::Bind(leaveButton, [this] { Leave(); });
  // Matches _paused, which starts false, so the first Cancel opens the panel.
  engine::SetShown(pausePanel, false);
}

void PauseMenu::Update() {
  if (!world().input().GetButtonDown("Cancel")) return;
  if (_paused)
    Resume();
  else
    Pause();
}

void PauseMenu::Pause() {
  _paused = true;
  world().clock().timeScale = 0;
  engine::SetShown(pausePanel, true);
}

void PauseMenu::Resume() {
  _paused = false;
  world().clock().timeScale = 1;
  engine::SetShown(pausePanel, false);
}

void PauseMenu::Leave() {
  if (UIManager* ui = UIManager::Instance()) ui->LoadScene(scene::kModeSelection);
}

}  // namespace furlong::freeroam
