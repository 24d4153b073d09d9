#include "scenes/derby_scene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/render.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/derby/derby_content.h"
#include "game/derby/derby_selection.h"
#include "game/frontend/apply_selected_color.h"
#include "game/frontend/jockey_colors.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_model.h"
#include "game/roster/horses_data_manager.h"
#include "game/roster/roster_setup.h"
#include "game/scene_names.h"
#include "scenes/meadow_backdrop.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectLayout;
using engine::Scene;
using furlong::derby::DerbySelection;
using namespace ui;

constexpr Color kWood{0.36f, 0.22f, 0.12f, 1};
constexpr Color kDarkWood{0.22f, 0.13f, 0.07f, 1};
constexpr Color kPill{0.16f, 0.1f, 0.06f, 0.85f};
constexpr Color kGold{1.0f, 0.8f, 0.16f, 1};
constexpr Color kStarSlot{0.45f, 0.38f, 0.28f, 0.35f};
constexpr Color kRaceCard{0.99f, 0.92f, 0.74f, 1};
constexpr Color kLockShade{0.14f, 0.11f, 0.09f, 0.8f};
constexpr Color kTierLockShade{0.2f, 0.13f, 0.08f, 1};
constexpr Color kCream{0.97f, 0.95f, 0.88f, 1};
constexpr Color kCardFace{0.97f, 0.94f, 0.86f, 1};
constexpr Color kStraw{0.72f, 0.58f, 0.34f, 1};
constexpr Color kPlayColour{0.96f, 0.62f, 0.16f, 1};
constexpr Color kStableColour{0.55f, 0.82f, 0.45f, 1};
constexpr Color kGrass{0.33f, 0.57f, 0.27f, 1};
constexpr Color kHintEdge{0.55f, 0.36f, 0.05f, 1};

std::string Indexed(const std::string& field, size_t index) {
  return field + "[" + std::to_string(index) + "]";
}

