/*
 * Checks the identifier a device keeps in `device_id.txt`: 32 lower-case hexadecimal digits, made
 * on the first request and read back after that. Separate data folders give separate identifiers,
 * and a bad or unwritable store still yields a well-formed one.
 */
#include "engine/sdk/device.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/files.h"
#include "tests/support/temp_folder.h"

namespace engine::sdk {
namespace {

TEST(DeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
  testing_support::TempFolder folder;
  const std::string first = DeviceUniqueIdentifier(folder.Path());
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
  EXPECT_EQ(DeviceUniqueIdentifier(folder.Path()), first);
  EXPECT_EQ(ReadFileBytes(folder.Path() / "device_id.txt"), first);

  testing_support::TempFolder other;
  EXPECT_NE(DeviceUniqueIdentifier(other.Path()), first);
}

TEST(DeviceTest, AMalformedStoredIdentifierIsReplaced) {
  testing_support::TempFolder folder;
  // Only the exact form may be kept. The fourth text has 32 good digits but a trailing newline,
  // and the third has the right length in upper case.
  const char* stored[] = {"", "short", "0123456789ABCDEF0123456789ABCDEF",
                          "0123456789abcdef0123456789abcdef\n", "../../../../etc/passwd"};
  for (const char* text : stored) {
    SCOPED_TRACE(text);
    WriteFileAtomic(folder.Path() / "device_id.txt", text);
    const std::string id = DeviceUniqueIdentifier(folder.Path());
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(ReadFileBytes(folder.Path() / "device_id.txt"), id);
  }
}

TEST(DeviceTest, AnUnwritableDataFolderStillGivesAnIdentifier) {
  testing_support::TempFolder folder;
  // A plain file takes the folder's path, so nothing can be stored beneath it.
  const auto blocked = folder.Path() / "blocked";
  WriteFileAtomic(blocked, "a file where the data folder should be");
  EXPECT_TRUE(std::regex_match(DeviceUniqueIdentifier(blocked), std::regex("[0-9a-f]{32}")));
}

}  // namespace
}  // namespace engine::sdk
