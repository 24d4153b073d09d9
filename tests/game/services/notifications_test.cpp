/*
 * Drives the notification controller through focus changes, closing and restarting, and checks
 * what the local notification package holds afterwards. The controller runs in the fixture's world
 * and reads the fixture's own clock, so a reminder falls due only when a test moves `now`. Losing
 * focus or closing schedules a reminder, and regaining focus cancels it. The restart tests open a
 * second world over the same data folder, which is how a reminder passes from one run to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sdk/local_notifications.h"
#include "engine/sdk/notification_tray.h"
#include "game/services/add_ids.h"
#include "game/services/notifications/notification_controller.h"
#include "game/services/notifications/vel_app_notifications.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// The scripted random numbers are indexes into this list, so its order matters: 0 is "Ride today",
// 1 is "Your foals grew" and 2 is "The derby waits".
const std::vector<std::string> kTexts{"Ride today", "Your foals grew", "The derby waits"};

class NotificationsTest : public ServicesTest {
 protected:
  // AppName is static and so shared by the whole test program; it is set before each test because
  // the reminder's title is expected to equal it.
  NotificationsTest() { AddIds::AppName = "Furlong"; }

  // The controller of the splash, with the messages its template gives the copy.
  NotificationController& StartController(std::vector<std::string> texts) {
    // The clock and the template are set after the component is added but before the first frame,
    // so both are in place when that frame runs.
    auto& controller =
        world.CreateObject("NotificationController").AddComponent<NotificationController>();
    controller.wallClock = [this] { return now; };
    // The texts are captured by value, so the list stays valid if the template is called after
    // this function has returned.
    controller.notificationTemplate = [this, texts](engine::GameObject& copy) {
      notifications = &copy.AddComponent<VelAppNotifications>();
      notifications->messeges.Notifications = texts;
    };
    world.Frame(kFrame);
    return controller;
  }

  // Dereferences without a check, so call it only on a controller that StartController has already
  // run through a frame.
  engine::sdk::LocalNotifications& Package(NotificationController& controller) {
    return *controller.package();
  }

  // World frames do not move this clock. The lambdas read it through `this`, so a change is seen
  // at once by a controller in either world.
  std::chrono::sys_seconds now{std::chrono::seconds(1'700'000'000)};
  // Stays null until the controller has called the template on its copy.
  VelAppNotifications* notifications = nullptr;
};

TEST_F(NotificationsTest, TheControllerRegistersTheDefaultChannelAndCancelsEverything) {
  {
    // The inner scope ends this package before the controller starts, so the reminder can reach
    // the new run only through what is stored in the folder.
    engine::sdk::LocalNotifications earlierRun(folder.Path(), [this] { return now; });
    earlierRun.Initialize({"old", "Old", engine::sdk::Importance::Low, ""}, false);
    earlierRun.Schedule({"Furlong", "left from the last run", hours(5), "", "", ""});
  }
  auto& package = Package(StartController(kTexts));
  ASSERT_NE(notifications, nullptr);
  EXPECT_EQ(notifications->gameObject().parent()->name, "NotificationController");
  const engine::sdk::NotificationChannel expected{
      "channel_id", "Default Channel", engine::sdk::Importance::High, "Generic notifications"};
  const auto channels = package.Channels();
  // Searched for rather than compared as a whole list, so a channel left from the earlier run,
  // such as "old", does not fail the test.
  EXPECT_NE(std::find(channels.begin(), channels.end(), expected), channels.end());
  EXPECT_TRUE(package.Scheduled().empty());
}

TEST_F(NotificationsTest, LosingFocusSchedulesADrawnReminderDueInThreeHours) {
  auto& package = Package(StartController(kTexts));
  world.random().ScriptInts({2});
  world.SetFocus(false);

  EXPECT_EQ(notifications->index, 2);
  EXPECT_EQ(notifications->messege, "The derby waits");
  const auto scheduled = package.Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].title, "Furlong");
  EXPECT_EQ(scheduled[0].text, "The derby waits");
  // The clock has not moved since focus was lost, so the due time can be compared exactly.
  EXPECT_EQ(scheduled[0].fireTime, now + minutes(180));
  EXPECT_EQ(scheduled[0].channelId, "channel_id");
  EXPECT_EQ(scheduled[0].smallIcon, "");
  EXPECT_EQ(scheduled[0].largeIcon, "");
  EXPECT_EQ(scheduled[0].customData, "");
}

TEST_F(NotificationsTest, AnEmptyMessageListSchedulesNothing) {
  auto& package = Package(StartController({}));
  const size_t drawsLeft = world.random().ScriptedLeft();
  world.SetFocus(false);
  EXPECT_TRUE(package.Scheduled().empty());
  EXPECT_EQ(world.random().ScriptedLeft(), drawsLeft);
}

TEST_F(NotificationsTest, LosingAndRegainingFocusTwiceLeavesNothingScheduled) {
  auto& package = Package(StartController(kTexts));
  for (int round = 0; round < 2; ++round) {
    world.SetFocus(false);
    EXPECT_EQ(package.Scheduled().size(), 1u);
    world.SetFocus(true);
    EXPECT_TRUE(package.Scheduled().empty());
  }
  // With no return of focus in between to cancel the first reminder, the second loss adds another,
  // hence two.
  world.SetFocus(false);
  world.SetFocus(false);
  EXPECT_EQ(package.Scheduled().size(), 2u);
}

TEST_F(NotificationsTest, AReminderDueWhileRunningShowsAndGoesWhenFocusReturns) {
  auto& controller = StartController(kTexts);
  world.random().ScriptInts({0});
  world.SetFocus(false);
  // This is exactly the fire time, so a reminder must count as due at that moment and not only
  // later. The 60 frames that follow are one second of game time and leave `now` alone.
  now += minutes(180);
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);

  const auto* tray = controller.gameObject().GetComponent<engine::sdk::NotificationTray>();
  ASSERT_NE(tray, nullptr);
  EXPECT_TRUE(tray->toast()->activeInHierarchy());
  EXPECT_EQ(Package(controller).Displayed().size(), 1u);

  world.SetFocus(true);
  EXPECT_TRUE(Package(controller).Displayed().empty());
  // The displayed entry is gone at once, but the toast is given a second of frames to disappear.
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  EXPECT_FALSE(tray->toast()->activeInHierarchy());
}

TEST_F(NotificationsTest, ClosingTheGameSchedulesOneReminderAndAFocusLostFirstNoSecond) {
  auto& package = Package(StartController(kTexts));
  world.SetFocus(false);
  world.Close();
  EXPECT_EQ(package.Scheduled().size(), 1u);
  // Regaining focus cancels the first reminder, so the next close ends with one again and not two.
  world.SetFocus(true);
  world.Close();
  EXPECT_EQ(package.Scheduled().size(), 1u);
}

TEST_F(NotificationsTest, TheNextStartShowsTheReminderThatFellDueWhileClosedAsTheToast) {
  StartController(kTexts);
  world.random().ScriptInts({1});
  world.Close();

  // Stands for the next start: it shares only the data folder and the clock with the closed world.
  engine::World nextRun{engine::WorldSettings{.dataFolder = folder.Path()}};
  // The reminder was due three hours after closing, so at four hours it is already past when the
  // new controller runs its first frame.
  now += hours(4);
  const engine::LogCapture log;
  auto& controller =
      nextRun.CreateObject("NotificationController").AddComponent<NotificationController>();
  controller.wallClock = [this] { return now; };
  nextRun.Frame(kFrame);
  nextRun.Frame(kFrame);
  EXPECT_TRUE(
      log.Contains("Notifications: fell due while the game was closed: Furlong: Your foals grew"));
  EXPECT_TRUE(controller.package()->Displayed().empty());
  EXPECT_TRUE(controller.package()->Scheduled().empty());
  const auto* toast =
      controller.gameObject().GetComponent<engine::sdk::NotificationTray>()->toast();
  ASSERT_TRUE(toast->activeInHierarchy());
  EXPECT_EQ(toast->FindChild("notificationTitle")->GetComponent<engine::Label>()->text, "Furlong");
  EXPECT_EQ(toast->FindChild("notificationText")->GetComponent<engine::Label>()->text,
            "Your foals grew");

  // The cast drops any fraction of a frame; the ten extra frames, about 0.17 seconds, carry the
  // run past the end of the toast's time.
  const int frames = static_cast<int>(engine::sdk::NotificationTray::kMissedSeconds / kFrame) + 10;
  for (int i = 0; i < frames; ++i) nextRun.Frame(kFrame);
  EXPECT_FALSE(toast->activeInHierarchy());
}

TEST_F(NotificationsTest, AStartBeforeTheReminderFallsDueShowsNothingAndCancelsIt) {
  StartController(kTexts);
  world.Close();

  engine::World nextRun{engine::WorldSettings{.dataFolder = folder.Path()}};
  // Two hours is short of the three-hour delay, so the stored reminder must be cancelled at the
  // start without being shown.
  now += hours(2);
  auto& controller =
      nextRun.CreateObject("NotificationController").AddComponent<NotificationController>();
  controller.wallClock = [this] { return now; };
  nextRun.Frame(kFrame);
  nextRun.Frame(kFrame);
  EXPECT_FALSE(controller.gameObject()
                   .GetComponent<engine::sdk::NotificationTray>()
                   ->toast()
                   ->activeInHierarchy());
  EXPECT_TRUE(controller.package()->Scheduled().empty());
}

}  // namespace
}  // namespace furlong::services
