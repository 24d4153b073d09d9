/*
 * Checks that a logged event goes two ways, as a line in the log and as a line appended to a file
 * below the data folder. The two are independent: a file that can't be written costs its own line
 * and leaves the log line intact.
 */
#include "engine/sdk/analytics.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/log.h"
#include "tests/support/temp_folder.h"

namespace engine::sdk {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  LogCapture log;
};

TEST_F(AnalyticsTest, EventsGoToTheLogAndAreAppendedToTheEventsFile) {
  Analytics analytics(folder.Path());
  analytics.LogEvent("In_Derby_Select");
  analytics.LogEvent("Stable_Open");

  EXPECT_TRUE(log.Contains("Analytics event: In_Derby_Select"));
  EXPECT_TRUE(log.Contains("Analytics event: Stable_Open"));
  // Going up two levels gives the data folder, so the events file sits in a subfolder that
  // LogEvent has to create.
  EXPECT_EQ(analytics.eventsFile().parent_path().parent_path(), folder.Path());
  EXPECT_EQ(ReadFileBytes(analytics.eventsFile()), "In_Derby_Select\nStable_Open\n");
}

TEST_F(AnalyticsTest, ALaterRunAppendsToTheEventsOfEarlierOnes) {
  // The temporary is destroyed at the end of this line, so the second object finds nothing but the
  // file.
  Analytics(folder.Path()).LogEvent("First_Run");
  Analytics later(folder.Path());
  later.LogEvent("Second_Run");
  EXPECT_EQ(ReadFileBytes(later.eventsFile()), "First_Run\nSecond_Run\n");
}

TEST_F(AnalyticsTest, ANamelessEventIsRefusedWithAnErrorLine) {
  Analytics analytics(folder.Path());
  analytics.LogEvent("");
  EXPECT_TRUE(log.Contains("Analytics: an event without a name was not logged", LogLevel::Error));
  // The empty name is refused before the file is touched, so not even an empty file appears.
  EXPECT_FALSE(FileExists(analytics.eventsFile()));
}

TEST_F(AnalyticsTest, AnUnwritableDataFolderCostsOnlyTheFileLine) {
  const auto blocked = folder.Path() / "blocked";
  WriteFileAtomic(blocked, "a file where the folder should be");
  Analytics analytics(blocked);

  analytics.LogEvent("Lost_Event");

  EXPECT_TRUE(log.Contains("Analytics event: Lost_Event"));
  EXPECT_TRUE(log.ContainsFragment("Analytics: cannot append to"));
}

}  // namespace
}  // namespace engine::sdk
