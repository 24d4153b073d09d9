#include "game/roster/roster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/roster/record_text.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "game/roster/save_message.h"
#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace furlong::roster {
namespace {

using testing_support::HorseRecord;

using NameList = std::vector<std::string>;

NameList Names(const HorseList& list) {
  NameList names;
  for (const auto& horse : list) names.push_back(horse->horseName);
  return names;
}

class RosterTest : public ::testing::Test {
 protected:
  // Adds horses the way the market and breeding do, after the scene's start-up, then sorts.
  void Own(std::vector<HorseData> records) {
    roster.GenerateAllHorsesData();
    roster.SortHorses();
    for (auto& record : records) roster.AddHorse(record);
    roster.SortHorses();
  }
  OwnedHorses StoredIndex() const {
    OwnedHorses stored;
    EXPECT_TRUE(ReadSaveFile(OwnedHorsesFile(folder.Path()), stored));
    return stored;
  }

  testing_support::TempFolder folder;
  Roster roster{folder.Path()};
};

TEST_F(RosterTest, FirstStartCreatesBothFoldersAndTheIndexFromTheInitialRecord) {
  roster.ownedHorses.shopHorses = 4;

  roster.GenerateAllHorsesData();
  roster.SortHorses();

  EXPECT_TRUE(engine::DirectoryExists(OwnedHorsesFolder(folder.Path())));
  EXPECT_TRUE(engine::DirectoryExists(HorsesDataFolder(folder.Path())));
  OwnedHorses initial;
  initial.shopHorses = 4;
  EXPECT_EQ(engine::ReadFileBytes(OwnedHorsesFile(folder.Path())),
            EncodeSaveMessage(ToText(initial)));
  for (const HorseList* list :
       {&roster.horses, &roster.horsesInStable, &roster.maleHorseCanBreed,
        &roster.femaleHorseCanBreed, &roster.foalingMothers, &roster.foals, &roster.horsesInPasture,
        &roster.horsesInStore, &roster.studHorses, &roster.raceHorses}) {
    EXPECT_TRUE(list->empty());
  }
}

TEST_F(RosterTest, AddGivesTheNextIdAndCreatesItsFile) {
  roster.SortHorses();
  roster.ownedHorses.currentMaxID = 9;
  HorseData horse = HorseRecord("Tenth");
  engine::LogCapture log;

  roster.AddHorse(horse);

  EXPECT_EQ(horse.horseID, 10);
  EXPECT_TRUE(horse.isOwned);
  EXPECT_TRUE(log.Contains("ownedHorsesCount: 1"));
  EXPECT_TRUE(engine::FileExists(folder.Path() / "PlayerData/HorsesData/Horse10.txt"));
  HorseData stored;
  ASSERT_TRUE(ReadSaveFile(HorseFile(folder.Path(), 10), stored));
  EXPECT_EQ(stored, horse);
  const OwnedHorses index = StoredIndex();
  EXPECT_EQ(index.ownedHorsesCount, 1);
  EXPECT_EQ(index.ownedHorseIds, std::vector<int32_t>{10});
  EXPECT_EQ(index.currentMaxID, 10);
}

TEST_F(RosterTest, SortPutsEveryOwnedHorseInItsLists) {
  Own({HorseRecord("Stallion", {.isMale = true}), HorseRecord("Mother", {.isNursing = true}),
       HorseRecord("Mare"), HorseRecord("Foal", {.isAdult = false}),
       HorseRecord("Resting", {.isInPasture = true}),
       HorseRecord("Colt", {.isMale = true, .isAdult = false}), HorseRecord("Sold")});
  // A record whose file says it is no longer owned stays out of every list.
  HorseData sold = *roster.horses.back();
  sold.isOwned = false;
  roster.UpdatedHorseData(sold);

  roster.SortHorses();

  EXPECT_EQ(roster.horses.size(), 7u);
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"Stallion", "Mother", "Mare"}));
  EXPECT_EQ(Names(roster.maleHorseCanBreed), NameList{"Stallion"});
  EXPECT_EQ(Names(roster.foalingMothers), NameList{"Mother"});
  EXPECT_EQ(Names(roster.femaleHorseCanBreed), NameList{"Mare"});
  EXPECT_EQ(Names(roster.foals), (NameList{"Foal", "Colt"}));
  EXPECT_EQ(Names(roster.horsesInPasture), NameList{"Resting"});
}

