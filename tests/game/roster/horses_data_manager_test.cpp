#include "game/roster/horses_data_manager.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace furlong::roster {
namespace {

class HorsesDataManagerTest : public ::testing::Test {
 protected:
  HorsesDataManager& AddManager(const char* name) {
    return world.CreateObject(name).AddComponent<HorsesDataManager>(world.dataFolder());
  }

  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
};

TEST_F(HorsesDataManagerTest, SceneStartLoadsAndSortsTheOwnedHorses) {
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
  ASSERT_EQ(manager.maleHorseCanBreed.size(), 1u);
  EXPECT_EQ(manager.maleHorseCanBreed.front()->horseID, 1);
  ASSERT_EQ(manager.foals.size(), 1u);
  EXPECT_EQ(manager.foals.front()->horseID, 2);
}

TEST_F(HorsesDataManagerTest, InstanceIsTheCachedManagerWhileItLivesThenTheNextOne) {
  EXPECT_EQ(HorsesDataManager::Instance(), nullptr);
  HorsesDataManager& first = AddManager("First");
  HorsesDataManager& second = AddManager("Second");

  EXPECT_EQ(HorsesDataManager::Instance(), &first);

  // Cached while it exists, even once its object is hidden.
  first.gameObject().SetActive(false);
  EXPECT_EQ(HorsesDataManager::Instance(), &first);

  world.Destroy(first.gameObject());
  EXPECT_EQ(HorsesDataManager::Instance(), &second);

  world.Destroy(second.gameObject());
  EXPECT_EQ(HorsesDataManager::Instance(), nullptr);
}

TEST_F(HorsesDataManagerTest, InstanceSkipsAnInactiveManager) {
  HorsesDataManager& hidden = AddManager("Hidden");
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(HorsesDataManager::Instance(), nullptr);

  HorsesDataManager& shown = AddManager("Shown");
  EXPECT_EQ(HorsesDataManager::Instance(), &shown);
}

}  // namespace
}  // namespace furlong::roster
