/*
 * Builds the derby screen: a ladder of tiers with three race cards, a panel for choosing the
 * horse, and the 3D horse seen through a window in that panel. BuildDerby first sets up the horse
 * data, then loads tiers and settings into the DerbySelection component. The builders create the
 * objects and store them in that component, which holds the references for the whole screen.
 * Everything is built once, with the horse panel, the 3D surroundings, the tier lock and the
 * message panel hidden at the start. Build order matters, both for settings read along the way and
 * for what lies on top.
 */
#include "scenes/derby_scene.h"

#include <array>
#include <cmath>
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
#include "scenes/side_view.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Scene;
using furlong::derby::DerbySelection;
using namespace ui;

// A paging button whose arrow is drawn larger than a caption.
engine::Button& ArrowButton(Scene& scene, GameObject* parent, const std::string& name,
                            RectLayout layout, bool forward) {
  // The button has an empty caption, and the arrow is a label of its own that fills it, since only
  // a label takes a font size here.
  auto& button = ColouredButton(scene, parent, name, layout, "", theme::kCream);
  Text(scene, &button.gameObject(), name + "Arrow", Fill(), forward ? "\u00BB" : "\u00AB", 56,
       theme::kText);
  return button;
}

// The bar across the top that both panels share: back, title, stars and coins.
void BuildTopBar(Scene& scene, DerbySelection& screen) {
  // Anchored to both top corners, the bar stretches over the canvas's full width and has a fixed
  // height of 84.
  auto& bar = Panel(scene, nullptr, "topBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 84}},
                    theme::kWood, true);
  Text(scene, &bar, "titleText", Fill(), "DERBY", 44, theme::kLightText);
  screen.backButton =
      &ColouredButton(scene, &bar, "backButton", TopLeft(20, 12, 150, 60), "Back", theme::kCream);

  // The coin balance takes the 236 units next to the right edge (216 wide, 20 in), so pinning the
  // stars at 250 leaves a gap of 14 between them.
  auto& stars =
      Panel(scene, &bar, "totalStarsPill", Pinned(1, 0, -250, 14, 150, 56), theme::kPill, false);
  Star(scene, &stars, "totalStarsIcon", TopLeft(16, 13, 30, 30), theme::kGold);
  screen.totalStarsText = &Text(scene, &stars, "totalStarsText", TopLeft(56, 0, 84, 56), "0", 30,
                                theme::kLightText, engine::TextAlign::Left);

  screen.cashText = &CoinBalance(scene, &bar, "cashText", Pinned(1, 0, -20, 14, 216, 56));
}

void BuildTierHeader(Scene& scene, GameObject& card, DerbySelection& screen) {
  // The arrows mirror each other: 20 in from the left, and 1040 + 80 = 1120, which is 20 short of
  // the card's width of 1140.
  screen.prevTierButton =
      &ArrowButton(scene, &card, "prevTierButton", TopLeft(20, 18, 80, 84), false);
  screen.nextTierButton =
      &ArrowButton(scene, &card, "nextTierButton", TopLeft(1040, 18, 80, 84), true);
  screen.tierHeadingText =
      &Text(scene, &card, "tierHeadingText", TopLeft(120, 8, 900, 60), "", 44, theme::kText);
  screen.horseClassText =
      &Text(scene, &card, "horseClassText", TopLeft(120, 64, 900, 32), "", 24, theme::kAccent);
  Star(scene, &card, "currentTierStarsIcon", TopLeft(506, 102, 28, 28), theme::kGold);
  // The 9 is three races with three stars each.
  screen.currentTierStarsText =
      &Text(scene, &card, "currentTierStarsText", TopLeft(542, 98, 120, 36), "0/9", 26,
            theme::kText, engine::TextAlign::Left);
}

// The race's stars sit on three dim slots, parts of its position badge.
void BuildRaceStars(Scene& scene, GameObject& button, size_t race, DerbySelection& screen) {
  // Picks the star list by race number, so the race must be 0, 1 or 2.
  DerbySelection::Objects* groups[] = {&screen.race1Stars, &screen.race2Stars, &screen.race3Stars};
  // Three stars of 60, set 75 apart, fill the badge exactly: 2 * 75 + 60 = 210.
  auto& badge = Node(scene, &button, Indexed("racePositions", race), TopLeft(55, 98, 210, 64));
  screen.racePositions.emplace_back(badge);
  // The name counts races from one while the index counts from zero, so race 0 gives "race1Stars".
  const std::string field = "race" + std::to_string(race + 1) + "Stars";
  for (size_t i = 0; i < 3; ++i) {
    const RectLayout slot = TopLeft(75.0f * static_cast<float>(i), 2, 60, 60);
    Star(scene, &badge, Part(i), slot, theme::kStarSlot);
    // The gold star is made after its dim slot, in the same place, and so covers it. Only the gold
    // one is hidden, which leaves the slot to be seen for a star not yet won.
    auto& star = Star(scene, &badge, Indexed(field, i), slot, theme::kGold);
    star.SetActive(false);
    groups[race]->emplace_back(star);
  }
}

