/*
 * Runs the horse manager inside an engine World whose data folder is a temporary one, and checks
 * its lists, its save files and the stored progress keys against each other. Tests that need
 * earlier state write it first, then add the manager and run one frame, because loading, mending
 * and drawing horses happen in that frame and not when the component is added. The two Instance
 * tests run no frame and look just at which manager the static lookup returns.
 */
#include "game/roster/horses_data_manager.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/roster/generation_tables.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "tests/support/temp_folder.h"

namespace furlong::roster {
namespace {

float Total(const HorseData& horse) {
  float total = 0;
  for (const auto skill : kSkills) total += horse.*skill;
  return total;
}

class HorsesDataManagerTest : public ::testing::Test {
 protected:
  HorsesDataManager& AddManager(const char* name) {
    return world.CreateObject(name).AddComponent<HorsesDataManager>(world.dataFolder());
  }
  // The tables and both limits are set before the first frame, since that frame already draws the
  // market and the studs from them.
  HorsesDataManager& AddStableManager() {
    HorsesDataManager& manager = AddManager("HorsesDataManager");
    manager.horseNames = {{"Ada", "Bea"}, {"Cole", "Dunn"}};
    manager.horseColours = {{"T0", "T1", "T2"}};
    manager.maxHorsesInStore = 3;
    manager.maxStudsForBreeding = 2;
    return manager;
  }

