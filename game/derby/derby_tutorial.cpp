/*
 * Guides the player on the derby selection screen with one pointer at a time. Saved step flags,
 * tested in table order, pick the pointer; a race pointer maps to a fixed card of the lowest tier,
 * and that card's lock decides its text. The race fields are read as they stand, so RefreshStatus
 * has to run before the text is built.
 */
#include "game/derby/derby_tutorial.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/progress/pref_key.h"
#include "game/progress/pref_keys.h"

namespace furlong::derby {
namespace {

using progress::PrefKey;

// Each step the screen guides, with the pointer it shows while that step is open.
constexpr std::array<std::pair<PrefKey, DerbyPointer>, 7> kSteps{{
    {progress::kFirstPlay, DerbyPointer::FirstPlay},
    {progress::kHorseUpGraded, DerbyPointer::GoToStable},
    {progress::kSecondRaceComplete, DerbyPointer::SecondRace},
    {progress::kFirstBreeding, DerbyPointer::GoToStable},
    {progress::kUnlockStableSlot2, DerbyPointer::GoToStable},
    {progress::kFirstFoalMature, DerbyPointer::GoToStable},
    {progress::kThirdRaceComplete, DerbyPointer::ThirdRace},
}};

constexpr int32_t kStarsPerRace = 3;

// The first open race with a star left to win; the ladder's first race when there is none.
const Race* RaceThatEarnsStars(const std::vector<DerbyTier>& tiers) {
  for (const DerbyTier& tier : tiers)
    for (const Race& race : tier.races)
      if (race.unlocked && race.starsGained < kStarsPerRace) return &race;
  // The result points into the caller's vectors, so it holds only while they are unchanged.
  return tiers.empty() || tiers.front().races.empty() ? nullptr : &tiers.front().races.front();
}

void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
  // Replaces the first occurrence only; a text without the placeholder stays as it is.
  if (const size_t at = text.find(placeholder); at != std::string::npos)
    text.replace(at, placeholder.size(), value);
}

}  // namespace

DerbyPointer ChooseDerbyPointer(const engine::Prefs& prefs) {
  // An earlier clear flag outranks later ones: with kFirstPlay set and kHorseUpGraded clear, the
  // answer is GoToStable even if the second race is complete.
  for (const auto& [flag, pointer] : kSteps)
    if (!progress::IsSet(prefs, flag)) return pointer;
  return DerbyPointer::None;
}

std::optional<PointedRace> PointedRaceOf(DerbyPointer pointer) {
  switch (pointer) {
    case DerbyPointer::FirstPlay:
      return PointedRace{0, 0};
    case DerbyPointer::SecondRace:
      return PointedRace{0, 1};
    case DerbyPointer::ThirdRace:
      return PointedRace{0, 2};
    case DerbyPointer::GoToStable:
    case DerbyPointer::None:
      break;
  }
  return std::nullopt;
}

std::string RacePointerText(const std::vector<DerbyTier>& tiers, PointedRace pointed,
                            const std::string& openText, const std::string& lockedText) {
  // The tier index is tested first because the race test indexes into that tier.
  if (pointed.tier >= tiers.size() || pointed.race >= tiers[pointed.tier].races.size())
    return openText;
  const Race& race = tiers[pointed.tier].races[pointed.race];
  if (race.unlocked) return openText;
  std::string text = lockedText;
  Replace(text, "{stars}", std::to_string(race.starsReqForUnlock));
  const Race* earner = RaceThatEarnsStars(tiers);
  // An empty first tier can leave no earner, and then the locked race names itself.
  Replace(text, "{race}", earner ? earner->race : race.race);
  return text;
}

}  // namespace furlong::derby