void BuildRaceLock(Scene& scene, GameObject& button, size_t race, DerbySelection& screen) {
  // Opaque, so that nothing of the locked card shows through its lock.
  auto& lock =
      Panel(scene, &button, Indexed("raceLock", race), Fill(), theme::kTierLockShade, false);
  // The lock lets the pointer through to the race button beneath it, unlike the tier lock. It is
  // left showing when built, and the screen reaches it through this list.
  screen.raceLock.emplace_back(lock);
  Text(scene, &lock, Indexed("raceLockTitle", race), TopLeft(0, 92, 320, 46), "Locked", 36,
       theme::kLightText);
  Star(scene, &lock, Indexed("raceLockStar", race), TopLeft(112, 160, 36, 36), theme::kGold);
  // The "0" only holds the place. The label is kept so that the number of stars can be written in.
  screen.raceLockStarsText.emplace_back(&Text(scene, &lock, Indexed("raceLockStarsText", race),
                                              TopLeft(156, 152, 90, 52), "0", 40, theme::kGold,
                                              engine::TextAlign::Left));
  Text(scene, &lock, Indexed("raceLockHint", race), TopLeft(0, 212, 320, 30), "stars to unlock", 22,
       theme::kLightText);
}

void BuildRaceCard(Scene& scene, GameObject& card, size_t race, DerbySelection& screen) {
  // The three cards start at 60, 410 and 760. The last ends at 1080, which leaves the same 60 on
  // the right of the 1140-wide card.
  const float x = 60 + 350 * static_cast<float>(race);
  // Made before the button so that it lies behind. It is 10 larger on every side and shows as a
  // gold border when switched on.
  auto& highlight = Panel(scene, &card, Indexed("raceButtonHighlight", race),
                          TopLeft(x - 10, 140, 340, 330), theme::kGold, false);
  highlight.SetActive(false);
  // This list and the others below grow by one entry for each card, so cards must be built in race
  // order for the index to match the race.
  screen.raceButtonHighlight.emplace_back(highlight);

  auto& button = ColouredButton(scene, &card, Indexed("raceButtons", race),
                                TopLeft(x, 150, 320, 310), "", theme::kPrizeCard);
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
  // The lock comes last so that it covers all the texts and stars made above.
  BuildRaceLock(scene, face, race, screen);
}

// Covers the races of a locked tier and takes the pointer, so none of them can be picked.
void BuildTierLock(Scene& scene, GameObject& card, DerbySelection& screen) {
  auto& lock =
      Panel(scene, &card, "tierLock", TopLeft(40, 138, 1060, 340), theme::kTierLockShade, true);
  Text(scene, &lock, "tierLockTitle", TopLeft(0, 88, 1060, 60), "Tier locked", 48,
       theme::kLightText);
  Star(scene, &lock, "tierLockStar", TopLeft(440, 170, 44, 44), theme::kGold);
  // Kept so that the screen can write the number of stars the tier needs.
  screen.tierLockStarsText = &Text(scene, &lock, "tierLockStarsText", TopLeft(496, 160, 140, 64),
                                   "0", 48, theme::kGold, engine::TextAlign::Left);
  Text(scene, &lock, "tierLockHint", TopLeft(0, 238, 1060, 36),
       "stars unlock this tier - win races below to earn them", 26, theme::kLightText);
  // Hidden as built. While shown, it spans 40 to 1100 across and 138 to 478 down, enough to cover
  // the race cards and their highlights.
  lock.SetActive(false);
  screen.tierLock = &lock;
}

// Finds the label by the hint's name with "Text" added, and uses the result without a test. The
// hint must therefore have been built already, under exactly that name.
engine::Label& HintText(Scene& scene, const std::string& hint) {
  return *scene.Find(hint + "Text")->GetComponent<engine::Label>();
}

