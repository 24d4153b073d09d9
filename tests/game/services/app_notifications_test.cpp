/*
 * Checks the loader of reminder texts against the shipped content and against small files written
 * to a temporary folder, covering both accepted lists and the exact errors for malformed ones.
 */
#include "game/services/notifications/app_notifications.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/files.h"
#include "game/content_path.h"
#include "tests/support/temp_folder.h"

namespace furlong::services {
namespace {

// Guards the content itself: an empty shipped list would load without error, so it is checked
// separately.
TEST(AppNotificationsTest, TheShippedRemindersLoad) {
  const auto messages = LoadAppNotifications(furlong::ContentFolder());
  EXPECT_FALSE(messages.Notifications.empty());
}

// An empty list is valid, unlike an empty text inside a list.
TEST(AppNotificationsTest, ReadsTheListAndAllowsAnEmptyOne) {
  testing_support::TempFolder content;
  const struct {
    const char* json;
    std::vector<std::string> texts;
  } cases[] = {
      {R"({"Notifications": ["Ride today", "Your foals grew"]})",
       {"Ride today", "Your foals grew"}},
      {R"({"Notifications": []})", {}},
  };
  for (const auto& c : cases) {
    engine::WriteFileAtomic(content.Path() / "notifications.json", c.json);
    EXPECT_EQ(LoadAppNotifications(content.Path()).Notifications, c.texts) << c.json;
  }
}

// The error must read as file path, colon, problem. List positions count from zero, so the 3 after
// "Ride" is reported as Notifications[1].
TEST(AppNotificationsTest, AMalformedFileNamesTheFileAndTheEntry) {
  testing_support::TempFolder content;
  const auto file = content.Path() / "notifications.json";
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"({})", "Notifications: missing member"},
      {R"({"Notifications": "Ride today"})", "Notifications: must be a list"},
      {R"({"Notifications": ["Ride", 3]})", "Notifications[1]: must be a non-empty text"},
      {R"({"Notifications": [""]})", "Notifications[0]: must be a non-empty text"},
      {R"({"Notifications": [], "Title": "x"})", "Title: unknown member"},
      {R"(["Ride today"])", "must hold one JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    engine::WriteFileAtomic(file, c.json);
    try {
      LoadAppNotifications(content.Path());
      // Reached only when no exception was thrown, which would otherwise let the row pass
      // unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), file.string() + ": " + c.problem);
    }
  }
}

}  // namespace
}  // namespace furlong::services
