/*
 * Checks the in-game toast that shows due reminders. Two clocks are at work: `now` decides when a
 * reminder is due, while the world's seconds decide when the tray next looks. Each test therefore
 * moves `now` first and then runs the world for one check interval before reading the toast.
 */
#include "engine/sdk/notification_tray.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/ui.h"
#include "tests/engine/world_fixture.h"

namespace engine::sdk {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

class NotificationTrayTest : public WorldTest {
 protected:
  NotificationTrayTest() {
    package->Initialize({"reminders", "Reminders", Importance::High, ""}, true);
    Frames(1);
  }

  const std::string& Shown(const char* label) const {
    // Finds the label by its child object's name; the toast must already exist.
    return tray.toast()->FindChild(label)->GetComponent<Label>()->text;
  }

  std::chrono::sys_seconds now{seconds(1'700'000'000)};
  // Shared with the tray, so what a test schedules or cancels here is what the tray finds at its
  // next check.
  std::shared_ptr<LocalNotifications> package =
      std::make_shared<LocalNotifications>(folder.Path(), [this] { return now; });
  NotificationTray& tray = world.CreateObject("tray").AddComponent<NotificationTray>(package);
};

TEST_F(NotificationTrayTest, ADueReminderShowsInTheWindowUntilItIsCancelled) {
  ASSERT_NE(tray.toast(), nullptr);
  EXPECT_FALSE(tray.toast()->activeSelf());
  package->Schedule({"Furlong", "Your horses miss you", hours(3), "", "", ""});

  now += hours(3);
  Seconds(NotificationTray::kCheckSeconds);
  EXPECT_TRUE(tray.toast()->activeSelf());
  EXPECT_EQ(Shown("notificationTitle"), "Furlong");
  EXPECT_EQ(Shown("notificationText"), "Your horses miss you");

  package->Initialize({"reminders", "Reminders", Importance::High, ""}, true);
  // The cancel empties the displayed list, and the toast closes at the check after it.
  Seconds(NotificationTray::kCheckSeconds);
  EXPECT_FALSE(tray.toast()->activeSelf());
}

TEST_F(NotificationTrayTest, TheNewestDisplayedReminderIsShown) {
  package->Schedule({"Furlong", "first", hours(1), "", "", ""});
  package->Schedule({"Furlong", "second", hours(2), "", "", ""});
  now += hours(1);
  Seconds(NotificationTray::kCheckSeconds);
  EXPECT_EQ(Shown("notificationText"), "first");
  now += hours(1);
  Seconds(NotificationTray::kCheckSeconds);
  EXPECT_EQ(Shown("notificationText"), "second");
  EXPECT_EQ(package->Displayed().size(), 2u);
}

TEST_F(NotificationTrayTest, TheToastKeepsBelowABannersBand) {
  package->Schedule({"Furlong", "Your horses miss you", hours(1), "", "", ""});
  now += hours(1);
  // Only the address matters: it identifies the holder, and the same one releases the band.
  const int owner = 0;
  world.HoldTopBand(&owner, 90);
  Seconds(NotificationTray::kCheckSeconds);
  const Rect shown = tray.toast()->GetComponent<UiRect>()->Resolve(FitCanvas(kCanvasSize, 90));
  // The toast sits 16 below the top of the canvas it is given. With 90 held for the banner that is
  // 106; once released, it is 16 again.
  EXPECT_FLOAT_EQ(shown.y, 90 + 16);
  world.ReleaseTopBand(&owner);
  Seconds(NotificationTray::kCheckSeconds);
  EXPECT_FLOAT_EQ(tray.toast()->GetComponent<UiRect>()->Resolve(kCanvasSize).y, 16);
}

}  // namespace
}  // namespace engine::sdk