// Each pointer sits just below what it points at: a race card, or beside the stable button.
// The screen fills in the race pointers' words once it knows which races are open.
void BuildRacePointers(Scene& scene, GameObject& panel, DerbySelection& screen) {
  // Race 0, 1 or 2 gives a centre of -350, 0 or 350, the middle of its card. The cards end 200
  // below the canvas centre, and a hint of height 58 centred at 231 begins at 202.
  const auto belowRace = [&](const std::string& name, float race, const std::string& text) {
    return &PointerHint(scene, &panel, name, Centered(-350 + 350 * race, 231, 330, 58), text,
                        HintSide::Below);
  };
  // Read from the screen, so the settings must have been loaded into it before this runs.
  const auto& texts = screen.pointerTexts;
  screen.firstPlayTut = belowRace("firstPlayTut", 0, texts.firstPlay);
  screen.firstPlayTutText = &HintText(scene, "firstPlayTut");
  screen.secondRaceTut = belowRace("secondRaceTut", 1, texts.secondRace);
  screen.secondRaceTutText = &HintText(scene, "secondRaceTut");
  screen.thirdRaceTut = belowRace("thirdRaceTut", 2, texts.thirdRace);
  screen.thirdRaceTutText = &HintText(scene, "thirdRaceTut");
  // The stable button ends at 24 + 220 = 244, so the hint starts 18 to its right. Both have their
  // middle 56 above the bottom edge.
  screen.goToStableTut =
      &PointerHint(scene, &panel, "goToStableTut", Pinned(0, 1, 262, -28, 320, 56),
                   texts.goToStable, HintSide::Left);
}

void BuildRacePanel(Scene& scene, DerbySelection& screen) {
  auto& panel = Node(scene, nullptr, "raceSelectionUI", Fill());
  screen.raceSelectionUI = &panel;
  // The backdrop is moved under the panel so that it hides with it. It goes in before the frame
  // and card, which puts it behind them.
  MeadowBackdrop(scene).SetParent(&panel);
  // The frame is 16 larger than the card each way, so 8 of it shows on every side.
  Panel(scene, &panel, "ladderFrame", Centered(0, 0, 1156, 536), theme::kWood, false);
  auto& card =
      Panel(scene, &panel, "ladderCard", Centered(0, 0, 1140, 520), theme::kCardFace, false);
  BuildTierHeader(scene, card, screen);
  for (size_t race = 0; race < 3; ++race) BuildRaceCard(scene, card, race, screen);
  // Built after the race cards, since the lock has to lie over them to take the pointer.
  BuildTierLock(scene, card, screen);
  screen.stableButton =
      &ColouredButton(scene, &panel, "stableButton", Pinned(0, 1, 24, -20, 220, 72), "Stable",
                      theme::kSecondaryButton);
  BuildRacePointers(scene, panel, screen);
}

// The horse stands in an open window of the panel: figures are drawn beneath the interface,
// so the frame is built around the window and nothing covers it. The window is placed by the
// canvas centre, as the camera projects.
constexpr float kStandLeft = -610, kStandRight = -30, kStandTop = -250, kStandBottom = 200;
// The window's centre is (-320, -25) and its size 580 by 450, measured from the canvas centre with
// y growing downward.
constexpr float kStandCentreX = (kStandLeft + kStandRight) / 2;
constexpr float kStandCentreY = (kStandTop + kStandBottom) / 2;
constexpr float kStandWidth = kStandRight - kStandLeft;
constexpr float kStandHeight = kStandBottom - kStandTop;
// The line the hooves stand on: 200 - 52 = 148 below the canvas centre.
constexpr float kHorseGround = kStandBottom - 52;
constexpr float kHorseScale = 1.15f;
// One world unit spans this many canvas units at kCameraDistance. The two values set the field of
// view together, so positions on the canvas can be turned into world units by dividing.
constexpr float kCameraPixelsPerUnit = 120;
constexpr float kCameraDistance = 6;
// The figure reaches further forward than back; this centres it in the window.
constexpr float kHorseFigureOffset = 0.22f;

