/*
 * Checks which links LinkOpener lets through and what becomes of them. Without a launcher an
 * accepted link is recorded; with one it goes to the launcher, whose answer Open returns. A
 * refused link reaches neither.
 */
#include "engine/link_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

using engine::LinkOpener;

TEST(LinkOpener, PassesOnlyHttpAndHttpsLinks) {
  // Scheme case does not matter, something must follow the two slashes, and the rows with a space
  // or line break are refused.
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://play.example.com/store/apps/details?id=com.example.game", true},
      {"HTTP://EXAMPLE.COM/", true},
      {"http://a", true},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"https://", false},
      {"http:/example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm -rf ~", false},
      {" https://example.com", false},
      {"-https://example.com", false},
  };
  engine::LogCapture log;
  LinkOpener opener;
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Each link must log exactly one line, so the lines of the one before are removed.
    log.Clear();
    EXPECT_EQ(opener.Open(c.url), c.opens);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(
        log.Contains("Link refused: only http and https links are opened", engine::LogLevel::Error),
        !c.opens);
    EXPECT_EQ(log.Contains(std::string("Link recorded: ") + c.url), c.opens);
    if (c.opens) expected.emplace_back(c.url);
  }
  EXPECT_EQ(opener.recorded(), expected);
}

TEST(LinkOpener, ALauncherGetsEachAcceptedLinkOnceAndItsAnswerIsTheOutcome) {
  std::vector<std::string> launched;
  bool answer = true;
  LinkOpener opener;
  opener.LaunchWith([&](const std::string& url) {
    launched.push_back(url);
    return answer;
  });
  EXPECT_TRUE(opener.Open("https://example.com/rate"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  // The launcher captured answer by reference, so its next call returns false. The link still
  // counts as launched.
  answer = false;
  EXPECT_FALSE(opener.Open("https://example.com/privacy"));
  EXPECT_EQ(launched,
            (std::vector<std::string>{"https://example.com/rate", "https://example.com/privacy"}));
  EXPECT_TRUE(opener.recorded().empty());
}

}  // namespace
