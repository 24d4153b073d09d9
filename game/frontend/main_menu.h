#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/screen/screen_controller.h"

namespace furlong::frontend {

// The main menu: the way to the modes and the stable, the one-time welcome reward, the
// tutorial pointer and the outside links.
class MainMenu : public ScreenController {
 public:
  static constexpr int32_t kWelcomeReward = 10000;
  static constexpr double kExitSeconds = 2;

  std::string rateusLink;
  std::string moregamesLink;
  std::string privacyLink;
  engine::Ref<engine::GameObject> firstPlayTut;
  engine::Ref<engine::GameObject> goToStableTut;
  engine::Ref<engine::GameObject> welomeRewardPanel;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> horsesButton;
  engine::Ref<engine::Button> playerButton;
  engine::Ref<engine::Button> rewardsButton;
  engine::Ref<engine::Button> rateUsButton;
  engine::Ref<engine::Button> moreGamesButton;
  engine::Ref<engine::Button> privacyButton;
  engine::Ref<engine::Button> settingsButton;

  void Play();
  void Horses();
  void RateUs();
  void MoreGames();
  void Privacy();
  // These three have no effect of their own here; panels can be wired to their buttons.
  void Player() {}
  void Rewards() {}
  void Settings() {}
  // Shows the pointer of the first open tutorial step, and no other.
  void ShowTutorialPointer();

 protected:
  void Start() override { BeginStartUp(); }
  void Initialize() override;

 private:
  void WireButtons();
  void PayWelcomeReward();
  void LeaveFor(const char* sceneName);
  void OpenLink(const std::string& link);
};

}  // namespace furlong::frontend
