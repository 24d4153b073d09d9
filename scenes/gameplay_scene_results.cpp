/*
 * Builds the results screen: a dimmed board over the whole screen with one card on it. Helpers
 * fill the card with the result rows on the right, the player's place, stars and horse on the
 * left, and the reward panel over the horse's picture. RaceManager receives references to the
 * parts that change, and its lists are filled in order, so index 0 is first place or the first
 * star. Highlights, stars, the reward panel and the board itself start hidden.
 */
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/ui.h"
#include "game/roster/horse_model.h"
#include "scenes/gameplay_scene_parts.h"
#include "scenes/ui_kit.h"

namespace scenes::gameplay_parts {
namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Scene;
using namespace ui;

// One row for each racer, the player and seven opponents. The number stands apart from the
// opponent count, so a change to the size of the field has to be made here as well.
constexpr size_t kPlaces = 8;
constexpr size_t kStars = 3;
constexpr float kRowTop = 78;
constexpr float kRowPitch = 58;

void BuildRows(Scene& scene, GameObject& card, RaceManager& race) {
  for (size_t i = 0; i < kPlaces; ++i) {
    // Rows start 58 apart and are 52 high. The last one begins at 78 + 58 * 7 = 484 and ends at
    // 536, clear of the hints and the NEXT button beneath.
    const float y = kRowTop + kRowPitch * static_cast<float>(i);
    Panel(scene, &card, Indexed("leaderboardRow", i), TopLeft(500, y, 590, kRowPitch - 6),
          theme::kRow, false);
    // Made after the row's panel and before its texts, so that it covers the one and stays behind
    // the others. It reaches 4 beyond the row on all sides.
    auto& highlight = Panel(scene, &card, Indexed("positionHighlight", i),
                            TopLeft(496, y - 4, 598, kRowPitch + 2), theme::kGold, false);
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
    // The stars start at 125, 215 and 305 and the last ends at 375, which centres them on 250, the
    // middle of the column that runs from 30 to 470.
    const RectLayout spot = TopLeft(125 + 90 * static_cast<float>(i), 166, 70, 70);
    Star(scene, &card, Indexed("starSlot", i), spot, theme::kStarSlot);
    // Lies exactly over its slot: the slot stays visible, and switching the gold star on covers
    // it.
    auto& star = Star(scene, &card, Indexed("stars", i), spot, theme::kGold);
    star.SetActive(false);
    race.stars.emplace_back(star);
  }
  auto& picture = Panel(scene, &card, "horseImage", TopLeft(30, 256, 440, 300), theme::kSky, false);
  Panel(scene, &picture, "horseImageGrass", Fraction(0, 0.62f, 1, 1), theme::kGrass, false);
  race.horseImage = &picture;
  race.playerLeaderBoardMaterialChanger =
      &furlong::roster::BuildHorseModel(scene, "playerLeaderBoardMaterialChanger", &picture, coat);
}

void BuildRewardPanel(Scene& scene, GameObject& card, RaceManager& race) {
  const engine::Ref<RaceManager> controller = &race;
  // Takes the same rectangle as the horse's picture and is made later, so it covers the picture
  // when shown. A change to one rectangle belongs in the other too.
  auto& panel =
      Panel(scene, &card, "rewardsUI", TopLeft(30, 256, 440, 300), theme::kPrizeCard, false);
  Text(scene, &panel, "rewardsTitle", TopLeft(0, 12, 440, 40), "YOUR REWARD", 30, theme::kText);

  auto& options = Node(scene, &panel, "rewardsOptionParent", TopLeft(0, 52, 440, 248));
  race.rewardText =
      &Text(scene, &options, "rewardText", TopLeft(0, 0, 440, 70), "", 60, theme::kAccent);
  Text(scene, &options, "rewardCoins", TopLeft(0, 66, 440, 28), "coins", 22);
  auto& plain = ColouredButton(scene, &options, "claimSimpleButton", TopLeft(24, 118, 180, 100),
                               "Claim", theme::kSecondaryButton);
  race.claimSimpleButton = &plain;
  auto& doubled = ColouredButton(scene, &options, "claimDoubleButton", TopLeft(236, 118, 180, 100),
                                 "", theme::kBoostButton);
  Text(scene, &doubled.gameObject(), "claimDoubleCaption", TopLeft(0, 10, 180, 30), "x2  (ad)", 22);
  race.rewardx2Text = &Text(scene, &doubled.gameObject(), "rewardx2Text", TopLeft(0, 40, 180, 50),
                            "", 36, theme::kText);
  doubled.onClick.AddListener([controller] {
    if (controller) controller->DoubleReward();
  });
  race.claimDoubleButton = &doubled;
  race.rewardsOptionParent = &options;

  // Fills the same space under the title as the options group, so only one of the two should be
  // active at a time. It starts hidden, with the options in view.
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

// Both hints use this spot and would overlap if shown together. It ends at 500 + 364 = 864, just
// 16 short of the NEXT button at 880.
GameObject& Hint(Scene& scene, GameObject& card, const std::string& name, const std::string& text) {
  return PointerHint(scene, &card, name, TopLeft(500, 568, 364, 56), text, HintSide::Above);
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
  // The balance the reward is paid into.
  CoinBalance(scene, &card, "leaderboardCoins", TopLeft(30, 570, 230, 56));
  race.nextLeaderboardButton =
      &ColouredButton(scene, &card, "nextLeaderboardButton", TopLeft(880, 566, 210, 64), "NEXT",
                      theme::kPrimaryButton);
  // Showing the board again does not show what was hidden in its own right: the highlights, the
  // stars, the reward panel and the claimed group need their own switching.
  board.SetActive(false);
  race.leaderBoardUI = &board;
}

}  // namespace scenes::gameplay_parts
