/*
 * Checks the preference store and the file helpers beneath it against real files in temporary
 * folders. Persistence is tested by opening a second store on the same path, so its answers can
 * only come from disk. The tests cover held writes, damaged or mistyped content, and atomic
 * replacement, and the last one checks the order in which the data folder is chosen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Prefs;

// The file's parent folder does not exist at first, so a store's first write has to create it, and
// tests that plant a file by hand create it themselves. The folder member must stay declared
// before the path, whose initializer reads it.
class PrefsTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  std::filesystem::path file = folder.Path() / "nested" / "prefs.json";
};

// The inner scope closes the first store before the second one opens. Keys are case sensitive, so
// "Cash" is not found.
TEST_F(PrefsTest, ValueWrittenSurvivesARestart) {
  {
    Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt("cash"), 0);
    EXPECT_EQ(prefs.GetInt("pos", 10), 10);
    prefs.SetInt("cash", 10000);
    prefs.SetInt("negative", -5);
  }
  Prefs restarted(file);
  EXPECT_EQ(restarted.GetInt("cash"), 10000);
  EXPECT_EQ(restarted.GetInt("negative"), -5);
  EXPECT_TRUE(restarted.HasKey("cash"));
  EXPECT_FALSE(restarted.HasKey("Cash"));
}

TEST_F(PrefsTest, DeletedKeyReadsItsDefaultAfterARestart) {
  {
    Prefs prefs(file);
    prefs.SetInt("mute", 1);
    prefs.DeleteKey("mute");
  }
  EXPECT_EQ(Prefs(file).GetInt("mute", 7), 7);
}

// Holds nest: two Hold calls need two Release calls before anything is written. The value of
// "before" is saved at once because no hold is active yet, so a fresh store still reads 1 after
// the first release. The second release writes the final state, with cash at 20 and "before" gone.
TEST_F(PrefsTest, HeldChangesGoOutInOneWriteWhenTheLastHoldIsReleased) {
  Prefs prefs(file);
  prefs.SetInt("before", 1);
  prefs.Hold();
  prefs.Hold();
  prefs.SetInt("cash", 10);
  prefs.SetInt("cash", 20);
  prefs.DeleteKey("before");
  prefs.Release();
  EXPECT_EQ(Prefs(file).GetInt("before"), 1) << "still held";
  prefs.Release();
  const Prefs reopened(file);
  EXPECT_EQ(reopened.GetInt("cash"), 20);
  EXPECT_FALSE(reopened.HasKey("before"));
}

// Closing the store writes what is pending even though its Hold is never matched by a Release.
TEST_F(PrefsTest, ChangesStillHeldAreWrittenWhenTheStoreCloses) {
  {
    Prefs prefs(file);
    prefs.Hold();
    prefs.SetInt("cash", 7);
  }
  EXPECT_EQ(Prefs(file).GetInt("cash"), 7);
}

TEST_F(PrefsTest, UnreadableStoreGivesDefaultsOneErrorAndIsKeptAside) {
  std::filesystem::create_directories(file.parent_path());
  // The closing brace is missing, so the text does not parse and no value from it is used, not
  // even cash.
  std::ofstream(file) << "{\"cash\": 5";
  engine::LogCapture capture;
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("cash"), 0);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable"));
  // A later write creates a new preferences file and must leave the copy kept aside byte for byte
  // as it was.
  prefs.SetInt("cash", 1);
  EXPECT_EQ(*engine::ReadFileBytes(file.string() + ".unreadable"), "{\"cash\": 5");
}

// One bad value costs only its own key: cash still reads 12000 beside it, while "bad" counts as
// absent and takes the caller's default. The range cases sit just past the limits, 2147483648
// being one above the largest 32-bit integer and -2147483649 one below the smallest. 4294967296 is
// 2 to the power 32, which plain truncation would turn into a believable 0.
TEST_F(PrefsTest, EachKeyOutsideThe32BitRangeOrNotAnIntegerReadsAsItsDefaultAlone) {
  struct Case {
    const char* value;
    const char* logged;
  };
  const Case cases[] = {{"4294967296", "outside the 32-bit range"},
                        {"2147483648", "outside the 32-bit range"},
                        {"-2147483649", "outside the 32-bit range"},
                        {"1e999", nullptr},
                        {"1.5", "not an integer"},
                        {"\"7\"", "not an integer"},
                        {"true", "not an integer"},
                        {"[1]", "not an integer"},
                        {"null", "not an integer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::filesystem::create_directories(file.parent_path());
    const std::string text = std::string("{\"cash\": 12000, \"bad\": ") + c.value + "}";
    std::ofstream(file) << text;
    // Made anew for each case and before the store opens, since the error is logged while the
    // store loads and exactly one line is expected.
    engine::LogCapture capture;
    Prefs prefs(file);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    if (!c.logged) {
      // A number too large for any type makes the text itself unreadable.
      EXPECT_EQ(prefs.GetInt("cash"), 0);
      EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable"));
      std::filesystem::remove(file.string() + ".unreadable");
      continue;
    }
    EXPECT_NE(
        capture.Lines()[0].text.find("\"bad\" holds " + std::string(c.value) + ", " + c.logged),
        std::string::npos)
        << capture.Lines()[0].text;
    EXPECT_EQ(prefs.GetInt("cash"), 12000);
    EXPECT_EQ(prefs.GetInt("bad", -7), -7);
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_EQ(*engine::ReadFileBytes(file), text) << "the file is left as it was until a write";
  }
}

// The folder is neither renamed nor emptied, unlike a damaged file, which is moved aside.
TEST_F(PrefsTest, AFolderWhereTheFileShouldBeGivesDefaultsAndIsLeftAlone) {
  std::filesystem::create_directories(file / "kept");
  std::ofstream(file / "kept" / "note.txt") << "mine";
  engine::LogCapture capture;
  Prefs prefs(file);
  EXPECT_TRUE(capture.ContainsFragment(file.string() + " is a folder, not a file"));
  EXPECT_EQ(prefs.GetInt("cash", 3), 3);

  // The write fails because a folder holds the path, and the store then drops the new value, so
  // memory never shows something a restart would lose.
  prefs.SetInt("cash", 50);
  EXPECT_EQ(prefs.GetInt("cash", 3), 3) << "a value that could not be saved is not kept";
  EXPECT_EQ(*engine::ReadFileBytes(file / "kept" / "note.txt"), "mine");
}

// Each pass plants a damaged file and opens a store that moves it aside. The first copy takes the
// plain suffix, and later ones add .1 and .2 as the earlier names are taken.
TEST_F(PrefsTest, KeptAsideCopiesNeverReplaceEarlierOnes) {
  std::filesystem::create_directories(file.parent_path());
  for (const char* damaged : {"{1", "{2", "{3"}) {
    std::ofstream(file) << damaged;
    Prefs prefs(file);
  }
  EXPECT_EQ(*engine::ReadFileBytes(file.string() + ".unreadable"), "{1");
  EXPECT_EQ(*engine::ReadFileBytes(file.string() + ".unreadable.1"), "{2");
  EXPECT_EQ(*engine::ReadFileBytes(file.string() + ".unreadable.2"), "{3");
}

TEST(AtomicWrite, WriteInterruptedBeforeItsRenameLeavesTheOldValueReadable) {
  testing_support::TempFolder folder;
  const auto file = folder.Path() / "prefs.json";
  {
    Prefs prefs(file);
    prefs.SetInt("cash", 300);
  }
  // What a crash between writing the temporary file and renaming it leaves behind.
  std::ofstream(file.string() + std::string(engine::kTemporarySuffix)) << "{\"cash\": 99";
  // The leftover temporary file is not read as data, so cash is still 300, and it must not block
  // the next save either.
  Prefs afterCrash(file);
  EXPECT_EQ(afterCrash.GetInt("cash"), 300);
  afterCrash.SetInt("cash", 301);
  EXPECT_EQ(Prefs(file).GetInt("cash"), 301);
}

TEST(AtomicWrite, EqualBytesAreNotRewritten) {
  testing_support::TempFolder folder;
  const auto file = folder.Path() / "a.bin";
  ASSERT_TRUE(engine::WriteFileAtomic(file, "abc"));
  const auto firstWrite = std::filesystem::last_write_time(file);
  // Moves the timestamp back an hour so that a rewrite would show even where file times are
  // coarse. Writing "abc" again has to leave that older time in place.
  std::filesystem::last_write_time(file, firstWrite - std::chrono::hours(1));
  ASSERT_TRUE(engine::WriteFileAtomic(file, "abc"));
  EXPECT_EQ(std::filesystem::last_write_time(file), firstWrite - std::chrono::hours(1));
  ASSERT_TRUE(engine::WriteFileAtomic(file, "abcd"));
  EXPECT_EQ(*engine::ReadFileBytes(file), "abcd");
}

TEST(AtomicWrite, UnwritableFolderFailsWithAnErrorLine) {
  engine::LogCapture capture;
  // The proc file system does not let folders be created in it, so this fails even when the tests
  // run as root.
  EXPECT_FALSE(engine::WriteFileAtomic("/proc/furlong-cannot-exist/x", "abc"));
  EXPECT_EQ(capture.Lines().size(), 1u);
}

// The limit is inclusive: five bytes are read with a limit of 5 and refused with a limit of 4,
// rather than cut short.
TEST(ReadFile, AFolderOrAFileAboveTheLimitReadsAsNothing) {
  testing_support::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "dir");
  EXPECT_EQ(engine::ReadFileBytes(folder.Path() / "dir"), std::nullopt);
  ASSERT_TRUE(engine::WriteFileAtomic(folder.Path() / "f", "12345"));
  EXPECT_EQ(engine::ReadFileBytes(folder.Path() / "f", 5), "12345");
  EXPECT_EQ(engine::ReadFileBytes(folder.Path() / "f", 4), std::nullopt);
}

// All three variables are set at first, then removed one by one so that the next source in line
// shows through. The flag and FURLONG_DATA_DIR are used as given, while the XDG and home folders
// get a furlong subfolder added.
TEST(DataFolder, FlagThenEnvironmentThenXdgThenHome) {
  setenv("FURLONG_DATA_DIR", "/env/dir", 1);
  setenv("XDG_DATA_HOME", "/xdg", 1);
  setenv("HOME", "/home/rider", 1);
  EXPECT_EQ(engine::ResolveDataFolder("/flag/dir"), "/flag/dir");
  EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), "/env/dir");
  unsetenv("FURLONG_DATA_DIR");
  EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), "/xdg/furlong");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), "/home/rider/.local/share/furlong");
}

}  // namespace
