/*
 * Checks that file writes and deletions made inside a SaveJournal scope reach the disk together or
 * not at all. The engine's free file functions are never given the journal, yet they follow it
 * while it exists: between Begin and the outermost End they hold changes back, and reads through
 * them see the pending state. Construction doubles as recovery, finishing or discarding a journal
 * left in the folder, so a test plays a restart by placing files and constructing another
 * SaveJournal.
 */
#include "engine/save_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/detail/journal_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::SaveJournal;
using engine::detail::JournalEntry;

// Gives each test its own folder and two raw helpers, Disk and Put, that go round the engine's
// file functions. Through them a test sees and sets what is really on disk, whatever a journal is
// holding back.
class SaveJournalTest : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return folder.Path() / name; }
  fs::path JournalFile() const { return File(std::string(SaveJournal::kFileName)); }
  // A missing file reads as an empty string, so absence has to be checked with fs::exists instead.
  std::string Disk(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Put(const std::string& name, const std::string& bytes) const {
    fs::create_directories(File(name).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are written
    // before a journal is constructed over them.
    std::ofstream(File(name), std::ios::binary) << bytes;
  }

  testing_support::TempFolder folder;
};

TEST_F(SaveJournalTest, OutsideAScopeEachWriteLandsAtOnce) {
  SaveJournal journal(folder.Path());
  ASSERT_TRUE(engine::WriteFileAtomic(File("a.txt"), "one"));
  EXPECT_EQ(Disk("a.txt"), "one");
  ASSERT_TRUE(engine::DeleteFile(File("a.txt")));
  EXPECT_FALSE(fs::exists(File("a.txt")));
}

TEST_F(SaveJournalTest, AScopeWaitsAndItsReadsSeeItsOwnWrites) {
  Put("kept.txt", "old");
  Put("gone.txt", "old");
  SaveJournal journal(folder.Path());
  journal.Begin();
  ASSERT_TRUE(engine::WriteFileAtomic(File("kept.txt"), "new"));
  // Neither parent folder exists yet; the commit has to create both.
  ASSERT_TRUE(engine::WriteFileAtomic(File("PlayerData/HorsesData/Horse1.txt"), "horse"));
  ASSERT_TRUE(engine::DeleteFile(File("gone.txt")));

  // The raw view and the engine's view differ until End: the disk still has "old" and gone.txt,
  // while the engine's reads already give "new" and no gone.txt.
  EXPECT_EQ(Disk("kept.txt"), "old");
  EXPECT_TRUE(fs::exists(File("gone.txt")));
  EXPECT_EQ(engine::ReadFileBytes(File("kept.txt")), "new");
  EXPECT_TRUE(engine::FileExists(File("PlayerData/HorsesData/Horse1.txt")));
  EXPECT_FALSE(engine::FileExists(File("gone.txt")));
  EXPECT_EQ(engine::ReadFileBytes(File("gone.txt")), std::nullopt);

  ASSERT_TRUE(journal.End());
  EXPECT_EQ(Disk("kept.txt"), "new");
  EXPECT_EQ(Disk("PlayerData/HorsesData/Horse1.txt"), "horse");
  EXPECT_FALSE(fs::exists(File("gone.txt")));
  EXPECT_FALSE(fs::exists(JournalFile()));
}

TEST_F(SaveJournalTest, NestedScopesCommitOnceAtTheOutermostEnd) {
  SaveJournal journal(folder.Path());
  journal.Begin();
  journal.Begin();
  engine::WriteFileAtomic(File("a.txt"), "a");
  engine::WriteFileAtomic(File("b.txt"), "b");
  // The inner End reports success although nothing has been written; it just closes one of two
  // levels.
  ASSERT_TRUE(journal.End());
  EXPECT_FALSE(fs::exists(File("a.txt")));
  ASSERT_TRUE(journal.End());
  EXPECT_EQ(Disk("a.txt") + Disk("b.txt"), "ab");
}

TEST_F(SaveJournalTest, AFileOutsideTheFolderIsWrittenAtOnceEvenInAScope) {
  testing_support::TempFolder elsewhere;
  SaveJournal journal(folder.Path());
  journal.Begin();
  // The journal covers paths below its own folder, so this write neither waits for End nor shares
  // the fate of the scope.
  ASSERT_TRUE(engine::WriteFileAtomic(elsewhere.Path() / "x.txt", "x"));
  EXPECT_TRUE(fs::exists(elsewhere.Path() / "x.txt"));
  journal.End();
}

TEST_F(SaveJournalTest, ACompleteJournalFoundAtStartIsAppliedAgainAndRemoved) {
  Put("prefs.json", "old");
  Put("gone.txt", "old");
  // An entry without content stands for a deletion, and it counts towards the 3 files named in the
  // log line.
  const std::string journal = engine::detail::EncodeJournal(
      {{"prefs.json", "new"}, {"PlayerData/HorsesData/Horse2.txt", "horse"}, {"gone.txt", {}}});
  // Applying twice, as a start cut short during its own recovery would, changes nothing more.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    // Put back on each pass because recovery removes it. On the second pass gone.txt is already
    // missing, so deleting an absent file must not count as a failure.
    Put(std::string(SaveJournal::kFileName), journal);
    // Has to exist before the journal is constructed, because recovery runs and logs inside the
    // constructor.
    engine::LogCapture log;
    const SaveJournal recovered(folder.Path());
    EXPECT_TRUE(log.Contains("Finishing a save of 3 files that was cut short"));
    EXPECT_EQ(Disk("prefs.json"), "new");
    EXPECT_EQ(Disk("PlayerData/HorsesData/Horse2.txt"), "horse");
    EXPECT_FALSE(fs::exists(File("gone.txt")));
    EXPECT_FALSE(fs::exists(JournalFile()));
  }
}