TEST_F(RosterTest, SortedListsShareTheRecordsOfTheLatestLoad) {
  Own({HorseRecord("Mare")});
  const auto before = roster.horsesInStable.front();

  roster.SortHorses();

  ASSERT_EQ(roster.horses.size(), 1u);
  EXPECT_EQ(roster.horsesInStable.front(), roster.horses.front());
  EXPECT_EQ(roster.femaleHorseCanBreed.front(), roster.horses.front());
  EXPECT_NE(roster.horses.front(), before);
}

TEST_F(RosterTest, SortEmptiesRaceHorsesButKeepsMarketAndStuds) {
  Own({HorseRecord("Mare")});
  const auto market = std::make_shared<HorseData>(HorseRecord("For sale"));
  const auto stud = std::make_shared<HorseData>(HorseRecord("Stud", {.isMale = true}));
  roster.horsesInStore = {market};
  roster.studHorses = {stud};
  roster.raceHorses = {std::make_shared<HorseData>(), std::make_shared<HorseData>()};

  roster.SortHorses();

  EXPECT_TRUE(roster.raceHorses.empty());
  EXPECT_EQ(roster.horsesInStore, HorseList{market});
  EXPECT_EQ(roster.studHorses, HorseList{stud});
}

TEST_F(RosterTest, ChangesSurviveASortOnlyWhenUpdated) {
  Own({HorseRecord("Quick"), HorseRecord("Slow")});
  roster.horsesInStable[0]->maxSpeed = 30;
  roster.horsesInStable[1]->maxSpeed = 40;
  roster.UpdatedHorseData(*roster.horsesInStable[1]);

  roster.SortHorses();

  EXPECT_EQ(roster.horsesInStable[0]->maxSpeed, 0.0f);
  EXPECT_EQ(roster.horsesInStable[1]->maxSpeed, 40.0f);
}

TEST_F(RosterTest, UpdateOfAHorseWithoutAFileCreatesNone) {
  roster.SortHorses();
  HorseData unsaved = HorseRecord("Unsaved");
  unsaved.horseID = 5;

  roster.UpdatedHorseData(unsaved);

  EXPECT_FALSE(std::filesystem::exists(HorseFile(folder.Path(), 5)));
}

