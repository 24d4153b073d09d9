/*
 * Takes local notifications from scheduling to display under a clock the tests move by hand.
 * Initialize comes first: it registers the channel, can cancel what is there, and reports
 * reminders that fell due between runs. Schedule then adds a reminder, and DeliverDue moves those
 * whose time has come from the scheduled list to the displayed one. The state lives in a file, so
 * a second package over the same folder stands for the next start of the game.
 */
#include "engine/sdk/local_notifications.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/files.h"
#include "engine/log.h"
#include "tests/support/temp_folder.h"

namespace engine::sdk {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

const NotificationChannel kChannel{"reminders", "Reminders", Importance::High, "Come back"};

class LocalNotificationsTest : public ::testing::Test {
 protected:
  // A new package over the same folder and clock: what the next run of the game sees.
  LocalNotifications NextRun() { return LocalNotifications(folder.Path(), clock); }

  // Fills in the title the log checks look for and leaves the last three text fields empty.
  NotificationRequest Request(std::string text, seconds delay) {
    return {"Furlong", std::move(text), delay, "", "", ""};
  }

  testing_support::TempFolder folder;
  LogCapture log;
  std::chrono::sys_seconds now{seconds(1'700'000'000)};
  WallClock clock = [this] { return now; };
  // Declared last because it is built from `folder` and `clock`, which must exist by then.
  LocalNotifications package{folder.Path(), clock};
};

TEST_F(LocalNotificationsTest, AScheduleFallsDueAfterItsDelayFromNow) {
  package.Initialize(kChannel, false);
  const auto id = package.Schedule({"Furlong", "Ride today", minutes(180), "", "", "{}"});
  ASSERT_TRUE(id);
  // The due time is fixed when the reminder is scheduled, so the expected value is built before
  // the clock moves.
  const Notification expected{*id, "reminders", "Furlong", "Ride today",
                              "",  "",          "{}",      now + minutes(180)};
  EXPECT_EQ(package.Scheduled(), std::vector<Notification>{expected});

  // One second short of the delay delivers nothing; reaching the due time exactly is enough.
  now += minutes(180) - seconds(1);
  EXPECT_TRUE(package.DeliverDue().empty());
  now += seconds(1);
  EXPECT_EQ(package.DeliverDue(), std::vector<Notification>{expected});
  EXPECT_TRUE(package.Scheduled().empty());
  EXPECT_EQ(package.Displayed(), std::vector<Notification>{expected});
  EXPECT_TRUE(log.Contains("Notifications: shown: Furlong: Ride today"));
}

TEST_F(LocalNotificationsTest, NothingIsScheduledBeforeInitialize) {
  // The refusal shows in the empty result and in an error line, not in an exception.
  EXPECT_FALSE(package.Schedule(Request("too early", hours(1))));
  EXPECT_TRUE(package.Scheduled().empty());
  EXPECT_TRUE(log.Contains("Notifications: \"Furlong\" was not scheduled before Initialize",
                           LogLevel::Error));
}

TEST_F(LocalNotificationsTest, TheChannelIsRegisteredOnTheFirstInitializeOnly) {
  package.Initialize(kChannel, true);
  package.Initialize({"other", "Other", Importance::Low, "never registered"}, true);
  EXPECT_EQ(package.Channels(), std::vector<NotificationChannel>{kChannel});
  EXPECT_TRUE(log.Contains("Notifications: channel \"reminders\" registered"));

  // The next run registers again; a known channel is not added twice.
  log.Clear();
  NextRun().Initialize(kChannel, true);
  EXPECT_EQ(package.Channels(), std::vector<NotificationChannel>{kChannel});
  // The log was cleared first, so a "registered" line could come only from the new run.
  EXPECT_FALSE(log.ContainsFragment("registered"));
}

TEST_F(LocalNotificationsTest, InitializeWithCancelClearsScheduledAndDisplayed) {
  package.Initialize(kChannel, false);
  package.Schedule(Request("soon", minutes(1)));
  package.Schedule(Request("later", hours(5)));
  // Two minutes pass the one-minute reminder but not the five-hour one, which leaves one entry in
  // each list for the cancel to clear.
  now += minutes(2);
  package.DeliverDue();
  ASSERT_EQ(package.Displayed().size(), 1u);
  ASSERT_EQ(package.Scheduled().size(), 1u);

  package.Initialize(kChannel, false);
  // Without the cancel flag, a repeated Initialize leaves the waiting reminder alone.
  EXPECT_EQ(package.Scheduled().size(), 1u);
  package.Initialize(kChannel, true);
  EXPECT_TRUE(package.Scheduled().empty());
  EXPECT_TRUE(package.Displayed().empty());
}

TEST_F(LocalNotificationsTest, TheNextRunReportsWhatFellDueWhileTheGameWasClosed) {
  package.Initialize(kChannel, false);
  const auto first = package.Schedule(Request("Your horses miss you", hours(3)));
  package.Schedule(Request("Still waiting", hours(30)));

  // Four hours is past the three-hour reminder and short of the thirty-hour one, so just the first
  // may be reported.
  now += hours(4);
  LocalNotifications next = NextRun();
  next.Initialize(kChannel, false);
  EXPECT_TRUE(log.Contains(
      "Notifications: fell due while the game was closed: Furlong: Your horses miss you"));
  EXPECT_FALSE(log.ContainsFragment("Still waiting"));
  ASSERT_EQ(next.Displayed().size(), 1u);
  // A reminder keeps its id across runs. The check below asks for more than `first + 1` because a
  // second reminder was scheduled after this one.
  EXPECT_EQ(next.Displayed()[0].id, *first);
  // Ids go on from where the last run left them.
  EXPECT_GT(*next.Schedule(Request("new", hours(1))), *first + 1);
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsKeptAsideAndTheGameGoesOn) {
  // The texts fail at different depths: not JSON, an array at the top, an object where a list
  // belongs, and a channel whose id is a number.
  const char* contents[] = {"not json", "[]", R"({"channels": [], "scheduled": {}})",
                            R"({"channels": [{"id": 1}], "scheduled": [], "displayed": [],
                                "nextId": 1})"};
  // Makes the folder here so that the writes below do not depend on an earlier save.
  std::filesystem::create_directories(package.file().parent_path());
  for (const char* content : contents) {
    SCOPED_TRACE(content);
    log.Clear();
    // Clears the copy set aside in the previous round, so the check below sees this round's file.
    std::filesystem::remove(package.file().string() + ".unreadable");
    WriteFileAtomic(package.file(), content);
    LocalNotifications run = NextRun();
    run.Initialize(kChannel, false);
    EXPECT_TRUE(log.ContainsFragment("cannot be read"));
    EXPECT_EQ(ReadFileBytes(package.file().string() + ".unreadable"), content);
    EXPECT_EQ(run.Channels(), std::vector<NotificationChannel>{kChannel});
  }
}

}  // namespace
}  // namespace engine::sdk