TEST_F(SaveJournalTest, AnIncompleteOrForeignJournalIsDiscardedAndChangesNothing) {
  const std::string whole = engine::detail::EncodeJournal({{"prefs.json", "new"}, {"b.txt", "b"}});
  std::vector<std::string> bad;
  // Takes every cut from zero bytes to one byte short of the whole, so no point at which writing
  // could stop yields a journal that is accepted.
  for (size_t length = 0; length < whole.size(); ++length) bad.push_back(whole.substr(0, length));
  std::string flipped = whole;
  // One changed bit in the middle keeps the length right, so a check of the size alone would let
  // this one through.
  flipped[whole.size() / 2] ^= 0x20;
  bad.push_back(flipped);
  // Encoded correctly but with a path that leaves the folder. The harmless b.txt beside it must
  // not be written either: a journal is applied whole or not at all.
  bad.push_back(engine::detail::EncodeJournal({{"../outside.txt", "x"}, {"b.txt", "b"}}));
  for (const std::string& bytes : bad) {
    SCOPED_TRACE(bytes.size());
    Put("prefs.json", "old");
    Put(std::string(SaveJournal::kFileName), bytes);
    engine::LogCapture log;
    const SaveJournal recovered(folder.Path());
    EXPECT_TRUE(log.ContainsFragment("is incomplete or damaged"));
    EXPECT_EQ(Disk("prefs.json"), "old");
    EXPECT_FALSE(fs::exists(File("b.txt")));
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "outside.txt"));
    EXPECT_FALSE(fs::exists(JournalFile()));
  }
}

TEST_F(SaveJournalTest, ACommitWhoseJournalCannotBeWrittenLeavesEveryFileAndReportsIt) {
  Put("a.txt", "old");
  // A folder with the journal's name makes writing the journal fail. Constructing a SaveJournal
  // over it still has to work.
  fs::create_directories(JournalFile());
  SaveJournal journal(folder.Path());
  int failures = 0;
  journal.onFailure = [&] { ++failures; };
  journal.Begin();
  engine::WriteFileAtomic(File("a.txt"), "new");
  engine::WriteFileAtomic(File("b.txt"), "b");
  EXPECT_FALSE(journal.End());
  // The failure is reported once for the commit, not once for each of the two files.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Disk("a.txt"), "old");
  EXPECT_FALSE(fs::exists(File("b.txt")));
  EXPECT_EQ(engine::ReadFileBytes(File("a.txt")), "old") << "the failed scope is gone";
}