TEST_F(RosterTest, IdsAreNeverReusedAfterASaleAndTheOrderIsKept) {
  Own({HorseRecord("First"), HorseRecord("Second"), HorseRecord("Third")});
  engine::LogCapture log;

  roster.RemoveHorse(*roster.horsesInStable[1]);

  EXPECT_TRUE(log.Contains("removed horse id at 1"));
  EXPECT_TRUE(log.Contains("updating Owned horses file"));
  EXPECT_FALSE(std::filesystem::exists(HorseFile(folder.Path(), 2)));
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Third"}));
  OwnedHorses index = StoredIndex();
  EXPECT_EQ(index.ownedHorsesCount, 2);
  EXPECT_EQ(index.ownedHorseIds, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(index.currentMaxID, 3);

  HorseData bought = HorseRecord("Fourth");
  roster.AddHorse(bought);
  roster.SortHorses();

  EXPECT_EQ(bought.horseID, 4);
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Third", "Fourth"}));
  index = StoredIndex();
  EXPECT_EQ(index.ownedHorseIds, (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(index.currentMaxID, 4);
}

TEST_F(RosterTest, RemovingAHorseThatIsNotOwnedChangesNothing) {
  Own({HorseRecord("Only")});
  HorseData stranger = HorseRecord("Stranger");
  stranger.horseID = 8;
  engine::LogCapture log;

  roster.RemoveHorse(stranger);

  EXPECT_TRUE(log.Contains("Cannot remove horse 8: it is not owned", engine::LogLevel::Error));
  EXPECT_EQ(roster.ownedHorses.ownedHorseIds, std::vector<int32_t>{1});
  EXPECT_EQ(roster.ownedHorses.ownedHorsesCount, 1);
}

TEST_F(RosterTest, AMissingHorseFileIsLoggedAndTheOthersLoad) {
  Own({HorseRecord("First"), HorseRecord("Gone"), HorseRecord("Third")});
  ASSERT_TRUE(engine::DeleteFile(HorseFile(folder.Path(), 2)));
  engine::LogCapture log;

  roster.SortHorses();

  EXPECT_TRUE(log.Contains("Horse2.txt file does not exist", engine::LogLevel::Error));
  ASSERT_EQ(roster.horses.size(), 3u);
  EXPECT_EQ(*roster.horses[1], HorseData{});
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Third"}));
  EXPECT_EQ(roster.ownedHorses.ownedHorseIds, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(roster.ownedHorses.ownedHorsesCount, 3);
}

TEST_F(RosterTest, AnUnreadableHorseFileIsLeftOutLikeAMissingOne) {
  Own({HorseRecord("First"), HorseRecord("Broken")});
  const auto broken = HorseFile(folder.Path(), 2);
  ASSERT_TRUE(engine::WriteFileAtomic(broken, EncodeSaveMessage("{\"horseName\":")));
  engine::LogCapture log;

  roster.SortHorses();

  EXPECT_TRUE(log.Contains(broken.string() + " cannot be read: its text is not valid JSON",
                           engine::LogLevel::Error));
  EXPECT_EQ(Names(roster.horsesInStable), NameList{"First"});
}

TEST_F(RosterTest, AnUnreadableIndexIsKeptAsideAndStartedAfresh) {
  const auto index = OwnedHorsesFile(folder.Path());
  ASSERT_TRUE(engine::CreateDirectories(index.parent_path()));
  ASSERT_TRUE(engine::WriteFileAtomic(index, "not a save file"));
  engine::LogCapture log;

  roster.SortHorses();

  EXPECT_TRUE(log.Contains(index.string() + " cannot be read: it has no serialization header",
                           engine::LogLevel::Error));
  auto aside = index;
  aside += ".unreadable";
  EXPECT_EQ(engine::ReadFileBytes(aside), "not a save file");
  EXPECT_EQ(StoredIndex(), OwnedHorses{});
  EXPECT_TRUE(roster.horses.empty());
}

TEST_F(RosterTest, ACountThatDisagreesWithTheIdsUsesTheIds) {
  Own({HorseRecord("First"), HorseRecord("Second")});
  const std::vector<int32_t> wrongCounts = {5, 0, -1};
  for (const int32_t count : wrongCounts) {
    SCOPED_TRACE(count);
    OwnedHorses index = StoredIndex();
    index.ownedHorsesCount = count;
    WriteSaveFile(OwnedHorsesFile(folder.Path()), index, OpenMode::Create);
    engine::LogCapture log;

    roster.SortHorses();

    EXPECT_TRUE(log.Contains("OwnedHorses.txt: ownedHorsesCount " + std::to_string(count) +
                                 " disagrees with 2 ownedHorseIds; using the ids",
                             engine::LogLevel::Error));
    EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Second"}));
    EXPECT_EQ(StoredIndex().ownedHorsesCount, 2);
  }
}

TEST_F(RosterTest, AHighestIdBelowAnOwnedIdIsRaisedSoNoIdIsTakenTwice) {
  Own({HorseRecord("First"), HorseRecord("Second")});
  OwnedHorses index = StoredIndex();
  index.currentMaxID = 1;
  WriteSaveFile(OwnedHorsesFile(folder.Path()), index, OpenMode::Create);
  engine::LogCapture log;
  roster.SortHorses();
  HorseData bought = HorseRecord("Third");

  roster.AddHorse(bought);
  roster.SortHorses();

  EXPECT_TRUE(log.Contains("OwnedHorses.txt: currentMaxID 1 is below owned id 2; raised to it",
                           engine::LogLevel::Error));
  EXPECT_EQ(bought.horseID, 3);
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Second", "Third"}));
}

}  // namespace
}  // namespace furlong::roster
