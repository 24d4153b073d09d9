#include <gtest/gtest.h>

#include "engine/log.h"
#include "tests/game/race/seeded_race.h"
#include "tests/support/temp_folder.h"

namespace furlong::race {
namespace {

// A plan asking for a start beyond what the meter shows must still start, at the peak, rather
// than wait for ever.
TEST(RacePilotTest, AStartAboveTheMetersPeakIsTakenAtThePeak) {
  const auto previous = engine::SetLogSink({});
  const testing_support::TempFolder folder;
  SeededRace race(folder.Path(), 1, PilotPlan{1000, false, false});
  for (int frame = 0; frame < 600 && !race.started(); ++frame)
    race.Frame(SeededRace::kDisplayFrame);
  EXPECT_TRUE(race.started());
  engine::SetLogSink(previous);
}

}  // namespace
}  // namespace furlong::race
