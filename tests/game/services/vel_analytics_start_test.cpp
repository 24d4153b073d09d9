/*
 * Starts VelAnalytics and checks what follows its SDK's dependency check. When the check succeeds,
 * messaging is heard and logged; when storage is unavailable, messaging stays silent but screen
 * events are still logged. Waiting for the check to finish keeps the assertions from racing it.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdk/analytics.h"
#include "game/services/analytics/vel_analytics.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

using VelAnalyticsStartTest = ServicesTest;

// Starts the service in world and waits for the SDK's answer.
engine::sdk::Analytics& Started(engine::World& world) {
  // The result of sdk() is used unchecked, and it is null on a losing copy, so this helper suits
  // only the first service in a world.
  auto& analytics = world.CreateObject("VelAnalytics").AddComponent<VelAnalytics>();
  world.Frame(1.0 / 60);
  analytics.sdk()->WaitForDependencyCheck();
  return *analytics.sdk();
}

TEST_F(VelAnalyticsStartTest, MessagingIsHeardOnceTheDependenciesAreThereAndTheTokenIsNeverLogged) {
  const engine::LogCapture log;
  auto& sdk = Started(world);
  const std::string token = sdk.DefaultInstance().messaging().registrationToken();

  EXPECT_TRUE(log.Contains("Received a messaging registration token"));
  sdk.DefaultInstance().messaging().Deliver({"stable-news", "{\"horse\": 3}"});
  EXPECT_TRUE(log.Contains("Received a message from stable-news"));
  EXPECT_EQ(sdk.logLevel(), engine::sdk::SdkLogLevel::Debug);
  EXPECT_FALSE(log.ContainsFragment(token));
  // A shortened token counts as a leak too: its first 16 characters must not appear either.
  EXPECT_FALSE(log.ContainsFragment(token.substr(0, 16)));
}

TEST_F(VelAnalyticsStartTest, MissingDependenciesOnlyCostAnErrorLine) {
  const auto blocked = folder.Path() / "blocked";
  // A plain file at that path means no data folder can exist there, which makes the check fail.
  engine::WriteFileAtomic(blocked, "a file where the data folder should be");
  engine::World blockedWorld{engine::WorldSettings{.dataFolder = blocked}};
  const engine::LogCapture log;
  auto& sdk = Started(blockedWorld);

  EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: UnavailableStorage",
                           engine::LogLevel::Error));
  EXPECT_FALSE(log.ContainsFragment("registration token"));
  // Delivered although messaging was never set up, so it must leave no line.
  sdk.DefaultInstance().messaging().Deliver({"stable-news", ""});
  EXPECT_FALSE(log.ContainsFragment("Received a message"));

  VelAnalytics::Instance()->LogScreen("In Derby Select");
  EXPECT_TRUE(log.Contains("Analytics event: In_Derby_Select"));
}

TEST_F(VelAnalyticsStartTest, ALosingCopyStartsNoSdk) {
  auto& first = world.CreateObject("VelAnalytics").AddComponent<VelAnalytics>();
  auto& copy = world.CreateObject("copy").AddComponent<VelAnalytics>();
  // No frame runs before these checks, so the winner is settled as soon as the components are
  // added.
  EXPECT_NE(first.sdk(), nullptr);
  EXPECT_EQ(copy.sdk(), nullptr);
}

}  // namespace
}  // namespace furlong::services
