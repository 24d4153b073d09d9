#include <array>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/ui.h"
#include "game/roster/horse_model.h"
#include "scenes/gameplay_scene_parts.h"
#include "scenes/meadow_backdrop.h"
#include "scenes/ui_kit.h"

namespace scenes::gameplay_parts {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectLayout;
using engine::Scene;
using namespace ui;

constexpr Color kGold{1.0f, 0.8f, 0.16f, 1};
constexpr Color kStarSlot{0.45f, 0.38f, 0.28f, 0.3f};
constexpr Color kRow{0.9f, 0.86f, 0.76f, 1};
constexpr Color kSky{0.55f, 0.78f, 0.94f, 1};
constexpr Color kGrass{0.36f, 0.62f, 0.3f, 1};
constexpr Color kRewardCard{0.99f, 0.92f, 0.74f, 1};
constexpr Color kClaimColour{0.35f, 0.8f, 0.38f, 1};
constexpr Color kDoubleColour{0.98f, 0.55f, 0.14f, 1};
constexpr Color kNextColour{0.96f, 0.62f, 0.16f, 1};

constexpr size_t kPlaces = 8;
constexpr size_t kStars = 3;
constexpr float kRowTop = 78;
constexpr float kRowPitch = 58;

RectLayout Fraction(float left, float top, float right, float bottom) {
  return {{left, top}, {right, bottom}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// A five-pointed star built from blocks, filling its box.
GameObject& Star(Scene& scene, GameObject* parent, const std::string& name, RectLayout layout,
                 Color colour) {
  struct Block {
    float left, top, right, bottom;
  };
  constexpr std::array<Block, 5> kBlocks{{
      {0.4f, 0.0f, 0.6f, 0.32f},
      {0.0f, 0.32f, 1.0f, 0.52f},
      {0.2f, 0.52f, 0.8f, 0.72f},
      {0.1f, 0.72f, 0.42f, 1.0f},
      {0.58f, 0.72f, 0.9f, 1.0f},
  }};
  auto& star = Node(scene, parent, name, layout);
  for (size_t i = 0; i < kBlocks.size(); ++i) {
    const auto& [left, top, right, bottom] = kBlocks[i];
    Panel(scene, &star, name + "Block" + std::to_string(i), Fraction(left, top, right, bottom),
          colour, false);
  }
  return star;
}

void BuildRows(Scene& scene, GameObject& card, RaceManager& race) {
  for (size_t i = 0; i < kPlaces; ++i) {
    const float y = kRowTop + kRowPitch * static_cast<float>(i);
    Panel(scene, &card, Indexed("leaderboardRow", i), TopLeft(500, y, 590, kRowPitch - 6), kRow,
          false);
    auto& highlight = Panel(scene, &card, Indexed("positionHighlight", i),
                            TopLeft(496, y - 4, 598, kRowPitch + 2), kGold, false);
    highlight.SetActive(false);
    race.positionHighlight.emplace_back(highlight);
    Text(scene, &card, Indexed("leaderboardPlace", i), TopLeft(510, y, 60, kRowPitch - 6),
         std::to_string(i + 1), 30, theme::kAccent);
    race.horseNames.emplace_back(&Text(scene, &card, Indexed("horseNames", i),
                                       TopLeft(584, y, 490, kRowPitch - 6), "\u2014", 28,
                                       theme::kText, engine::TextAlign::Left));
  }
}

// The player's place, its stars and the horse on a patch of turf.
void BuildPlayerColumn(Scene& scene, GameObject& card, RaceManager& race,
                       const std::shared_ptr<engine::Material>& coat) {
  race.leaderboardPositionText = &Text(scene, &card, "leaderboardPositionText",
                                       TopLeft(30, 70, 440, 90), "", 76, theme::kAccent);
  for (size_t i = 0; i < kStars; ++i) {
    const RectLayout spot = TopLeft(125 + 90 * static_cast<float>(i), 166, 70, 70);
    Star(scene, &card, Indexed("starSlot", i), spot, kStarSlot);
    auto& star = Star(scene, &card, Indexed("stars", i), spot, kGold);
    star.SetActive(false);
    race.stars.emplace_back(star);
  }
  auto& picture = Panel(scene, &card, "horseImage", TopLeft(30, 256, 440, 300), kSky, false);
  Panel(scene, &picture, "horseImageGrass", Fraction(0, 0.62f, 1, 1), kGrass, false);
  race.horseImage = &picture;
  race.playerLeaderBoardMaterialChanger =
      &furlong::roster::BuildHorseModel(scene, "playerLeaderBoardMaterialChanger", &picture, coat);
}

void BuildRewardPanel(Scene& scene, GameObject& card, RaceManager& race) {
  const engine::Ref<RaceManager> controller = &race;
  auto& panel = Panel(scene, &card, "rewardsUI", TopLeft(30, 256, 440, 300), kRewardCard, false);
  Text(scene, &panel, "rewardsTitle", TopLeft(0, 12, 440, 40), "YOUR REWARD", 30, theme::kText);

  auto& options = Node(scene, &panel, "rewardsOptionParent", TopLeft(0, 52, 440, 248));
  race.rewardText =
      &Text(scene, &options, "rewardText", TopLeft(0, 0, 440, 70), "", 60, theme::kAccent);
  Text(scene, &options, "rewardCoins", TopLeft(0, 66, 440, 28), "coins", 22);
  auto& plain = ColouredButton(scene, &options, "claimSimpleButton", TopLeft(24, 118, 180, 100),
                               "Claim", kClaimColour);
  race.claimSimpleButton = &plain;
  auto& doubled = ColouredButton(scene, &options, "claimDoubleButton", TopLeft(236, 118, 180, 100),
                                 "", kDoubleColour);
  Text(scene, &doubled.gameObject(), "claimDoubleCaption", TopLeft(0, 10, 180, 30), "x2  (ad)", 22);
  race.rewardx2Text = &Text(scene, &doubled.gameObject(), "rewardx2Text", TopLeft(0, 40, 180, 50),
                            "", 36, theme::kText);
  doubled.onClick.AddListener([controller] {
    if (controller) controller->DoubleReward();
  });
  race.claimDoubleButton = &doubled;
  race.rewardsOptionParent = &options;

  auto& claimed = Node(scene, &panel, "rewardClaimedParent", TopLeft(0, 52, 440, 248));
  Text(scene, &claimed, "claimedCaption", TopLeft(0, 20, 440, 36), "You collected", 28);
  race.calimedRewardText =
      &Text(scene, &claimed, "calimedRewardText", TopLeft(0, 60, 440, 90), "", 72, theme::kAccent);
  Text(scene, &claimed, "claimedCoins", TopLeft(0, 150, 440, 30), "coins", 24);
  claimed.SetActive(false);
  race.rewardClaimedParent = &claimed;
  panel.SetActive(false);
  race.rewardsUI = &panel;
}

GameObject& Hint(Scene& scene, GameObject& card, const std::string& name, const std::string& text) {
  auto& hint = PointerHint(scene, name, TopLeft(500, 568, 364, 56), text, HintSide::Above);
  hint.SetParent(&card);
  hint.SetActive(false);
  return hint;
}

}  // namespace

void BuildResults(Scene& scene, RaceManager& race, const std::shared_ptr<engine::Material>& coat) {
  auto& board = Panel(scene, nullptr, "leaderBoardUI", Fill(), theme::kDimmer, true);
  auto& card =
      Panel(scene, &board, "leaderboardCard", Centered(0, 0, 1120, 650), theme::kPanel, true);
  Text(scene, &card, "leaderboardTitle", TopLeft(500, 16, 590, 50), "RACE RESULTS", 40);
  BuildRows(scene, card, race);
  BuildPlayerColumn(scene, card, race, coat);
  BuildRewardPanel(scene, card, race);
  race.raceCompleteTut = &Hint(scene, card, "raceCompleteTut", "Tap NEXT for your reward \u00BB");
  race.backToRaceSelectTut =
      &Hint(scene, card, "backToRaceSelectTut", "Tap NEXT to return to the derby \u00BB");
  race.nextLeaderboardButton = &ColouredButton(scene, &card, "nextLeaderboardButton",
                                               TopLeft(880, 566, 210, 64), "NEXT", kNextColour);
  board.SetActive(false);
  race.leaderBoardUI = &board;
}

}  // namespace scenes::gameplay_parts
