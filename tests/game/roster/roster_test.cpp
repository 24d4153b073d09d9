/*
 * Runs Roster against a real temporary folder and checks three things together: the lists in
 * memory, the files on disk and the lines logged. Most tests go through Own, which does the
 * start-up, adds horses and sorts; they then change a list, a horse file or the index and sort
 * again. SortHorses is the step that reloads everything from disk, so a change that was not
 * written is gone after it. The later tests damage or remove files and check that horses, ids and
 * files come through. Ids in a fresh folder start at 1 and follow the order of adding, which the
 * expected file names and id lists depend on.
 */
#include "game/roster/roster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/save_journal.h"
#include "game/roster/horse_files.h"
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

// Keeps the order of the list, so one comparison checks both which horses are in it and how they
// are sorted.
NameList Names(const HorseList& list) {
  NameList names;
  for (const auto& horse : list) names.push_back(horse->horseName);
  return names;
}

// Gives each test an empty folder and a roster working in it. The folder must be declared before
// the roster: members are initialised in that order, the roster is built from the folder's path,
// and destruction in reverse removes the folder last.
class RosterTest : public ::testing::Test {
 protected:
  // Adds horses the way the market and breeding do, after the scene's start-up, then sorts.
  void Own(std::vector<HorseData> records) {
    // Start-up and a first sort come before the horses, so that the folders and the index exist
    // when AddHorse writes to them.
    roster.GenerateAllHorsesData();
    roster.SortHorses();
    // AddHorse fills in the id and the owned flag of the record it is given. The records are this
    // method's own copies, so the caller never sees those values and has to read them from the
    // roster's lists.
    for (auto& record : records) roster.AddHorse(record);
    // This sort reloads the files, so a test starts with records read from disk and not with the
    // ones passed in.
    roster.SortHorses();
  }
  // Reads the index file itself instead of roster.ownedHorses, so a change that reached only
  // memory shows up as a difference. It uses EXPECT because the ASSERT macros need a function that
  // returns void.
  OwnedHorses StoredIndex() const {
    OwnedHorses stored;
    EXPECT_TRUE(ReadSaveFile(OwnedHorsesFile(folder.Path()), stored));
    return stored;
  }

  testing_support::TempFolder folder;
  Roster roster{folder.Path()};
};

TEST_F(RosterTest, FirstStartCreatesBothFoldersAndTheIndexFromTheInitialRecord) {
  // Set before the start-up, so the file can be shown to come from the roster's own record and not
  // from a newly made one.
  roster.ownedHorses.shopHorses = 4;

  roster.GenerateAllHorsesData();
  roster.SortHorses();

  EXPECT_TRUE(engine::DirectoryExists(OwnedHorsesFolder(folder.Path())));
  EXPECT_TRUE(engine::DirectoryExists(HorsesDataFolder(folder.Path())));
  OwnedHorses initial;
  initial.shopHorses = 4;
  // Comparing whole files also proves that nothing precedes or follows the single message.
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
  // The next id comes from the highest id given so far, not from the number of horses: with 9 here
  // and no horse owned, the new one gets 10 while the count becomes 1.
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
  // The whole record is compared, so the id and the owned flag must have been set before the file
  // was written.
  EXPECT_EQ(stored, horse);
  const OwnedHorses index = StoredIndex();
  EXPECT_EQ(index.ownedHorsesCount, 1);
  EXPECT_EQ(index.ownedHorseIds, std::vector<int32_t>{10});
  EXPECT_EQ(index.currentMaxID, 10);
}

TEST_F(RosterTest, SortPutsEveryOwnedHorseInItsLists) {
  // The horses get ids 1 to 7, and the mix covers the overlaps between lists. Mother is in the
  // stable and among the foaling mothers but not among the mares that can breed, Colt is male yet
  // counts as a foal, and Resting is in the pasture and so not in the stable.
  Own({HorseRecord("Stallion", {.isMale = true}), HorseRecord("Mother", {.isNursing = true}),
       HorseRecord("Mare"), HorseRecord("Foal", {.isAdult = false}),
       HorseRecord("Resting", {.isInPasture = true}),
       HorseRecord("Colt", {.isMale = true, .isAdult = false}), HorseRecord("Sold")});
  // A record whose file says it is no longer owned stays out of every list.
  HorseData sold = *roster.horses.back();
  // Only a copy is changed and written to Horse7.txt, so the next sort can learn of the sale from
  // the file alone.
  sold.isOwned = false;
  roster.UpdatedHorseData(sold);

  roster.SortHorses();

  // The horses list keeps one record for each id in the index, the sold one included; it is the
  // sorted lists that leave it out.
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
  // Holding the shared pointer keeps the old record alive. Otherwise its address could be used
  // again for the new record and the last check could fail by chance.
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
  // Two blank records are enough to show that the race list is emptied, because a sort has no file
  // from which to fill it again.
  roster.raceHorses = {std::make_shared<HorseData>(), std::make_shared<HorseData>()};

  roster.SortHorses();

  EXPECT_TRUE(roster.raceHorses.empty());
  // The lists hold shared pointers, which compare by address, so this demands the very same
  // records and not equal copies.
  EXPECT_EQ(roster.horsesInStore, HorseList{market});
  EXPECT_EQ(roster.studHorses, HorseList{stud});
}