void BuildStandFrame(Scene& scene, GameObject& panel) {
  // Along a stretched axis, the size is added to the anchored span. The upper half of the canvas
  // less 250 reaches from the top edge down to the window, whatever the canvas height; at 720 high
  // that is 360 - 250 = 110.
  Panel(scene, &panel, "standFrameTop", {{0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, kStandTop}},
        theme::kWood, true);
  // The same from below: the lower half less 200, growing up from the bottom edge to the window's
  // lower side.
  auto& floor =
      Panel(scene, &panel, "standFrameBottom",
            {{0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -kStandBottom}}, theme::kStraw, true);
  Panel(scene, &floor, "standFloorEdge", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 14}},
        theme::kDarkWood, false);
  Text(scene, &floor, "standFloorHint", Pinned(0, 1, 40, -34, 700, 48),
       "Choose the horse to race, then press PLAY", 26, theme::kText, engine::TextAlign::Left);
  // Stretches from the left edge to the middle and gives back 610, so it stops at the window's
  // left side. Its height is the window's, as the top and bottom pieces cover the rest.
  Panel(scene, &panel, "standFrameLeft",
        {{0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, kStandCentreY}, {kStandLeft, kStandHeight}},
        theme::kWood, true);
  // Here the size is positive: the right half grows by 30 past the middle to meet the window's
  // right side at -30.
  Panel(scene, &panel, "standFrameRight",
        {{0.5f, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, kStandCentreY}, {-kStandRight, kStandHeight}},
        theme::kWood, true);
  // The edges lie just outside the window, over the frame. The top and bottom ones are 2 * 8
  // longer, which fills the corners.
  constexpr float kEdge = 8;
  Panel(scene, &panel, "standEdgeTop",
        Centered(kStandCentreX, kStandTop - kEdge / 2, kStandWidth + 2 * kEdge, kEdge),
        theme::kDarkWood, false);
  Panel(scene, &panel, "standEdgeBottom",
        Centered(kStandCentreX, kStandBottom + kEdge / 2, kStandWidth + 2 * kEdge, kEdge),
        theme::kDarkWood, false);
  Panel(scene, &panel, "standEdgeLeft",
        Centered(kStandLeft - kEdge / 2, kStandCentreY, kEdge, kStandHeight), theme::kDarkWood,
        false);
  Panel(scene, &panel, "standEdgeRight",
        Centered(kStandRight + kEdge / 2, kStandCentreY, kEdge, kStandHeight), theme::kDarkWood,
        false);
  // Panels are drawn over the figure, so the grass starts 4 below the hooves. It covers 152 to
  // 200, the lowest strip of the window.
  const float grassTop = kHorseGround + 4;
  Panel(
      scene, &panel, "standGrass",
      Centered(kStandCentreX, (grassTop + kStandBottom) / 2, kStandWidth, kStandBottom - grassTop),
      theme::kGrass, false);
}

void BuildHorseCard(Scene& scene, GameObject& panel, DerbySelection& screen) {
  // The card runs from 30 to 610, the mirror image of the window at -610 to -30.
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

  // Each row names the slider field it fills through a member pointer, so one loop can build all
  // five and a further skill needs only its field and a row.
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
    // Rows start at 168 and are 54 apart, the last at 384. The bar is 32 high against the label's
    // 40, so the 4 added to it centres the two on each other.
    const float y = 168 + 54 * static_cast<float>(i);
    Text(scene, &card, std::string(kSkills[i].name) + "Label", TopLeft(30, y, 170, 40),
         kSkills[i].label, 24, theme::kText, engine::TextAlign::Left);
    // All the bars share the roster's top skill value as their full length, so their lengths can
    // be compared.
    screen.*kSkills[i].field = &StatBar(scene, &card, kSkills[i].name, TopLeft(210, y + 4, 330, 32),
                                        furlong::roster::kSkillMax);
  }
}

void BuildHorsePanel(Scene& scene, DerbySelection& screen) {
  auto& panel = Node(scene, nullptr, "horseSelectionUI", Fill());
  screen.horseSelectionUI = &panel;
  BuildStandFrame(scene, panel);
  BuildHorseCard(scene, panel, screen);
  // The arrows stand inside the window, 8 from its sides: -610 + 36 - 28 = -602 for this one.
  screen.prevHorseButton = &ArrowButton(scene, &panel, "prevHorseButton",
                                        Centered(kStandLeft + 36, kStandCentreY, 56, 90), false);
  screen.nextHorseButton = &ArrowButton(scene, &panel, "nextHorseButton",
                                        Centered(kStandRight - 36, kStandCentreY, 56, 90), true);
  // The race panel is left active and this one is not, so the scene opens on the ladder.
  panel.SetActive(false);
}

