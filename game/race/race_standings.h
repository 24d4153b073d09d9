#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace furlong::race {

// How many opponents are at or ahead of the player's cart position: 0 leads. An opponent level
// with the player counts as ahead. Positions of missing opponents (up to seven) count as 0.
int OpponentsAhead(float playerPosition, std::span<const float> opponentPositions);

// The place as the race display shows it: n followed by "/8", whatever the field.
std::string PlaceText(int opponentsAhead);

// The coins for a finishing place, with integer division: the base for a win, two thirds of it
// for second, a third for third and a fifth for any later place.
int32_t RewardForPlace(int32_t baseReward, int place);

// "1st", "2nd", "3rd", then "4th" and on.
std::string PlaceWithSuffix(int place);
// The finish banner's words: the place, cheered for the places that earn stars ("1st!", "5th").
std::string FinishBannerText(int place);

}  // namespace furlong::race
