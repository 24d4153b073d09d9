/*
 * Generates a market, a set of studs and a race field from a fixed seed, prints them as tables and
 * checks that each horse is within its limits. The test stores the player's progress, creates the
 * manager in a world, runs one frame and then asks for the race field. The checks use ranges and
 * table lookups instead of exact horses, so they do not depend on which values the seed happens to
 * give.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "engine/world.h"
#include "game/content_path.h"
#include "game/progress/pref_keys.h"
#include "game/roster/generation_tables.h"
#include "game/roster/horse_dressing.h"
#include "game/roster/horses_data_manager.h"
#include "game/roster/roster_setup.h"
#include "tests/support/temp_folder.h"

namespace furlong::roster {
namespace {

constexpr int32_t kTier = kClassB;
constexpr int32_t kRace = 1;
// Indexed by horseClass, so the letters must stay in the order of the class numbers, with D at 0.
// A negative class or one above 4 would read outside the string.
constexpr const char* kClassLetters = "DCBA";

// Adds the skills through the member pointers in kSkills and drops any fraction, so 20.9 counts as
// 20.
int32_t Total(const HorseData& horse) {
  float total = 0;
  for (const auto skill : kSkills) total += horse.*skill;
  return static_cast<int32_t>(total);
}

std::string SpotsText(const std::vector<bool>& spots) {
  std::string text;
  for (const bool spot : spots) text += spot ? 'x' : '-';
  return text;
}

std::string Line(const HorseData& horse, const HorseColours& colours) {
  // snprintf writes at most 255 characters and the terminator here, so a very long name shortens
  // the line instead of running past the buffer. The skills are rounded one by one but the sum is
  // cut off, so two skills of 4.6 and three of 0 would print as 5 5 0 0 0 = 9.
  char line[256];
  std::snprintf(
      line, sizeof line,
      "  %-26s %-4s %c %6d   %2.0f %2.0f %2.0f %2.0f %2.0f = %2d   %-16s %-16s  %-16s "
      "%-16s %s",
      horse.horseName.c_str(), horse.isMale ? "male" : "mare", kClassLetters[horse.horseClass],
      horse.price, horse.maxSpeed, horse.acceleration, horse.maxStamina, horse.sprintForce,
      horse.jumpForce, Total(horse), TextureOf(colours, horse.texture1).c_str(),
      TextureOf(colours, horse.texture2).c_str(), TextureOf(colours, horse.textureSpots1).c_str(),
      TextureOf(colours, horse.textureSpots2).c_str(), SpotsText(horse.spotsActive).c_str());
  return line;
}

void Print(const char* title, const HorseList& horses, const HorseColours& colours) {
  // The column titles are spaced by hand to match the widths in Line, so a change to one needs the
  // same change in the other.
  std::cout << title << "\n"
            << "  name                       sex  C  price  spd acc sta spr jmp  sum   "
               "body             mask              pattern          pattern mask     spots\n";
  for (const auto& horse : horses) std::cout << Line(*horse, colours) << "\n";
}

bool NameFromTables(const std::string& name, const HorseNames& names) {
  for (const auto& first : names.horseNames) {
    // Searching backwards from position 0 can match only at the start, so this tests for the first
    // name and a space as a prefix. The loop goes on after a surname fails to match, because one
    // first name may itself begin with another.
    if (name.rfind(first + ' ', 0) != 0) continue;
    for (const auto& surname : names.surNames)
      if (name == first + ' ' + surname) return true;
  }
  return false;
}

void ExpectGeneratedHorse(const HorseData& horse, const HorsesDataManager& manager) {
  SCOPED_TRACE(horse.horseName);
  EXPECT_TRUE(NameFromTables(horse.horseName, manager.horseNames));
  EXPECT_TRUE(horse.isAdult);
  EXPECT_FALSE(horse.isOwned);
  // The horse has not joined the roster yet, and it is AddHorse that gives out an id and sets the
  // owned flag.
  EXPECT_EQ(horse.horseID, 0);
  EXPECT_EQ(horse.level, 0);
  EXPECT_EQ(horse.spotsActive.size(), kSpotGroupCount);
  const auto textures = static_cast<int32_t>(manager.horseColours.horseTexture.size());
  // Each of the four values is used as an index into the same texture list, so all of them must
  // lie between 0 and its size less one.
  for (const int32_t texture :
       {horse.texture1, horse.texture2, horse.textureSpots1, horse.textureSpots2}) {
    EXPECT_GE(texture, 0);
    EXPECT_LT(texture, textures);
  }
}

// Allows one point more than the budget: for 20, totals of 20 and 21 pass while 19 and 22 fail.
void ExpectPoints(const HorseData& horse, int32_t budget) {
  EXPECT_GE(Total(horse), budget) << horse.horseName;
  EXPECT_LE(Total(horse), budget + 1) << horse.horseName;
}

void ExpectPriceIn(int32_t price, int32_t horseClass, int32_t divisor) {
  const auto band = PriceBandOfClass(horseClass);
  // The band is optional and is dereferenced below. A failed ASSERT leaves only this function, so
  // the caller goes on to its next horse.
  ASSERT_TRUE(band);
  EXPECT_GE(price, band->lower / divisor);
  // The upper end of the band is exclusive, hence the - 1 before the division. A band from 600 to
  // 1201 with a divisor of 6 would allow 100 to 200.
  EXPECT_LE(price, (band->upper - 1) / divisor);
}

// A stable visit after the first horse was taken and race 1 of tier B was started, from a fixed
// seed, printed for a person to read.
TEST(SeededRoster, MarketStudsAndRaceFieldReadSensibly) {
  testing_support::TempFolder data;
  engine::World world{engine::WorldSettings{.dataFolder = data.Path(), .seed = 7}};
  // The progress is stored before the manager is created and the frame runs, so it is in place
  // when the horses are generated.
  progress::Write(world.prefs(), progress::kFirstHorse, 1);
  progress::Write(world.prefs(), progress::kCurrenTier, kTier);
  progress::Write(world.prefs(), progress::kCurrentRace, kRace);
  auto& manager =
      world.CreateObject("HorsesDataManager").AddComponent<HorsesDataManager>(world.dataFolder());
  SetUpHorsesDataManager(manager, ContentFolder(), "HorseStable", world.textures());

  // The market and the studs are filled by the end of this frame, while the race field has to be
  // asked for separately.
  world.Frame(0.02);
  manager.GenerateRaceHorses();

  // The tables are printed before any check, so they can be read even when one fails.
  Print("Market (seed 7)", manager.horsesInStore, manager.horseColours);
  Print("Studs (tier B)", manager.studHorses, manager.horseColours);
  Print("Race field (tier B, race 1)", manager.raceHorses, manager.horseColours);

  EXPECT_EQ(manager.horsesInStore.size(), static_cast<size_t>(manager.maxHorsesInStore));
  for (const auto& horse : manager.horsesInStore) {
    ExpectGeneratedHorse(*horse, manager);
    // The market is expected to offer the lowest class only, although the player has reached tier
    // B.
    EXPECT_EQ(horse->horseClass, kClassD);
    ExpectPoints(*horse, 20);
    ExpectPriceIn(horse->price, kClassD, 1);
  }
  EXPECT_EQ(manager.studHorses.size(), static_cast<size_t>(manager.maxStudsForBreeding));
  for (const auto& stud : manager.studHorses) {
    ExpectGeneratedHorse(*stud, manager);
    EXPECT_TRUE(stud->isMale);
    // A stud may be of any class up to the player's tier. These two are ASSERTs because the class
    // is used below to look up points that are dereferenced without a further check.
    ASSERT_LE(stud->horseClass, kTier);
    ASSERT_GE(stud->horseClass, kClassD);
    ExpectPoints(*stud, PointsOfClass(stud->horseClass)->base);
    // The price of a stud is a sixth of the price band for its class, whereas a market horse is
    // held to the full band.
    ExpectPriceIn(stud->price, stud->horseClass, 6);
  }
  ASSERT_EQ(manager.raceHorses.size(), 7u);
  for (const auto& opponent : manager.raceHorses) {
    ExpectGeneratedHorse(*opponent, manager);
    EXPECT_EQ(opponent->horseClass, kTier);
    ExpectPoints(*opponent, 50);
    // Race opponents carry no price, so the band check used for the other two groups does not
    // apply to them.
    EXPECT_EQ(opponent->price, 0);
  }
}

}  // namespace
}  // namespace furlong::roster
