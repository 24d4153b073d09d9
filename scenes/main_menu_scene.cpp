/*
 * Assembles the main menu scene in code: backdrop and horse first, then titles, buttons, tutorial
 * pointers and panels, and the loading overlay last. BuildMainMenu creates the MainMenu component
 * up front and passes it to the helpers, which store their widgets in its fields. The order
 * matters in two ways: later pieces are drawn over earlier ones, and the panels take the side
 * buttons that open them, so those buttons must exist by then. The menu and the jockey colours
 * panel share one loading overlay.
 */
#include "scenes/main_menu_scene.h"

#include <memory>
#include <string>

#include "engine/render.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/apply_selected_color.h"
#include "game/frontend/frontend_content.h"
#include "game/frontend/jockey_colors.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/menu_horse.h"
#include "game/roster/horse_model.h"
#include "game/roster/horses_data_manager.h"
#include "game/roster/roster_setup.h"
#include "game/scene_names.h"
#include "scenes/daily_rewards_panel.h"
#include "scenes/meadow_backdrop.h"
#include "scenes/player_selection_panel.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using furlong::frontend::MainMenu;
using namespace ui;

constexpr float kSideWidth = 190;
constexpr float kSideHeight = 56;
// The step is 12 more than the button height, which is the gap between buttons.
constexpr float kSideStep = 68;

engine::RectLayout LeftSide(int row) {
  return TopLeft(24, 24 + kSideStep * static_cast<float>(row), kSideWidth, kSideHeight);
}

// Mirrors LeftSide: anchors and pivot are at the top right corner, so the x offset of -24 is a
// margin inwards and the column stays at the right edge on a wider canvas. Row 3 is at 24 + 68 * 3
// = 228.
engine::RectLayout RightSide(int row) {
  return {{1, 0},
          {1, 0},
          {1, 0},
          {-24, 24 + kSideStep * static_cast<float>(row)},
          {kSideWidth, kSideHeight}};
}

void BuildSideButtons(engine::Scene& scene, MainMenu& menu) {
  menu.playerButton =
      &ColouredButton(scene, nullptr, "playerButton", LeftSide(0), "Jockey", theme::kPlainButton);
  menu.rewardsButton =
      &ColouredButton(scene, nullptr, "rewardsButton", LeftSide(1), "Rewards", theme::kPlainButton);
  menu.settingsButton = &ColouredButton(scene, nullptr, "settingsButton", LeftSide(2), "Settings",
                                        theme::kPlainButton);
  menu.rateUsButton =
      &ColouredButton(scene, nullptr, "rateUsButton", RightSide(0), "Rate Us", theme::kPlainButton);
  menu.moreGamesButton = &ColouredButton(scene, nullptr, "moreGamesButton", RightSide(1),
                                         "More Games", theme::kPlainButton);
  menu.privacyButton = &ColouredButton(scene, nullptr, "privacyButton", RightSide(2), "Privacy",
                                       theme::kPlainButton);
}

void BuildWelcomePanel(engine::Scene& scene, MainMenu& menu, const std::string& message) {
  auto& panel =
      DismissablePanel(scene, nullptr, "welomeRewardPanel", message, "welcomeRewardCloseButton");
  // The amount comes from the menu's own constant, so the text can't drift from it. The lookup by
  // name relies on the panel's card being called after the panel with "Card" added; the same
  // spelling is used again below for the close button, so a rename has to cover them all.
  Text(scene, panel.FindChild("welomeRewardPanelCard"), "welcomeRewardCoins",
       Centered(0, 40, 400, 50),
       std::string("+").append(std::to_string(MainMenu::kWelcomeReward)).append(" coins"), 36,
       theme::kAccent);
  menu.welomeRewardPanel = &panel;
  // The reward takes the pointer's place while it shows; once it is closed the pointer says
  // what to do next.
  panel.FindChild("welomeRewardPanelCard")
      ->FindChild("welcomeRewardCloseButton")
      ->GetComponent<engine::Button>()
      ->onClick.AddPersistentListener([target = engine::Ref<MainMenu>(menu)] {
        // The listener holds a Ref and tests it at click time, so a menu that is gone by then is
        // skipped.
        if (target) target->ShowTutorialPointer();
      });
}

