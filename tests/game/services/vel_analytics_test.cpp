/*
 * Checks how LogScreen turns a screen text into an event name, and that each event is appended to
 * the events file as one line.
 */
#include "game/services/analytics/vel_analytics.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdk/analytics.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

class VelAnalyticsTest : public ServicesTest {
 protected:
  VelAnalytics& analytics = world.CreateObject("Services").AddComponent<VelAnalytics>();
  // This extra Analytics over the same folder exists only to supply the file's path.
  std::filesystem::path eventsFile = engine::sdk::Analytics(folder.Path()).eventsFile();
};

TEST_F(VelAnalyticsTest, LogScreenLogsTheFilteredName) {
  const engine::LogCapture log;
  analytics.LogScreen("Horse Purchase Fail Low Cash");
  analytics.LogScreen("3 In Derby Select");

  EXPECT_TRUE(log.ContainsFragment("Horse_Purchase_Fail_Low_Cash"));
  // Spaces become underscores and the leading "3 " is dropped.
  EXPECT_EQ(engine::ReadFileBytes(eventsFile), "Horse_Purchase_Fail_Low_Cash\nIn_Derby_Select\n");
}

TEST_F(VelAnalyticsTest, ATextThatFiltersToNothingLogsNoEvent) {
  const engine::LogCapture log;
  analytics.LogScreen("2024");
  // A text of digits alone leaves no name, so the file is not even created.
  EXPECT_FALSE(engine::FileExists(eventsFile));
  EXPECT_TRUE(log.ContainsFragment("without a name"));
}

}  // namespace
}  // namespace furlong::services
