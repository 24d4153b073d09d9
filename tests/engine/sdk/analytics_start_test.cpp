/*
 * Checks how the analytics SDK starts up: a dependency check that answers on its own thread, a
 * default app instance made on first use, and the handlers for tokens and messages. The check
 * calls back from a worker, so the tests wait for it, explicitly or through the destructor, before
 * they read what the callback wrote. A log capture shows which lines the chosen log level lets
 * through.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdk/analytics.h"
#include "tests/support/temp_folder.h"

namespace engine::sdk {
namespace {

class AnalyticsStartTest : public ::testing::Test {
 protected:
  struct Answer {
    DependencyStatus status{};
    // A default id belongs to no running thread, so it still marks an answer that never came.
    std::thread::id thread;
  };

  // The answer of one dependency check over dataFolder, once the worker has finished.
  Answer Check(const std::filesystem::path& dataFolder) {
    // Declared before the SDK object and so destroyed after it, which keeps the reference in the
    // callback valid for as long as the worker can use it.
    Answer answer;
    Analytics analytics(dataFolder);
    analytics.CheckAndFixDependenciesAsync([&answer](DependencyStatus status) {
      answer = {status, std::this_thread::get_id()};
    });
    // Without this wait the return below could read the answer while the worker is still writing
    // it.
    analytics.WaitForDependencyCheck();
    return answer;
  }

  testing_support::TempFolder folder;
  LogCapture log;
};

TEST_F(AnalyticsStartTest, TheDependencyCheckAnswersOnAWorkerThread) {
  const auto blocked = folder.Path() / "blocked";
  // A plain file at this path keeps the data folder from being created there, which is what the
  // second case needs.
  WriteFileAtomic(blocked, "a file where the data folder should be");
  const struct {
    const char* name;
    std::filesystem::path dataFolder;
    DependencyStatus status;
    const char* statusName;
  } cases[] = {
      {"data folder made on the way", folder.Path() / "fresh", DependencyStatus::Available,
       "Available"},
      {"data folder is a file", blocked, DependencyStatus::UnavailableStorage,
       "UnavailableStorage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer answer = Check(c.dataFolder);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(StatusName(answer.status), c.statusName);
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    EXPECT_NE(answer.thread, std::thread::id());
  }
}

TEST_F(AnalyticsStartTest, DestroyingTheSdkWaitsForItsAnswer) {
  bool answered = false;
  {
    Analytics analytics(folder.Path());
    // No explicit wait follows: the destructor at the brace has to block until the callback has
    // run. The flag lives outside the block, so the worker can still write to it then.
    analytics.CheckAndFixDependenciesAsync([&answered](DependencyStatus) { answered = true; });
  }
  EXPECT_TRUE(answered);
}

TEST_F(AnalyticsStartTest, TheDebugLevelAddsTheSdksOwnLines) {
  const struct {
    SdkLogLevel level;
    bool stepLines;
  } cases[] = {{SdkLogLevel::Info, false}, {SdkLogLevel::Debug, true}};
  for (const auto& c : cases) {
    // Both rounds share the fixture's capture, so lines from one must not count for the other.
    log.Clear();
    Analytics analytics(folder.Path());
    analytics.SetLogLevel(c.level);
    // An empty callback is accepted; the check still runs and logs.
    analytics.CheckAndFixDependenciesAsync({});
    analytics.WaitForDependencyCheck();
    analytics.DefaultInstance();
    EXPECT_EQ(log.Contains("Analytics: dependency check answered Available"), c.stepLines);
    EXPECT_EQ(log.Contains("Analytics: default app instance created"), c.stepLines);
  }
}

TEST_F(AnalyticsStartTest, TheDefaultInstanceIsMadeOnceAndKeepsItsToken) {
  Analytics analytics(folder.Path());
  analytics.SetLogLevel(SdkLogLevel::Debug);
  App& first = analytics.DefaultInstance();
  // Compares addresses, so an equal copy would not pass.
  EXPECT_EQ(&analytics.DefaultInstance(), &first);
  EXPECT_FALSE(first.messaging().registrationToken().empty());
  int made = 0;
  // Counts the creation line after two calls to DefaultInstance; the debug level set above is what
  // makes that line appear.
  for (const auto& line : log.Lines())
    made += line.text == "Analytics: default app instance created";
  EXPECT_EQ(made, 1);
  // The temporary SDK lives until the comparison is done. The same data folder still gives it
  // another token, so a token belongs to an instance and isn't read back from the folder.
  EXPECT_NE(Analytics(folder.Path()).DefaultInstance().messaging().registrationToken(),
            first.messaging().registrationToken());
}

TEST(MessagingTest, HandlersGetTheTokenAtOnceAndEveryMessageInOrder) {
  Messaging messaging("secret-token");
  std::string token;
  // The handler is called before AddTokenReceived returns, so registering late doesn't miss the
  // token.
  messaging.AddTokenReceived([&token](std::string_view received) { token = received; });
  EXPECT_EQ(token, "secret-token");

  std::vector<std::string> calls;
  messaging.AddMessageReceived([&calls](const Message& m) { calls.push_back("a:" + m.from); });
  messaging.AddMessageReceived([&calls](const Message& m) { calls.push_back("b:" + m.from); });
  // A message goes to both handlers in the order they were added before the next one is delivered,
  // hence a, b, a, b.
  messaging.Deliver({"stable-news", "{}"});
  messaging.Deliver({"derby-news", ""});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:stable-news", "b:stable-news", "a:derby-news",
                                             "b:derby-news"}));
}

}  // namespace
}  // namespace engine::sdk