// The player's first horse stands on the grass beside the buttons, with its jockey up. It is
// drawn on the stand's rectangle; set-up dresses it in the horse's coat.
void BuildMenuHorse(engine::Scene& scene) {
  auto& manager = scene.CreateObject("HorsesDataManager")
                      .AddComponent<furlong::roster::HorsesDataManager>(scene.world().dataFolder());
  // Must run before the coat is made: the material below takes the first entry of horseTexture,
  // and calling front() on an empty list is undefined behaviour.
  furlong::roster::SetUpHorsesDataManager(manager, furlong::ContentFolder(),
                                          furlong::scene::kMainMenu, scene.world().textures());
  auto coat = std::make_shared<engine::Material>();
  coat->name = "horseCoat";
  coat->SetTexture(engine::kMainTexSlot, manager.horseColours.horseTexture.front());
  // The mask slot gets the same texture as the main slot, so both have to change together if the
  // coat does.
  coat->SetTexture(engine::kMatCapMaskSlot, manager.horseColours.horseTexture.front());
  // Pinned to the bottom left corner, where the grass is, so the horse keeps its place there when
  // the canvas grows.
  auto& stand = Node(scene, nullptr, "menuHorseStand", Pinned(0, 1, 30, -6, 380, 290));
  auto& model = furlong::roster::BuildHorseModel(scene, "menuHorse", &stand, coat);
  furlong::frontend::AddJockey(
      scene, model.gameObject(),
      furlong::frontend::Palette(furlong::frontend::LoadJockeyColors(furlong::ContentFolder())),
      false);
  // The controller sits on an object of its own and reaches the model through this reference.
  scene.CreateObject("MenuHorse").AddComponent<furlong::frontend::MenuHorse>().horseModel = &model;
}

}  // namespace

void BuildMainMenu(engine::Scene& scene) {
  const auto frontend = furlong::frontend::LoadFrontendContent(furlong::ContentFolder());
  // A reference into `frontend`, which therefore has to stay alive to the end of this function;
  // the splash texts and the settings are read from it as well.
  const auto& content = frontend.mainMenu;
  auto& menu = scene.CreateObject("mainMenu").AddComponent<MainMenu>();
  menu.rateusLink = content.rateusLink;
  menu.moregamesLink = content.moregamesLink;
  menu.privacyLink = content.privacyLink;

  MeadowBackdrop(scene);
  BuildMenuHorse(scene);
  TitleText(scene, "titleText", 40, 110, frontend.splash.title, 96);
  TitleText(scene, "taglineText", 160, 44, frontend.splash.tagline, 28);
  BuildSideButtons(scene, menu);
  // Takes the fourth place in the right column, straight below the three buttons there.
  CoinBalance(scene, nullptr, "menuCoinsText", RightSide(3));
  menu.playButton = &BigButton(scene, "playButton", Centered(0, -30, 380, 100), "PLAY",
                               theme::kPrimaryButton, 48);
  menu.horsesButton = &BigButton(scene, "horsesButton", Centered(0, 90, 380, 80), "Horses",
                                 theme::kSecondaryButton, 34);

  // The pointer shares the button's centre line at -30. The button's right edge is at 190 and the
  // pointer's left edge at 345 - 135 = 210, which leaves 20 between them. The stable pointer
  // stands the same way beside the Horses button at 90; moving a button means moving its pointer.
  menu.firstPlayTut = &PointerHint(scene, nullptr, "firstPlayTut", Centered(345, -30, 270, 84),
                                   content.playHint, HintSide::Left);
  menu.goToStableTut = &PointerHint(scene, nullptr, "goToStableTut", Centered(345, 90, 270, 84),
                                    content.stableHint, HintSide::Left);

  BuildWelcomePanel(scene, menu, content.welcomeText);
  // Dereferences a button that BuildSideButtons stored, as do the next two calls, so they can't be
  // moved above it.
  auto& jockeyColours = BuildPlayerSelectionPanel(scene, *menu.playerButton);
  BuildDailyRewardsPanel(scene, *menu.rewardsButton);
  BuildSettingsPanel(scene, *menu.settingsButton, frontend.settings);
  // Built last so that it covers the panels too. The jockey colours panel doesn't make an overlay
  // of its own and is given this one.
  menu.loading = &LoadingOverlay(scene, nullptr);
  jockeyColours.loading = menu.loading;
}

}  // namespace scenes