TEST_F(SaveJournalTest, AFileThatCannotBeAppliedWaitsInTheJournalAndReadsAsCommitted) {
  // A folder in the place of blocked.txt lets the journal be written but stops this one file from
  // being applied.
  fs::create_directories(File("blocked.txt"));
  {
    SaveJournal journal(folder.Path());
    journal.Begin();
    engine::WriteFileAtomic(File("a.txt"), "a");
    engine::WriteFileAtomic(File("blocked.txt"), "b");
    // Success means that the journal is on disk, not that the files are. a.txt is already in
    // place, while blocked.txt is still owed, so the journal stays and reads of that file are
    // answered with the committed "b".
    EXPECT_TRUE(journal.End()) << "committed: the journal holds it";
    EXPECT_TRUE(fs::exists(JournalFile()));
    EXPECT_EQ(Disk("a.txt"), "a");
    EXPECT_EQ(engine::ReadFileBytes(File("blocked.txt")), "b");
  }
  // With the obstacle gone, the next construction can apply what is left. The first journal was
  // destroyed at the brace above, so the two never overlap.
  fs::remove(File("blocked.txt"));
  const SaveJournal restarted(folder.Path());
  EXPECT_EQ(Disk("blocked.txt"), "b");
  EXPECT_FALSE(fs::exists(JournalFile()));
}

TEST_F(SaveJournalTest, AStartRemovesTheTemporaryFilesOfCutShortWritesOnly) {
  const std::string temporary(engine::kTemporarySuffix);
  Put("prefs.json" + temporary, "{");
  Put("PlayerData/HorsesData/Horse3.txt" + temporary, "half");
  Put("mine.tmp", "a person's file");
  // Three folders down, which the cleanup leaves alone; the Horse3 leftover two folders down is
  // removed. mine.tmp stays because its name doesn't end in the engine's own suffix.
  Put("a/b/c/deep" + temporary, "beyond the game's folders");
  engine::LogCapture log;
  const SaveJournal journal(folder.Path());
  EXPECT_FALSE(fs::exists(File("prefs.json" + temporary)));
  EXPECT_FALSE(fs::exists(File("PlayerData/HorsesData/Horse3.txt" + temporary)));
  EXPECT_TRUE(fs::exists(File("mine.tmp")));
  EXPECT_TRUE(fs::exists(File("a/b/c/deep" + temporary)));
  EXPECT_TRUE(log.ContainsFragment("left by a write that was cut short"));
}

TEST(JournalFile, EntriesSurviveEncodingAndDecoding) {
  // Picks contents that a careless format would lose: quotes and newlines, a zero byte (hence the
  // explicit length of 2), and a deletion next to an empty file, which must not decode to the same
  // thing.
  const std::vector<JournalEntry> entries{
      {"prefs.json", "{\n \"cash\": 5\n}\n"},
      {"PlayerData/HorsesData/Horse1.txt", std::string("\0\x01", 2)},
      {"PlayerData/HorsesData/Horse2.txt", std::nullopt},
      {"empty.txt", ""}};
  EXPECT_EQ(engine::detail::DecodeJournal(engine::detail::EncodeJournal(entries)), entries);
  EXPECT_EQ(engine::detail::DecodeJournal(engine::detail::EncodeJournal({})),
            std::vector<JournalEntry>{});
}

TEST(JournalFile, OnlyPlainRelativePathsStayInsideTheFolder) {
  // Two dots within a name, as in "a..b", are harmless; what counts is a whole path component. So
  // "a//b" and "a/" fail for an empty component, and "./a" and "a/." for a single dot.
  for (const char* inside : {"prefs.json", "PlayerData/HorsesData/Horse1.txt", "a..b"})
    EXPECT_TRUE(engine::detail::IsPathInsideFolder(inside)) << inside;
  for (const char* outside : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./a", "a/", "a/."})
    EXPECT_FALSE(engine::detail::IsPathInsideFolder(outside)) << outside;
}

}  // namespace