// A layout spanning fractions of the parent, as a grid cell does.
RectLayout Fraction(float left, float top, float right, float bottom) {
  return {{left, top}, {right, bottom}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// A five-pointed star built from blocks, filling its box.
GameObject& Star(Scene& scene, GameObject* parent, const std::string& name, RectLayout layout,
                 Color colour) {
  struct Block {
    float left, top, right, bottom;
  };
  constexpr std::array<Block, 9> kBlocks{{
      {0.42f, 0.0f, 0.58f, 0.2f},
      {0.34f, 0.2f, 0.66f, 0.36f},
      {0.0f, 0.36f, 1.0f, 0.5f},
      {0.14f, 0.5f, 0.86f, 0.62f},
      {0.24f, 0.62f, 0.76f, 0.74f},
      {0.16f, 0.74f, 0.42f, 0.88f},
      {0.58f, 0.74f, 0.84f, 0.88f},
      {0.06f, 0.88f, 0.3f, 1.0f},
      {0.7f, 0.88f, 0.94f, 1.0f},
  }};
  auto& star = Node(scene, parent, name, layout);
  for (size_t i = 0; i < kBlocks.size(); ++i) {
    const Block& block = kBlocks[i];
    Panel(scene, &star, name + "Block" + std::to_string(i),
          Fraction(block.left, block.top, block.right, block.bottom), colour, false);
  }
  return star;
}

// A paging button whose arrow is drawn larger than a caption.
engine::Button& ArrowButton(Scene& scene, GameObject* parent, const std::string& name,
                            RectLayout layout, bool forward) {
  auto& button = ColouredButton(scene, parent, name, layout, "", kCream);
  Text(scene, &button.gameObject(), name + "Arrow", Fill(), forward ? "\u00BB" : "\u00AB", 56,
       theme::kText);
  return button;
}

// The bar across the top that both panels share: back, title, stars and coins.
void BuildTopBar(Scene& scene, DerbySelection& screen) {
  auto& bar =
      Panel(scene, nullptr, "topBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 84}}, kWood, true);
  Text(scene, &bar, "titleText", Fill(), "DERBY", 44, theme::kLightText);
  screen.backButton =
      &ColouredButton(scene, &bar, "backButton", TopLeft(20, 12, 150, 60), "Back", kCream);

  auto& stars = Panel(scene, &bar, "totalStarsPill", Pinned(1, 0, -250, 14, 150, 56), kPill, false);
  Star(scene, &stars, "totalStarsIcon", TopLeft(16, 13, 30, 30), kGold);
  screen.totalStarsText = &Text(scene, &stars, "totalStarsText", TopLeft(56, 0, 84, 56), "0", 30,
                                theme::kLightText, engine::TextAlign::Left);

  auto& coins = Panel(scene, &bar, "cashPill", Pinned(1, 0, -20, 14, 216, 56), kPill, false);
  Text(scene, &coins, "cashLabel", TopLeft(14, 0, 80, 56), "Coins", 20, kGold,
       engine::TextAlign::Left);
  screen.cashText = &Text(scene, &coins, "cashText", TopLeft(86, 0, 116, 56), "0", 30,
                          theme::kLightText, engine::TextAlign::Right);
}

void BuildTierHeader(Scene& scene, GameObject& card, DerbySelection& screen) {
  screen.prevTierButton =
      &ArrowButton(scene, &card, "prevTierButton", TopLeft(20, 18, 80, 84), false);
  screen.nextTierButton =
      &ArrowButton(scene, &card, "nextTierButton", TopLeft(1040, 18, 80, 84), true);
  screen.tierHeadingText =
      &Text(scene, &card, "tierHeadingText", TopLeft(120, 8, 900, 60), "", 44, theme::kText);
  screen.horseClassText =
      &Text(scene, &card, "horseClassText", TopLeft(120, 64, 900, 32), "", 24, theme::kAccent);
  Star(scene, &card, "currentTierStarsIcon", TopLeft(506, 102, 28, 28), kGold);
  screen.currentTierStarsText =
      &Text(scene, &card, "currentTierStarsText", TopLeft(542, 98, 120, 36), "0/9", 26,
            theme::kText, engine::TextAlign::Left);
}

// The race's stars sit on three dim slots inside its position badge.
void BuildRaceStars(Scene& scene, GameObject& button, size_t race, DerbySelection& screen) {
  DerbySelection::Objects* groups[] = {&screen.race1Stars, &screen.race2Stars, &screen.race3Stars};
  auto& badge = Node(scene, &button, Indexed("racePositions", race), TopLeft(55, 98, 210, 64));
  screen.racePositions.emplace_back(badge);
  const std::string field = "race" + std::to_string(race + 1) + "Stars";
  for (size_t i = 0; i < 3; ++i) {
    const RectLayout slot = TopLeft(75.0f * static_cast<float>(i), 2, 60, 60);
    Star(scene, &badge, field + "Slot" + std::to_string(i), slot, kStarSlot);
    auto& star = Star(scene, &badge, Indexed(field, i), slot, kGold);
    star.SetActive(false);
    groups[race]->emplace_back(star);
  }
}

void BuildRaceLock(Scene& scene, GameObject& button, size_t race, DerbySelection& screen) {
  auto& lock = Panel(scene, &button, Indexed("raceLock", race), Fill(), kLockShade, false);
  screen.raceLock.emplace_back(lock);
  Text(scene, &lock, Indexed("raceLockTitle", race), TopLeft(0, 92, 320, 46), "Locked", 36,
       theme::kLightText);
  Star(scene, &lock, Indexed("raceLockStar", race), TopLeft(112, 160, 36, 36), kGold);
  screen.raceLockStarsText.emplace_back(&Text(scene, &lock, Indexed("raceLockStarsText", race),
                                              TopLeft(156, 152, 90, 52), "0", 40, kGold,
                                              engine::TextAlign::Left));
  Text(scene, &lock, Indexed("raceLockHint", race), TopLeft(0, 212, 320, 30), "stars to unlock", 22,
       theme::kLightText);
}

void BuildRaceCard(Scene& scene, GameObject& card, size_t race, DerbySelection& screen) {
  const float x = 60 + 350 * static_cast<float>(race);
  auto& highlight = Panel(scene, &card, Indexed("raceButtonHighlight", race),
                          TopLeft(x - 10, 140, 340, 330), kGold, false);
  highlight.SetActive(false);
  screen.raceButtonHighlight.emplace_back(highlight);

  auto& button = ColouredButton(scene, &card, Indexed("raceButtons", race),
                                TopLeft(x, 150, 320, 310), "", kRaceCard);
  screen.raceButtons.emplace_back(button);
  auto& face = button.gameObject();
  screen.raceNameText.emplace_back(
      &Text(scene, &face, Indexed("raceNameText", race), TopLeft(10, 12, 300, 46), "", 30));
  screen.raceDistanceText.emplace_back(&Text(scene, &face, Indexed("raceDistanceText", race),
                                             TopLeft(10, 58, 300, 30), "", 22, theme::kAccent));
  BuildRaceStars(scene, face, race, screen);
  Text(scene, &face, Indexed("racePrizeLabel", race), TopLeft(10, 186, 300, 28), "First prize", 20);
  screen.raceRewardText.emplace_back(&Text(scene, &face, Indexed("raceRewardText", race),
                                           TopLeft(10, 216, 300, 50), "", 40, theme::kAccent));
  Text(scene, &face, Indexed("raceCoinsLabel", race), TopLeft(10, 264, 300, 28), "coins", 20);
  BuildRaceLock(scene, face, race, screen);
}

// Covers the races of a locked tier and takes the pointer, so none of them can be picked.
void BuildTierLock(Scene& scene, GameObject& card, DerbySelection& screen) {
  auto& lock = Panel(scene, &card, "tierLock", TopLeft(40, 138, 1060, 340), kTierLockShade, true);
  Text(scene, &lock, "tierLockTitle", TopLeft(0, 88, 1060, 60), "Tier locked", 48,
       theme::kLightText);
  Star(scene, &lock, "tierLockStar", TopLeft(440, 170, 44, 44), kGold);
  screen.tierLockStarsText = &Text(scene, &lock, "tierLockStarsText", TopLeft(496, 160, 140, 64),
                                   "0", 48, kGold, engine::TextAlign::Left);
  Text(scene, &lock, "tierLockHint", TopLeft(0, 238, 1060, 36),
       "stars unlock this tier - win races below to earn them", 26, theme::kLightText);
  lock.SetActive(false);
  screen.tierLock = &lock;
}

// A bright hint beside what it points at; it lets the pointer through to its target.
GameObject& Hint(Scene& scene, GameObject& panel, const std::string& name, RectLayout layout,
                 std::string text) {
  auto& hint = Panel(scene, &panel, name, layout, kHintEdge, false);
  auto& box = Panel(scene, &hint, name + "Box", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6}},
                    theme::kPointer, false);
  Text(scene, &box, name + "Text", Fill(), std::move(text), 22, theme::kText);
  hint.SetActive(false);
  return hint;
}

// Each pointer sits just below what it points at: a race card, or beside the stable button.
void BuildRacePointers(Scene& scene, GameObject& panel, DerbySelection& screen) {
  const auto belowRace = [](float race) { return Centered(-350 + 350 * race, 230, 300, 44); };
  screen.firstPlayTut =
      &Hint(scene, panel, "firstPlayTut", belowRace(0), "Pick this race, then press PLAY");
  screen.secondRaceTut =
      &Hint(scene, panel, "secondRaceTut", belowRace(1), "Your next race is open!");
  screen.thirdRaceTut =
      &Hint(scene, panel, "thirdRaceTut", belowRace(2), "Race here for more stars!");
  screen.goToStableTut = &Hint(scene, panel, "goToStableTut", Pinned(0, 1, 262, -28, 320, 56),
                               "\u00AB Visit the stable");
}

void BuildRacePanel(Scene& scene, DerbySelection& screen) {
  auto& panel = Node(scene, nullptr, "raceSelectionUI", Fill());
  screen.raceSelectionUI = &panel;
  MeadowBackdrop(scene).SetParent(&panel);
  Panel(scene, &panel, "ladderFrame", Centered(0, 0, 1156, 536), kWood, false);
  auto& card = Panel(scene, &panel, "ladderCard", Centered(0, 0, 1140, 520), kCardFace, false);
  BuildTierHeader(scene, card, screen);
  for (size_t race = 0; race < 3; ++race) BuildRaceCard(scene, card, race, screen);
  BuildTierLock(scene, card, screen);
  screen.stableButton = &ColouredButton(scene, &panel, "stableButton",
                                        Pinned(0, 1, 24, -20, 220, 72), "Stable", kStableColour);
  BuildRacePointers(scene, panel, screen);
}

// The horse stands in an open window of the panel: figures are drawn beneath the interface,
// so the frame is built around the window and nothing covers it. The window is placed by the
// canvas centre, as the camera projects.
constexpr float kStandLeft = -610, kStandRight = -30, kStandTop = -250, kStandBottom = 200;
constexpr float kStandCentreX = (kStandLeft + kStandRight) / 2;
constexpr float kStandCentreY = (kStandTop + kStandBottom) / 2;
constexpr float kStandWidth = kStandRight - kStandLeft;
constexpr float kStandHeight = kStandBottom - kStandTop;
constexpr float kHorseGround = kStandBottom - 52;
constexpr float kHorseScale = 1.15f;
constexpr float kCameraPixelsPerUnit = 120;
// The figure reaches further forward than back; this centres it in the window.
constexpr float kHorseFigureOffset = 0.22f;

void BuildStandFrame(Scene& scene, GameObject& panel) {
  Panel(scene, &panel, "standFrameTop", {{0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, kStandTop}},
        kWood, true);
  auto& floor = Panel(scene, &panel, "standFrameBottom",
                      {{0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -kStandBottom}}, kStraw, true);
  Panel(scene, &floor, "standFloorEdge", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 14}}, kDarkWood,
        false);
  Text(scene, &floor, "standFloorHint", Pinned(0, 1, 40, -34, 700, 48),
       "Choose the horse to race, then press PLAY", 26, theme::kText, engine::TextAlign::Left);
  Panel(scene, &panel, "standFrameLeft",
        {{0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, kStandCentreY}, {kStandLeft, kStandHeight}}, kWood,
        true);
  Panel(scene, &panel, "standFrameRight",
        {{0.5f, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, kStandCentreY}, {-kStandRight, kStandHeight}},
        kWood, true);
  constexpr float kEdge = 8;
  Panel(scene, &panel, "standEdgeTop",
        Centered(kStandCentreX, kStandTop - kEdge / 2, kStandWidth + 2 * kEdge, kEdge), kDarkWood,
        false);
  Panel(scene, &panel, "standEdgeBottom",
        Centered(kStandCentreX, kStandBottom + kEdge / 2, kStandWidth + 2 * kEdge, kEdge),
        kDarkWood, false);
  Panel(scene, &panel, "standEdgeLeft",
        Centered(kStandLeft - kEdge / 2, kStandCentreY, kEdge, kStandHeight), kDarkWood, false);
  Panel(scene, &panel, "standEdgeRight",
        Centered(kStandRight + kEdge / 2, kStandCentreY, kEdge, kStandHeight), kDarkWood, false);
  const float grassTop = kHorseGround + 4;
  Panel(
      scene, &panel, "standGrass",
      Centered(kStandCentreX, (grassTop + kStandBottom) / 2, kStandWidth, kStandBottom - grassTop),
      kGrass, false);
}

