/*
 * Turns cart positions into a place, and a place into its wording and its coins. The functions
 * keep no state, so the race display and the results can call them in any order.
 */
#include "game/race/race_standings.h"

#include <algorithm>
#include <array>
#include <functional>

namespace furlong::race {
namespace {

constexpr size_t kOpponents = 7;

}  // namespace

int OpponentsAhead(float playerPosition, std::span<const float> opponentPositions) {
  std::array<float, kOpponents> positions{};
  std::copy_n(opponentPositions.begin(), std::min(opponentPositions.size(), kOpponents),
              positions.begin());
  // With the furthest first, the index of the first position the player strictly beats is the
  // number of opponents level or ahead. A player at 5 against 9, 5 and 2 gets 2, which PlaceText
  // shows as "3/8".
  std::ranges::sort(positions, std::greater<>());
  for (size_t i = 0; i < positions.size(); ++i)
    if (playerPosition > positions[i]) return static_cast<int>(i);
  return static_cast<int>(kOpponents);
}

std::string PlaceText(int opponentsAhead) {
  return std::to_string(opponentsAhead + 1) + "/8";
}

int32_t RewardForPlace(int32_t baseReward, int place) {
  switch (place) {
    case 1:
      return baseReward;
    case 2:
      // Divides before multiplying, so a base of 100 gives 66 for second, 33 for third and 20 for
      // later places.
      return baseReward / 3 * 2;
    case 3:
      return baseReward / 3;
    default:
      return baseReward / 5;
  }
}

std::string PlaceWithSuffix(int place) {
  const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::to_string(place) + suffix;
}

std::string FinishBannerText(int place) {
  constexpr int kLastStarPlace = 3;
  return PlaceWithSuffix(place) + (place <= kLastStarPlace ? "!" : "");
}

}  // namespace furlong::race