TEST_F(RosterTest, ChangesSurviveASortOnlyWhenUpdated) {
  Own({HorseRecord("Quick"), HorseRecord("Slow")});
  // Both speeds change in memory, but only the second horse is written. After the reload the first
  // is back at the stored 0 and the second has 40.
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
  // Id 5 is neither in the index nor on disk. An update may only overwrite an existing file;
  // creating one here would leave a horse file that the index does not know.
  unsaved.horseID = 5;

  roster.UpdatedHorseData(unsaved);

  EXPECT_FALSE(std::filesystem::exists(HorseFile(folder.Path(), 5)));
}

TEST_F(RosterTest, IdsAreNeverReusedAfterASaleAndTheOrderIsKept) {
  Own({HorseRecord("First"), HorseRecord("Second"), HorseRecord("Third")});
  engine::LogCapture log;

  // Position 1 holds the horse with id 2, so the log line gives the position in the id list while
  // the deleted file is Horse2.txt.
  roster.RemoveHorse(*roster.horsesInStable[1]);

  EXPECT_TRUE(log.Contains("removed horse id at 1"));
  EXPECT_TRUE(log.Contains("updating Owned horses file"));
  EXPECT_FALSE(std::filesystem::exists(HorseFile(folder.Path(), 2)));
  // The test has not sorted since the removal, so RemoveHorse itself must bring the lists up to
  // date.
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Third"}));
  OwnedHorses index = StoredIndex();
  EXPECT_EQ(index.ownedHorsesCount, 2);
  EXPECT_EQ(index.ownedHorseIds, (std::vector<int32_t>{1, 3}));
  // The highest id stays at 3 although two horses are left. Counting instead would give the next
  // horse 2 + 1 = 3 and write it over Third.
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
  // Only id 1 is owned, so 8 is found nowhere, and the removal must end before it touches the ids
  // or the count.
  stranger.horseID = 8;
  engine::LogCapture log;

  roster.RemoveHorse(stranger);

  EXPECT_TRUE(log.Contains("Cannot remove horse 8: it is not owned", engine::LogLevel::Error));
  EXPECT_EQ(roster.ownedHorses.ownedHorseIds, std::vector<int32_t>{1});
  EXPECT_EQ(roster.ownedHorses.ownedHorsesCount, 1);
}