// The 3D surroundings: the horse of the card and the camera that sees it in the window.
void BuildEnvironment(Scene& scene, DerbySelection& screen,
                      const furlong::roster::HorsesDataManager& manager) {
  // Camera, horse and jockey share this parent, so one switch shows or hides them all.
  auto& env = scene.CreateObject("env");
  auto& camera = scene.CreateObject("horseCamera", &env);
  // The canvas x where the horse's origin must appear: -320 - 0.22 * 1.15 * 120 is about -350,
  // left of the window's centre, so that the figure as a whole looks centred.
  constexpr float kGroundX =
      kStandCentreX - kHorseFigureOffset * kHorseScale * kCameraPixelsPerUnit;
  // The horse stays at the world origin and the camera moves instead. Dividing by 120 puts it
  // about 2.92 to the right, which shows the horse to the left, and 148 / 120, about 1.23, above
  // the ground.
  camera.localPosition = {-kGroundX / kCameraPixelsPerUnit, kHorseGround / kCameraPixelsPerUnit,
                          -kCameraDistance};
  camera.AddComponent<engine::Camera>().fieldOfView =
      engine::FieldOfViewShowing(kCameraPixelsPerUnit, kCameraDistance);

  auto coat = std::make_shared<engine::Material>();
  coat->name = "horseCoat";
  // Both slots start with the first coat texture. The list must not be empty, so the manager has
  // to be set up before this runs.
  coat->SetTexture(engine::kMainTexSlot, manager.horseColours.horseTexture.front());
  coat->SetTexture(engine::kMatCapMaskSlot, manager.horseColours.horseTexture.front());
  auto& model = furlong::roster::BuildHorseModel(scene, "horseMaterial", &env, coat);
  model.gameObject().localScale = {kHorseScale, kHorseScale, kHorseScale};
  // The horse stands well to the side of the camera's axis and would be seen at a slant. Turning
  // it by the angle of that line of sight, atan2(-350, 720) or about -26 degrees, shows it from
  // the side again.
  model.gameObject().localRotation =
      scenes::SideViewFacing(false, std::atan2(kGroundX, kCameraPixelsPerUnit * kCameraDistance));
  furlong::frontend::AddJockey(
      scene, model.gameObject(),
      furlong::frontend::Palette(furlong::frontend::LoadJockeyColors(furlong::ContentFolder())),
      false);
  screen.horseMaterial = &model;
  // Hidden together with the horse panel, as its window is the place where the figure is meant to
  // be seen.
  env.SetActive(false);
  screen.env = &env;
}

void BuildNoHorsePanel(Scene& scene, DerbySelection& screen) {
  auto& panel = MessagePanel(scene, nullptr, "NoHorseOwnedPanel",
                             "You have no horse ready to race yet.\nVisit the stable to get one!",
                             "noHorsesOwnedButton");
  // MessagePanel returns only the panel, so its button is found by the name passed in above. The
  // card further down is found by the panel's name with "Card" added.
  auto* button = scene.Find("noHorsesOwnedButton")->GetComponent<engine::Button>();
  button->caption = "Go to Stable";
  screen.noHorsesOwnedButton = button;
  // The way back to the ladder: the panel covers the race panel, which stays as it was.
  auto& close = ColouredButton(scene, scene.Find("NoHorseOwnedPanelCard"), "NoHorseOwnedPanelClose",
                               TopLeft(560, 12, 48, 48), "X", theme::kCream);
  // Closing only hides the panel, so it can be shown again later. The Ref makes a press harmless
  // once the panel has gone.
  close.onClick.AddListener([target = engine::Ref<GameObject>(panel)] {
    if (target) target->SetActive(false);
  });
  panel.SetActive(false);
  screen.NoHorseOwnedPanel = &panel;
}

}  // namespace

void BuildDerby(Scene& scene) {
  const auto content = furlong::ContentFolder();
  // Comes first because BuildEnvironment takes the horse's first coat from this manager.
  auto& manager = scene.CreateObject("HorsesDataManager")
                      .AddComponent<furlong::roster::HorsesDataManager>(scene.world().dataFolder());
  furlong::roster::SetUpHorsesDataManager(manager, content, furlong::scene::kDerby,
                                          scene.world().textures());

  auto& screen = scene.CreateObject("DerbySelection").AddComponent<DerbySelection>();
  screen.tiers = furlong::derby::LoadDerbyTiers(content);
  const auto settings = furlong::derby::LoadDerbySelectionSettings(content);
  // The settings go in before the panels are built, because BuildRacePointers reads the pointer
  // texts from the screen.
  screen.panelChangeLoadingSeconds = settings.panelChangeLoadingSeconds;
  screen.pointerTexts = settings.pointers;

  BuildEnvironment(scene, screen, manager);
  BuildRacePanel(scene, screen);
  BuildHorsePanel(scene, screen);
  // Made after both panels so that it lies over them, and without a parent, so it stays when one
  // panel gives way to the other.
  BuildTopBar(scene, screen);
  // This too has no parent, so hiding either panel leaves it in place.
  screen.playButton = &ColouredButton(scene, nullptr, "playButton", Pinned(1, 1, -24, -20, 240, 72),
                                      "PLAY", theme::kPrimaryButton);
  BuildNoHorsePanel(scene, screen);
  // The loading overlay is made last so that it covers everything else, the message panel
  // included.
  screen.loading = &LoadingOverlay(scene, nullptr);
}

}  // namespace scenes
