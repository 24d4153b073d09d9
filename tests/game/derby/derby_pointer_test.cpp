#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/pref_key.h"
#include "game/progress/pref_keys.h"
#include "tests/game/derby/derby_scene_fixture.h"

namespace furlong::derby {
namespace {

using progress::PrefKey;

// The tutorial steps the derby screen looks at, in chain order.
const std::vector<PrefKey> kDerbySteps{progress::kFirstPlay,          progress::kHorseUpGraded,
                                       progress::kSecondRaceComplete, progress::kFirstBreeding,
                                       progress::kUnlockStableSlot2,  progress::kFirstFoalMature,
                                       progress::kThirdRaceComplete};

const char* const kPointers[] = {"firstPlayTut", "goToStableTut", "secondRaceTut", "thirdRaceTut"};

using DerbyPointerTest = DerbySceneTest;

// Flags are listed by their value; a flag not listed was never written.
TEST_F(DerbyPointerTest, ShowsThePointerOfTheFirstOpenStep) {
  struct Row {
    std::vector<std::pair<PrefKey, int32_t>> flags;
    const char* pointer;  // empty: none shows
  };
  const auto done = [](size_t steps) {
    std::vector<std::pair<PrefKey, int32_t>> flags;
    for (size_t i = 0; i < steps; ++i) flags.emplace_back(kDerbySteps[i], 1);
    return flags;
  };
  const auto allBut = [](PrefKey open) {
    std::vector<std::pair<PrefKey, int32_t>> flags;
    for (const PrefKey& step : kDerbySteps) flags.emplace_back(step, step == open ? 0 : 1);
    return flags;
  };
  const Row rows[] = {
      {done(0), "firstPlayTut"},
      {done(1), "goToStableTut"},
      {done(2), "secondRaceTut"},
      {done(3), "goToStableTut"},
      {done(4), "goToStableTut"},
      {done(5), "goToStableTut"},
      {done(6), "thirdRaceTut"},
      {done(7), ""},
      {{{progress::kFirstPlay, 2}}, "firstPlayTut"},
      {allBut(progress::kFirstPlay), "firstPlayTut"},
      {allBut(progress::kHorseUpGraded), "goToStableTut"},
      {allBut(progress::kSecondRaceComplete), "secondRaceTut"},
      {allBut(progress::kFirstFoalMature), "goToStableTut"},
      {allBut(progress::kThirdRaceComplete), "thirdRaceTut"},
  };
  for (size_t r = 0; r < std::size(rows); ++r) {
    for (const PrefKey& step : kDerbySteps) world.prefs().DeleteKey(step.name);
    for (const auto& [flag, value] : rows[r].flags) progress::Write(world.prefs(), flag, value);
    world.LoadScene(furlong::scene::kDerby);
    world.Frame(kFrame);
    for (const char* pointer : kPointers)
      EXPECT_EQ(Object(pointer).activeSelf(), std::string(pointer) == rows[r].pointer)
          << "row " << r << ", " << pointer;
  }
}

// Best places are saved under the race status keys of the first tier, "Meadowbrook".
TEST_F(DerbyPointerTest, ARacePointerSaysWhetherItsRaceIsOpenAndWhatOpensIt) {
  struct Row {
    size_t stepsDone;
    std::vector<std::pair<const char*, int32_t>> bestPlaces;
    const char* pointer;
    const char* text;
  };
  const Row rows[] = {
      {0, {}, "firstPlayTut", "Pick this race, then press PLAY"},
      // A first race lost: the next race still needs its stars, and the first race gives them.
      {2, {{"MeadowbrookR1pos", 5}}, "secondRaceTut", "Needs 2 stars: earn them in R1"},
      {2, {{"MeadowbrookR1pos", 2}}, "secondRaceTut", "Your next race is open!"},
      {6, {{"MeadowbrookR1pos", 3}}, "thirdRaceTut", "Needs 4 stars: earn them in R1"},
      // With the first race full, the stars are to be won in the second.
      {6, {{"MeadowbrookR1pos", 1}}, "thirdRaceTut", "Needs 4 stars: earn them in R2"},
      {6,
       {{"MeadowbrookR1pos", 1}, {"MeadowbrookR2pos", 3}},
       "thirdRaceTut",
       "Race here for more stars!"},
  };
  for (size_t r = 0; r < std::size(rows); ++r) {
    for (const PrefKey& step : kDerbySteps) world.prefs().DeleteKey(step.name);
    for (const char* key : {"MeadowbrookR1pos", "MeadowbrookR2pos"}) world.prefs().DeleteKey(key);
    for (size_t i = 0; i < rows[r].stepsDone; ++i)
      progress::Write(world.prefs(), kDerbySteps[i], 1);
    for (const auto& [key, place] : rows[r].bestPlaces) world.prefs().SetInt(key, place);
    Visit();
    EXPECT_TRUE(Shown(rows[r].pointer)) << "row " << r;
    EXPECT_EQ(TextOf(std::string(rows[r].pointer) + "Text"), rows[r].text) << "row " << r;
  }
}

// The pointer belongs to a card of the first tier; the tiers above have other cards there.
TEST_F(DerbyPointerTest, ARacePointerShowsOnlyOverItsOwnTier) {
  Visit();
  ASSERT_TRUE(Shown("firstPlayTut"));
  ASSERT_EQ(TryClick("nextTierButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("firstPlayTut"));
  ASSERT_EQ(TryClick("prevTierButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("firstPlayTut"));
}

TEST_F(DerbyPointerTest, TheCoinLabelShowsTheWallet) {
  world.prefs().SetInt(progress::kCash.name, 12345);
  Visit();
  EXPECT_EQ(TextOf("cashText"), "12345");
  EXPECT_TRUE(Shown("env"));
}

}  // namespace
}  // namespace furlong::derby