TEST_F(RosterTest, AMissingHorseFileIsLoggedAndTheOthersLoad) {
  Own({HorseRecord("First"), HorseRecord("Gone"), HorseRecord("Third")});
  // The file goes but its id stays in the index, which is how a file lost outside the game looks
  // to the next sort.
  ASSERT_TRUE(engine::DeleteFile(HorseFile(folder.Path(), 2)));
  engine::LogCapture log;

  roster.SortHorses();

  EXPECT_TRUE(log.Contains("Horse2.txt file does not exist", engine::LogLevel::Error));
  ASSERT_EQ(roster.horses.size(), 3u);
  // A default record takes the place of the lost one, so positions in horses still match those in
  // ownedHorseIds: position 1 stands for id 2 and Third stays at position 2.
  EXPECT_EQ(*roster.horses[1], HorseData{});
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Third"}));
  // The id is kept in the index and still counted, so one lost file does not change what the index
  // says is owned.
  EXPECT_EQ(roster.ownedHorses.ownedHorseIds, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(roster.ownedHorses.ownedHorsesCount, 3);
}

TEST_F(RosterTest, AnUnreadableHorseFileIsLeftOutLikeAMissingOne) {
  Own({HorseRecord("First"), HorseRecord("Broken")});
  const auto broken = HorseFile(folder.Path(), 2);
  // The message around the text is complete and only the JSON stops early, so the failure comes
  // from parsing the text and not from decoding the message.
  ASSERT_TRUE(engine::WriteFileAtomic(broken, EncodeSaveMessage("{\"horseName\":")));
  engine::LogCapture log;

  roster.SortHorses();

  EXPECT_TRUE(log.Contains(broken.string() + " cannot be read: its text is not valid JSON",
                           engine::LogLevel::Error));
  EXPECT_EQ(Names(roster.horsesInStable), NameList{"First"});
}

TEST_F(RosterTest, AnUnreadableIndexIsKeptAsideAndStartedAfresh) {
  const auto index = OwnedHorsesFile(folder.Path());
  // No start-up has run in this test, so the folder has to be made by hand before the bad index
  // can be written.
  ASSERT_TRUE(engine::CreateDirectories(index.parent_path()));
  ASSERT_TRUE(engine::WriteFileAtomic(index, "not a save file"));
  engine::LogCapture log;

  roster.SortHorses();

  EXPECT_TRUE(log.Contains(index.string() + " cannot be read: it has no serialization header",
                           engine::LogLevel::Error));
  auto aside = index;
  // Appending with += adds to the file name, giving OwnedHorses.txt.unreadable; the / operator
  // would make a path below the index instead.
  aside += ".unreadable";
  EXPECT_EQ(engine::ReadFileBytes(aside), "not a save file");
  // There are no horse files here to rebuild from, so the fresh index equals a default record.
  EXPECT_EQ(StoredIndex(), OwnedHorses{});
  EXPECT_TRUE(roster.horses.empty());
}

TEST_F(RosterTest, ACountThatDisagreesWithTheIdsUsesTheIds) {
  Own({HorseRecord("First"), HorseRecord("Second")});
  // One count is too high, one is zero and one is negative, all against two ids. Trusting 5 would
  // read past the ids, while 0 or -1 would lose both horses.
  const std::vector<int32_t> wrongCounts = {5, 0, -1};
  for (const int32_t count : wrongCounts) {
    SCOPED_TRACE(count);
    // Each round starts from the index the previous sort corrected, so only the count is wrong
    // when it is written back.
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
  // With the ids 1 and 2 owned, a highest id of 1 would hand out 2 again and replace Second. The
  // sort raises it to 2, so the purchase gets 3.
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

// What a broken or lost index did before: the next purchase's create-mode write replaced the
// first horse. Now the index comes back from the horse files that say they are owned.
TEST_F(RosterTest, AnUnreadableOrLostIndexIsRebuiltFromTheOwnedHorseFiles) {
  // Builds the list [1,2,...,10001], a single id over the limit of 10000. The last number is
  // followed by the closing bracket instead of a comma.
  std::string manyIds = "[";
  for (int i = 1; i <= 10001; ++i) manyIds += std::to_string(i) + (i < 10001 ? "," : "]");
  struct Case {
    const char* name;
    std::string bytes;  // empty: no index at all
    // Null when no read failure is expected: a deleted index has no bytes to complain about, so
    // only the rebuild is logged.
    const char* why;
  };
  // Each index is bad at a different depth: a member of the wrong type, a message that ends early,
  // a list that is too long, and no file. The 40 bytes of the second case are 22 before the
  // length, one length byte and 17 of the 48 characters of text.
  const Case cases[] = {
      {"wrong-typed member",
       EncodeSaveMessage(R"({"ownedHorsesCount":2,"ownedHorseIds":[1,2],)"
                         R"("currentMaxID":2,"shopHorses":1.5})"),
       "member shopHorses is not a 32-bit integer"},
      {"cut off",
       EncodeSaveMessage(R"({"ownedHorsesCount":2,"ownedHorseIds":[1,2],"cur)").substr(0, 40),
       "it is cut off"},
      {"millions of ids",
       EncodeSaveMessage(R"({"ownedHorsesCount":2,"ownedHorseIds":)" + manyIds + "}"),
       "member ownedHorseIds is not a list of at most 10000 ids"},
      {"deleted", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own folder, so an index rebuilt in one round cannot help the next.
    testing_support::TempFolder caseFolder;
    Roster first(caseFolder.Path());
    first.SortHorses();
    HorseData champion = HorseRecord("Old Champion");
    // A level that a new horse would not have, so the last check can tell this record from one
    // written over it.
    champion.level = 7;
    HorseData sold = HorseRecord("Sold Long Ago");
    HorseData second = HorseRecord("Second");
    first.AddHorse(champion);
    first.AddHorse(sold);
    first.AddHorse(second);
    first.SortHorses();
    // Removes id 2, which leaves Horse1.txt and Horse3.txt. The gap shows whether a rebuild takes
    // the real ids or simply numbers the files.
    first.RemoveHorse(*first.horsesInStable[1]);
    const auto caseIndex = OwnedHorsesFile(caseFolder.Path());
    std::filesystem::remove(caseIndex);
    if (!c.bytes.empty()) {
      ASSERT_TRUE(engine::WriteFileAtomic(caseIndex, c.bytes));
    }
    engine::LogCapture log;

    // A second roster on the same folder shares no memory with the first, so whatever it knows has
    // been read from the files.
    Roster restarted(caseFolder.Path());
    restarted.SortHorses();

    if (c.why) {
      EXPECT_TRUE(
          log.Contains(caseIndex.string() + " cannot be read: " + c.why, engine::LogLevel::Error));
    }
    EXPECT_TRUE(
        log.Contains("OwnedHorses.txt is rebuilt from the 2 horse files that say they are owned",
                     engine::LogLevel::Error));
    EXPECT_EQ(Names(restarted.horsesInStable), (NameList{"Old Champion", "Second"}));
    EXPECT_EQ(restarted.ownedHorses.ownedHorseIds, (std::vector<int32_t>{1, 3}));
    HorseData bought = HorseRecord("Newcomer");
    ASSERT_TRUE(restarted.AddHorse(bought));
    // The highest id must be rebuilt as 3, the largest one found. Taking it from the count of 2
    // would give the newcomer id 3 and overwrite Second.
    EXPECT_EQ(bought.horseID, 4);
    HorseData first1;
    ASSERT_TRUE(ReadSaveFile(HorseFile(caseFolder.Path(), 1), first1));
    EXPECT_EQ(first1.horseName, "Old Champion");
    EXPECT_EQ(first1.level, 7);
  }
}

TEST_F(RosterTest, IndexesKeptAsideNeverReplaceOneAnother) {
  const auto index = OwnedHorsesFile(folder.Path());
  ASSERT_TRUE(engine::CreateDirectories(index.parent_path()));
  for (const char* damaged : {"first damage", "second damage"}) {
    // The sort in the first round leaves a fresh index under the normal name, so this write in the
    // second round damages a new file while the earlier one is still kept aside.
    ASSERT_TRUE(engine::WriteFileAtomic(index, damaged));
    roster.SortHorses();
  }
  EXPECT_EQ(engine::ReadFileBytes(index.string() + ".unreadable"), "first damage");
  // The plain name is already taken, so a number is added and the first damaged index stays as it
  // was.
  EXPECT_EQ(engine::ReadFileBytes(index.string() + ".unreadable.1"), "second damage");
}

TEST_F(RosterTest, ANewIdGoesAboveEveryHorseFileInTheFolderAndNeverReplacesOne) {
  Own({HorseRecord("First")});
  // The index knows only id 1, so the next id would be 2 by its count. The file for id 7 pushes it
  // to 8, although its content is unreadable: the file name alone is enough.
  const auto stray = HorseFile(folder.Path(), 7);
  ASSERT_TRUE(engine::WriteFileAtomic(stray, "a horse file the index forgot"));
  engine::LogCapture log;
  HorseData bought = HorseRecord("Second");

  ASSERT_TRUE(roster.AddHorse(bought));

  EXPECT_EQ(bought.horseID, 8);
  EXPECT_EQ(roster.ownedHorses.currentMaxID, 8);
  EXPECT_EQ(engine::ReadFileBytes(stray), "a horse file the index forgot");
  EXPECT_TRUE(
      log.Contains("Horse files up to id 7 are in the folder, above currentMaxID 1; the "
                   "new horse gets id 8",
                   engine::LogLevel::Error));
}

TEST_F(RosterTest, AtTheTopOfThe32BitRangeANewHorseIsRefusedInsteadOfWrapping) {
  Own({HorseRecord("First")});
  // One more than 2147483647 does not fit in an int32_t, and signed overflow is undefined
  // behaviour, so the id must be checked before it is raised.
  roster.ownedHorses.currentMaxID = std::numeric_limits<int32_t>::max();
  // Writes the changed id to disk, so the index read next already holds the top value and can be
  // compared after the refusal.
  roster.UpdateOwnedHorsesFile();
  const OwnedHorses before = StoredIndex();
  engine::LogCapture log;
  HorseData refused = HorseRecord("One Too Many");

  EXPECT_FALSE(roster.AddHorse(refused));

  EXPECT_TRUE(
      log.Contains("No new horse can join the roster: every horse id up to 2147483647 "
                   "has been given out",
                   engine::LogLevel::Error));
  // A refusal leaves the caller's record unowned and without an id, the index as it was and no new
  // horse file.
  EXPECT_FALSE(refused.isOwned);
  EXPECT_EQ(refused.horseID, 0);
  EXPECT_EQ(StoredIndex(), before);
  EXPECT_EQ(HorseFileIds(folder.Path()), std::vector<int32_t>{1});
}

TEST_F(RosterTest, StoredSkillsAndPricesOutsideTheirRangeAreBroughtIntoIt) {
  // Covers both ends of the range and a value inside it: 3e7 comes down to the maximum of 50, -4
  // and the price of -5 come up to 0, and 12 must stay 12.
  HorseData horse = HorseRecord("Tampered");
  horse.maxSpeed = 3e7f;
  horse.jumpForce = -4;
  horse.acceleration = 12;
  horse.price = -5;
  Own({horse});
  engine::LogCapture log;
  // The log is captured only after Own has sorted once. The second roster still reports the raw
  // numbers, so the first sort corrected the records it loaded and left the file alone.
  Roster restarted(folder.Path());

  restarted.SortHorses();

  const HorseData& loaded = *restarted.horsesInStable.at(0);
  EXPECT_EQ(loaded.maxSpeed, kSkillMax);
  EXPECT_EQ(loaded.jumpForce, 0);
  EXPECT_EQ(loaded.acceleration, 12);
  EXPECT_EQ(loaded.price, 0);
  for (const char* line : {"Horse1.txt: maxSpeed 30000000 is out of range; read as 50",
                           "Horse1.txt: jumpForce -4 is out of range; read as 0",
                           "Horse1.txt: price -5 is out of range; read as 0"})
    EXPECT_TRUE(log.Contains(line, engine::LogLevel::Error)) << line;
}

TEST_F(RosterTest, AFolderInPlaceOfTheIndexIsLeftAloneAndTheHorsesStillLoad) {
  Own({HorseRecord("First"), HorseRecord("Second")});
  const auto index = OwnedHorsesFile(folder.Path());
  std::filesystem::remove(index);
  // The folder has a child, so the last check would notice if it were deleted, moved aside or
  // replaced by a new index.
  std::filesystem::create_directories(index / "kept");
  engine::LogCapture log;

  Roster restarted(folder.Path());
  restarted.SortHorses();

  EXPECT_TRUE(log.ContainsFragment(index.string() + " is a folder, not a file"));
  // There is no index to read, so both horses can only have been found through their own files.
  EXPECT_EQ(Names(restarted.horsesInStable), (NameList{"First", "Second"}));
  EXPECT_TRUE(engine::DirectoryExists(index / "kept"));
}

// A folder where the journal goes makes the commit of the purchase's two files fail.
TEST_F(RosterTest, AfterASaveThatFailedTheRosterHasWhatTheDiskHolds) {
  Own({HorseRecord("First")});
  std::filesystem::create_directories(folder.Path() / engine::SaveJournal::kFileName);
  engine::SaveJournal journal(folder.Path());
  HorseData bought = HorseRecord("Never Saved");

  // The purchase writes a horse file and the index. Between Begin and End they belong to one
  // commit, so either both reach the disk or neither does.
  journal.Begin();
  ASSERT_TRUE(roster.AddHorse(bought));
  roster.SortHorses();
  // A sort inside the open commit already sees the pending horse, and AddHorse returned true, so
  // neither is proof that the purchase is saved. Only the result of End is.
  EXPECT_EQ(Names(roster.horsesInStable), (NameList{"First", "Never Saved"}));
  EXPECT_FALSE(journal.End());
  // This reload after the failed commit drops the horse from memory; without it the roster could
  // go on showing something the disk does not have.
  roster.SortHorses();

  EXPECT_EQ(Names(roster.horsesInStable), NameList{"First"});
  EXPECT_EQ(roster.ownedHorses.ownedHorseIds, std::vector<int32_t>{1});
  EXPECT_FALSE(std::filesystem::exists(HorseFile(folder.Path(), 2)));
}

}  // namespace
}  // namespace furlong::roster
