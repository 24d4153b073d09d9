#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/content_path.h"
#include "tests/game/race/seeded_race.h"
#include "tests/support/temp_folder.h"

namespace furlong::race {
namespace {

constexpr size_t kRacers = 8;
constexpr PilotPlan kGood = SeededRace::kGoodRide;
constexpr PilotPlan kPoor{10, false, false};
constexpr PilotPlan kSprinter{20, true, false};

// What a seeded race came to, recorded from the game as it stood before its hot paths were made
// faster: the places, the frame on which each racer got its place, the exact path distance of
// each cart when the last one finished, and a hash of every byte of the data folder after the
// results (taken again once the stable's one horse came with its occupied stall). Racers in the
// scene's order, the player first.
struct Recorded {
  uint64_t seed;
  bool displayFrames;
  PilotPlan plan;
  std::array<int, kRacers> places;
  std::array<int, kRacers> finishFrames;
  std::array<float, kRacers> cartPositions;
  uint64_t savedBytesHash;
};

// clang-format off
const Recorded kRecorded[] = {
    {1, true, kGood, {1, 6, 7, 8, 3, 4, 5, 2}, {2545, 3083, 3096, 3121, 2872, 3054, 3069, 2719},
     {0x1.8f1536p+4f, 0x1.43a382p+4f, 0x1.424408p+4f, 0x1.3f73b2p+4f, 0x1.5b8356p+4f,
      0x1.46c8b6p+4f, 0x1.454046p+4f, 0x1.6f4776p+4f}, 0x64c754c9d2fad4ee},
    {1, false, kGood, {1, 8, 6, 7, 3, 5, 4, 2}, {266, 329, 326, 327, 300, 325, 323, 283},
     {0x1.9437d4p+4f, 0x1.3ff2ep+4f, 0x1.42fdbp+4f, 0x1.419a4ep+4f, 0x1.5fadcep+4f,
      0x1.43c454p+4f, 0x1.4582b8p+4f, 0x1.736472p+4f}, 0x64c754c9d2fad4ee},
    {2, true, kPoor, {8, 6, 5, 7, 4, 3, 2, 1}, {4557, 3451, 2963, 3741, 2933, 2926, 2910, 2681},
     {0x1.3f862cp+4f, 0x1.bd1c7ep+4f, 0x1.098096p+5f, 0x1.8b5ep+4f, 0x1.116594p+5f,
      0x1.0f0f6ap+5f, 0x1.12286ep+5f, 0x1.1fd91ap+5f}, 0x2435371418c17e25},
    {3, false, kPoor, {8, 6, 2, 7, 4, 3, 1, 5}, {475, 316, 304, 364, 305, 305, 291, 306},
     {0x1.3fe9f4p+4f, 0x1.04918cp+5f, 0x1.15a938p+5f, 0x1.b2789p+4f, 0x1.0ec486p+5f,
      0x1.0f9f84p+5f, 0x1.18a4e2p+5f, 0x1.0e1d86p+5f}, 0x2435371418c17e25},
    {4, true, kSprinter, {4, 6, 7, 8, 5, 3, 1, 2}, {3153, 3347, 3361, 3395, 3185, 3115, 3107, 3114},
     {0x1.5cffa2p+4f, 0x1.445c6p+4f, 0x1.42e5cap+4f, 0x1.3f7e0ap+4f, 0x1.5538c6p+4f,
      0x1.5eea54p+4f, 0x1.5c0426p+4f, 0x1.5eb8dep+4f}, 0x9afdf24778199d99},
};
// clang-format on

// FNV-1a over each file's path inside the folder and its bytes, in path order.
uint64_t SavedBytesHash(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::ranges::sort(files);
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&](const std::string& bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  };
  for (const auto& file : files) {
    mix(std::filesystem::relative(file, folder).string());
    mix(engine::ReadFileBytes(file).value_or(""));
  }
  return hash;
}

// The recordings were made on the race content as it stood before the race was tuned. The
// copy of it in replay_content keeps them what they check, the speed-ups, whatever the shipped
// tuning becomes.
class FrozenRaceContent {
 public:
  FrozenRaceContent() : _shipped(ContentFolder()) {
    const auto frozen = std::filesystem::canonical(_shipped).parent_path() / "tests" / "game" /
                        "race" / "replay_content";
    setenv("FURLONG_CONTENT_DIR", frozen.c_str(), 1);
  }
  ~FrozenRaceContent() { setenv("FURLONG_CONTENT_DIR", _shipped.c_str(), 1); }
  FrozenRaceContent(const FrozenRaceContent&) = delete;
  FrozenRaceContent& operator=(const FrozenRaceContent&) = delete;

 private:
  std::filesystem::path _shipped;
};

TEST(RaceReplayTest, SeededRacesEndAsRecorded) {
  const engine::LogCapture quiet;
  const FrozenRaceContent frozen;
  for (const Recorded& recorded : kRecorded) {
    SCOPED_TRACE("seed " + std::to_string(recorded.seed));
    const testing_support::TempFolder folder;
    SeededRace race(folder.Path(), recorded.seed, recorded.plan);
    race.RideToTheStart();
    ASSERT_EQ(race.racers().size(), kRacers);
    const double frame =
        recorded.displayFrames ? SeededRace::kDisplayFrame : SeededRace::kLongFrame;
    std::array<int, kRacers> finishFrames{};
    for (int frames = 1; !race.AllFinished() && race.RaceSeconds() < SeededRace::kCutOff;
         ++frames) {
      race.Frame(frame);
      for (size_t i = 0; i < kRacers; ++i)
        if (!finishFrames[i] && race.racers()[i]->GetRacerPosition() != 0) finishFrames[i] = frames;
    }
    std::array<int, kRacers> places{};
    std::array<float, kRacers> cartPositions{};
    for (size_t i = 0; i < kRacers; ++i) {
      places[i] = race.racers()[i]->GetRacerPosition();
      cartPositions[i] = race.racers()[i]->racerDollyCart->position;
    }
    EXPECT_EQ(places, recorded.places);
    EXPECT_EQ(finishFrames, recorded.finishFrames);
    EXPECT_EQ(cartPositions, recorded.cartPositions);
    // Ten seconds of results screens, then what was saved.
    for (int i = 0; i < 600; ++i) race.Frame(SeededRace::kDisplayFrame);
    EXPECT_EQ(SavedBytesHash(folder.Path()), recorded.savedBytesHash);
  }
}

}  // namespace
}  // namespace furlong::race