void BuildHorseCard(Scene& scene, GameObject& panel, DerbySelection& screen) {
  auto& card = Panel(scene, &panel, "horseCard", Centered(320, kStandCentreY, 580, kStandHeight),
                     theme::kPanel, true);
  Text(scene, &card, "horseCardTitle", TopLeft(0, 12, 580, 36), "Choose your horse", 24,
       theme::kAccent);
  screen.selectionHorseNameText =
      &Text(scene, &card, "selectionHorseNameText", TopLeft(20, 48, 540, 56), "", 40);
  screen.selectionHorseClassText =
      &Text(scene, &card, "selectionHorseClassText", TopLeft(20, 108, 180, 34), "", 24);
  screen.selectionHorseGenderText =
      &Text(scene, &card, "selectionHorseGenderText", TopLeft(200, 108, 180, 34), "", 24);
  screen.selectionHorseLevelText =
      &Text(scene, &card, "selectionHorseLevelText", TopLeft(380, 108, 180, 34), "", 24);

  struct Skill {
    const char* label;
    const char* name;
    engine::Ref<engine::Slider> DerbySelection::*field;
  };
  constexpr std::array<Skill, 5> kSkills{{
      {"Speed", "maxSpeedSlider", &DerbySelection::maxSpeedSlider},
      {"Acceleration", "accelerationSlider", &DerbySelection::accelerationSlider},
      {"Stamina", "staminaSlider", &DerbySelection::staminaSlider},
      {"Sprint", "sprintSlider", &DerbySelection::sprintSlider},
      {"Jump", "jumpSlider", &DerbySelection::jumpSlider},
  }};
  for (size_t i = 0; i < kSkills.size(); ++i) {
    const float y = 168 + 54 * static_cast<float>(i);
    Text(scene, &card, std::string(kSkills[i].name) + "Label", TopLeft(30, y, 170, 40),
         kSkills[i].label, 24, theme::kText, engine::TextAlign::Left);
    screen.*kSkills[i].field =
        &MakeSlider(scene, &card, kSkills[i].name, TopLeft(210, y + 6, 330, 28), 0,
                    furlong::roster::kSkillMax, 0);
  }
}

