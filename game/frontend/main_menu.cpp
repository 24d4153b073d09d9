/*
 * Runs the main menu: it binds the buttons, chooses the tutorial pointer, pays the welcome reward
 * once and leads to other scenes or outside links. What has already happened is kept in the
 * world's prefs, which both the pointer and the reward consult at start-up.
 */
#include "game/frontend/main_menu.h"

#include "engine/log.h"
#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/frontend/tutorial_pointers.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/scene_names.h"

namespace furlong::frontend {

void MainMenu::Initialize() {
  engine::Log("In MainMenu");
  WireButtons();
  // The pointer must be set before the reward is paid, since paying hides both pointers again. In
  // the other order a pointer would show alongside the reward panel.
  ShowTutorialPointer();
  PayWelcomeReward();
}

void MainMenu::WireButtons() {
  Bind(playButton, [this] { Play(); });
  Bind(horsesButton, [this] { Horses(); });
  Bind(playerButton, [this] { Player(); });
  Bind(rewardsButton, [this] { Rewards(); });
  Bind(rateUsButton, [this] { RateUs(); });
  Bind(moreGamesButton, [this] { MoreGames(); });
  Bind(privacyButton, [this] { Privacy(); });
  Bind(settingsButton, [this] { Settings(); });
}

void MainMenu::ShowTutorialPointer() {
  const MainMenuPointer pointer = ChooseMainMenuPointer(world().prefs());
  // Both objects are set each time, so at most one pointer is active, and neither is when the
  // choice is some other value.
  firstPlayTut->SetActive(pointer == MainMenuPointer::FirstPlay);
  goToStableTut->SetActive(pointer == MainMenuPointer::GoToStable);
}

// Paid once per installation; the panel takes the place of the pointer on that first visit.
void MainMenu::PayWelcomeReward() {
  engine::Prefs& prefs = world().prefs();
  if (progress::IsSet(prefs, progress::kGotWelcomeReward)) return;
  // Opened after the early return, so a visit with nothing to pay makes no save scope. The credit
  // and its flag both fall within its lifetime.
  const engine::SaveScope save(world());
  firstPlayTut->SetActive(false);
  goToStableTut->SetActive(false);
  progress::Credit(prefs, kWelcomeReward);
  // Without this flag every later visit would credit another 10000.
  progress::SetFlag(prefs, progress::kGotWelcomeReward);
  welomeRewardPanel->SetActive(true);
}

void MainMenu::Play() {
  LeaveFor(scene::kModeSelection);
}

void MainMenu::Horses() {
  LeaveFor(scene::kHorseStable);
}

// The switch shows the overlay at once and then waits, so the ad is asked for between the two.
void MainMenu::LeaveFor(const char* sceneName) {
  LoadSceneDelay(sceneName, kExitSeconds);
  Ads();
}

void MainMenu::RateUs() {
  OpenLink(rateusLink);
}

void MainMenu::MoreGames() {
  OpenLink(moregamesLink);
}

void MainMenu::Privacy() {
  OpenLink(privacyLink);
}

void MainMenu::OpenLink(const std::string& link) {
  world().links().Open(link);
}

}  // namespace furlong::frontend