  // The world is built from this folder's path, so the folder has to be declared first. Members
  // are destroyed in reverse order, so the world also goes before the folder does.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
};

TEST_F(HorsesDataManagerTest, SceneStartLoadsAndSortsTheOwnedHorses) {
  // Writes the save files an earlier session would have left. Ids follow the order of adding, so
  // the stallion becomes 1 and the foal 2.
  Roster earlierVisit(folder.Path());
  earlierVisit.SortHorses();
  HorseData stallion;
  stallion.isAdult = true;
  stallion.isMale = true;
  HorseData foal;
  earlierVisit.AddHorse(stallion);
  earlierVisit.AddHorse(foal);
  HorsesDataManager& manager = AddManager("HorsesDataManager");
  EXPECT_TRUE(manager.horses.empty());

  world.Frame(0.02);

  ASSERT_EQ(manager.horses.size(), 2u);
  // The adult male lands among the males that can breed; the second record kept isAdult false and
  // so lands among the foals.
  ASSERT_EQ(manager.maleHorseCanBreed.size(), 1u);
  EXPECT_EQ(manager.maleHorseCanBreed.front()->horseID, 1);
  ASSERT_EQ(manager.foals.size(), 1u);
  EXPECT_EQ(manager.foals.front()->horseID, 2);
}

// What an older version could leave when a run was cut short between the files of one action:
// a sold horse's id without its file, a bought horse's file without its id, and a stall counter
// that no longer matches the stable.
TEST_F(HorsesDataManagerTest, SceneStartMendsWhatTheSaveFilesAndKeysDisagreeOn) {
  Roster earlierVisit(folder.Path());
  earlierVisit.SortHorses();
  for (int i = 0; i < 4; ++i) {
    HorseData adult;
    adult.isAdult = true;
    earlierVisit.AddHorse(adult);
  }
  OwnedHorses index = earlierVisit.ownedHorses;
  // The four adults got the ids 1 to 4. The index now repeats 3 and lacks 4, the file of horse 2
  // is deleted below, and the counter is set to 5. Mending drops the second 3, drops 2 and lists 4
  // again, which leaves 1, 3 and 4 and a counter of 3.
  index.ownedHorseIds = {1, 2, 3, 3};
  index.ownedHorsesCount = 4;
  WriteSaveFile(OwnedHorsesFile(folder.Path()), index, OpenMode::Create);
  ASSERT_TRUE(engine::DeleteFile(HorseFile(folder.Path(), 2)));
  progress::Write(world.prefs(), progress::kStableSlotsConsumed, 5);
  engine::LogCapture log;
  HorsesDataManager& manager = AddManager("HorsesDataManager");

  world.Frame(0.02);

  for (const char* line :
       {"OwnedHorses.txt lists horse 3 twice; the second entry is dropped",
        "Horse2.txt does not exist; horse 2 is dropped from OwnedHorses.txt",
        "Horse4.txt says the horse is owned but OwnedHorses.txt does not list it; it is listed "
        "again",
        "stableSlotsConsumed is 5 but 3 horses stand in the stable; set to 3"})
    EXPECT_TRUE(log.Contains(line, engine::LogLevel::Error)) << line;
  EXPECT_EQ(manager.horsesInStable.size(), 3u);
  OwnedHorses stored;
  ASSERT_TRUE(ReadSaveFile(OwnedHorsesFile(folder.Path()), stored));
  EXPECT_EQ(stored.ownedHorseIds, (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(stored.ownedHorsesCount, 3);
  // A second Prefs opened on the same file shows that the mended counter reached the disk and not
  // just the world's copy in memory.
  EXPECT_EQ(progress::Read(engine::Prefs(world.prefs().file()), progress::kStableSlotsConsumed), 3);

  // The log is emptied first so that the mending messages above cannot count against the second
  // manager, which starts from the mended files.
  log.Clear();
  AddManager("NextScenesManager");
  world.Frame(0.02);
  EXPECT_FALSE(log.ContainsFragment("OwnedHorses.txt")) << "nothing is left to mend";
  EXPECT_FALSE(log.ContainsFragment("stableSlotsConsumed"));
}

TEST_F(HorsesDataManagerTest, SceneStartDrawsTheMarketAndTheStudsWithoutOwningThem) {
  progress::Write(world.prefs(), progress::kCurrenTier, 2);
  HorsesDataManager& manager = AddStableManager();

  world.Frame(0.02);

  ASSERT_EQ(manager.horsesInStore.size(), 3u);
  for (const auto& horse : manager.horsesInStore) {
    EXPECT_EQ(horse->horseClass, kClassD);
    EXPECT_TRUE(horse->isAdult);
    EXPECT_FALSE(horse->isMale) << "the first horse was not taken yet";
    EXPECT_GE(horse->price, 5000);
    EXPECT_LT(horse->price, 10000);
    EXPECT_EQ(horse->spotsActive.size(), 6u);
  }
  ASSERT_EQ(manager.studHorses.size(), 2u);
  for (const auto& stud : manager.studHorses) {
    EXPECT_TRUE(stud->isMale);
    const auto band = PriceBandOfClass(stud->horseClass);
    ASSERT_TRUE(band) << "a class from D up to the tier, B";
    EXPECT_LE(stud->horseClass, kClassB);
    // A stud costs a sixth of a price in its class band. The upper end is exclusive, so the
    // dearest price is upper - 1: a band from 5000 to 10000 would give stud prices from 833 to
    // 1666 in whole numbers.
    EXPECT_GE(stud->price, band->lower / 6);
    EXPECT_LE(stud->price, (band->upper - 1) / 6);
  }
  for (const HorseList* generated : {&manager.horsesInStore, &manager.studHorses}) {
    for (const auto& horse : *generated) {
      EXPECT_FALSE(horse->isOwned);
      EXPECT_EQ(horse->horseID, 0);
    }
  }
  // Drawing horses must not use up ids: the highest id is still 0, so the first horse really owned
  // gets 1.
  EXPECT_TRUE(manager.horses.empty());
  EXPECT_EQ(manager.ownedHorses.currentMaxID, 0);
}

TEST_F(HorsesDataManagerTest, RaceFieldIsSevenOpponentsOfTheTierWithTheBudgetOfTheRace) {
  progress::Write(world.prefs(), progress::kCurrenTier, 3);
  progress::Write(world.prefs(), progress::kCurrentRace, 2);
  HorsesDataManager& manager = AddStableManager();
  world.Frame(0.02);

  manager.GenerateRaceHorses();

  ASSERT_EQ(manager.raceHorses.size(), 7u);
  for (const auto& horse : manager.raceHorses) {
    EXPECT_EQ(horse->horseClass, kClassA);
    EXPECT_GE(Total(*horse), 76);
    EXPECT_LE(Total(*horse), 77);
    EXPECT_EQ(horse->price, 0);
    EXPECT_FALSE(horse->isMale);
    EXPECT_TRUE(horse->isAdult);
  }
}

TEST_F(HorsesDataManagerTest, BreedingAddsTheFoalWithTheNextIdAndItsOwnFile) {
  HorsesDataManager& manager = AddStableManager();
  world.Frame(0.02);
  progress::Write(world.prefs(), progress::kFirstHorse, 1);
  HorseData stallion;
  stallion.isAdult = stallion.isMale = true;
  HorseData mare;
  mare.isAdult = true;
  HorseData sold;
  sold.isAdult = true;
  manager.AddHorse(stallion);
  manager.AddHorse(mare);
  manager.AddHorse(sold);
  manager.SortHorses();
  // The last stable horse is the third one added, id 3. Its id is not given out again, so the foal
  // below gets 4 and not 3, although just two horses are left.
  manager.RemoveHorse(*manager.horsesInStable.back());
  const HorseData father = *manager.maleHorseCanBreed.front();
  const HorseData mother = *manager.femaleHorseCanBreed.front();

  manager.BreedHorses(father, mother);

  ASSERT_EQ(manager.foals.size(), 1u);
  const HorseData& foal = *manager.foals.front();
  EXPECT_EQ(foal.horseID, 4);
  EXPECT_TRUE(foal.isOwned);
  EXPECT_FALSE(foal.isAdult);
  EXPECT_EQ(foal.parentFemaleID, mother.horseID);
  EXPECT_EQ(foal.parentMaleID, 0);
  EXPECT_EQ(manager.ownedHorses.ownedHorseIds, (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(manager.ownedHorses.ownedHorsesCount, 3);
  ASSERT_TRUE(engine::FileExists(HorseFile(folder.Path(), 4)));
  HorseData stored;
  ASSERT_TRUE(ReadSaveFile(HorseFile(folder.Path(), 4), stored));
  EXPECT_EQ(stored, foal);

  manager.SortHorses();
  ASSERT_EQ(manager.foals.size(), 1u);
  EXPECT_EQ(*manager.foals.front(), stored);
}

TEST_F(HorsesDataManagerTest, InstanceIsTheCachedManagerWhileItLivesThenTheNextOne) {
  EXPECT_EQ(HorsesDataManager::Instance(), nullptr);
  HorsesDataManager& first = AddManager("First");
  HorsesDataManager& second = AddManager("Second");

  EXPECT_EQ(HorsesDataManager::Instance(), &first);

  // Cached while it exists, even once its object is hidden.
  first.gameObject().SetActive(false);
  EXPECT_EQ(HorsesDataManager::Instance(), &first);

  // No frame runs between the destruction and the lookup, so a destroyed manager must drop out of
  // the cache at once.
  world.Destroy(first.gameObject());
  EXPECT_EQ(HorsesDataManager::Instance(), &second);

  world.Destroy(second.gameObject());
  EXPECT_EQ(HorsesDataManager::Instance(), nullptr);
}

// Unlike a cached manager that is hidden later, one hidden before the first lookup is not found.
// The null result is not kept either, so a manager added afterwards is found.
TEST_F(HorsesDataManagerTest, InstanceSkipsAnInactiveManager) {
  HorsesDataManager& hidden = AddManager("Hidden");
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(HorsesDataManager::Instance(), nullptr);

  HorsesDataManager& shown = AddManager("Shown");
  EXPECT_EQ(HorsesDataManager::Instance(), &shown);
}

}  // namespace
}  // namespace furlong::roster