void BuildHorsePanel(Scene& scene, DerbySelection& screen) {
  auto& panel = Node(scene, nullptr, "horseSelectionUI", Fill());
  screen.horseSelectionUI = &panel;
  BuildStandFrame(scene, panel);
  BuildHorseCard(scene, panel, screen);
  screen.prevHorseButton = &ArrowButton(scene, &panel, "prevHorseButton",
                                        Centered(kStandLeft + 36, kStandCentreY, 56, 90), false);
  screen.nextHorseButton = &ArrowButton(scene, &panel, "nextHorseButton",
                                        Centered(kStandRight - 36, kStandCentreY, 56, 90), true);
  panel.SetActive(false);
}

// The 3D surroundings: the horse of the card and the camera that sees it in the window.
void BuildEnvironment(Scene& scene, DerbySelection& screen,
                      const furlong::roster::HorsesDataManager& manager) {
  auto& env = scene.CreateObject("env");
  auto& camera = scene.CreateObject("horseCamera", &env);
  constexpr float kGroundX =
      kStandCentreX - kHorseFigureOffset * kHorseScale * kCameraPixelsPerUnit;
  camera.localPosition = {-kGroundX / kCameraPixelsPerUnit, kHorseGround / kCameraPixelsPerUnit,
                          -6};
  camera.AddComponent<engine::Camera>().pixelsPerUnit = kCameraPixelsPerUnit;

  auto coat = std::make_shared<engine::Material>();
  coat->name = "horseCoat";
  coat->SetTexture(engine::kMainTexSlot, manager.horseColours.horseTexture.front());
  coat->SetTexture(engine::kMatCapMaskSlot, manager.horseColours.horseTexture.front());
  auto& model = furlong::roster::BuildHorseModel(scene, "horseMaterial", &env, coat);
  model.gameObject().localScale = {kHorseScale, kHorseScale, kHorseScale};
  furlong::frontend::AddJockey(
      scene, model.gameObject(),
      furlong::frontend::Palette(furlong::frontend::LoadJockeyColors(furlong::ContentFolder())),
      false);
  screen.horseMaterial = &model;
  env.SetActive(false);
  screen.env = &env;
}

void BuildNoHorsePanel(Scene& scene, DerbySelection& screen) {
  auto& panel = MessagePanel(scene, nullptr, "NoHorseOwnedPanel",
                             "You have no horse ready to race yet.\nVisit the stable to get one!",
                             "noHorsesOwnedButton");
  auto* button = scene.Find("noHorsesOwnedButton")->GetComponent<engine::Button>();
  button->caption = "Go to Stable";
  screen.noHorsesOwnedButton = button;
  panel.SetActive(false);
  screen.NoHorseOwnedPanel = &panel;
}

}  // namespace

void BuildDerby(Scene& scene) {
  const auto content = furlong::ContentFolder();
  auto& manager = scene.CreateObject("HorsesDataManager")
                      .AddComponent<furlong::roster::HorsesDataManager>(scene.world().dataFolder());
  furlong::roster::SetUpHorsesDataManager(manager, content, furlong::scene::kDerby,
                                          scene.world().textures());

  auto& screen = scene.CreateObject("DerbySelection").AddComponent<DerbySelection>();
  screen.tiers = furlong::derby::LoadDerbyTiers(content);
  screen.panelChangeLoadingSeconds =
      furlong::derby::LoadDerbySelectionSettings(content).panelChangeLoadingSeconds;

  BuildEnvironment(scene, screen, manager);
  BuildRacePanel(scene, screen);
  BuildHorsePanel(scene, screen);
  BuildTopBar(scene, screen);
  screen.playButton = &ColouredButton(scene, nullptr, "playButton", Pinned(1, 1, -24, -20, 240, 72),
                                      "PLAY", kPlayColour);
  BuildNoHorsePanel(scene, screen);
  screen.loading = &LoadingOverlay(scene, nullptr);
}

}  // namespace scenes
