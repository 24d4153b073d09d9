#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/link_opener.h"
#include "engine/log.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::LinkOpener;

class LinkOpenerTest : public ::testing::Test {
 protected:
  // A stand-in for xdg-open that writes its argument count and arguments, one per line.
  fs::path WriteFakeLauncher(const fs::path& folder, fs::perms perms = fs::perms::owner_all) {
    fs::create_directories(folder);
    const fs::path launcher = folder / "xdg-open";
    std::ofstream(launcher) << "#!/bin/sh\n"
                            << "printf '%s\\n' \"$#\" \"$@\" > '" << argsFile.string() << ".tmp'\n"
                            << "mv '" << argsFile.string() << ".tmp' '" << argsFile.string()
                            << "'\n";
    fs::permissions(launcher, perms);
    return launcher;
  }

  // The launcher runs on its own; a bounded wait for what it wrote.
  std::string WaitForLauncherArgs() {
    for (int i = 0; i < 500 && !fs::exists(argsFile); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return engine::ReadFileBytes(argsFile).value_or("");
  }

  testing_support::TempFolder folder;
  const fs::path argsFile = folder.Path() / "launcher-args";
  engine::LogCapture log;
};

TEST_F(LinkOpenerTest, PassesOnlyHttpAndHttpsLinks) {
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
  LinkOpener opener(LinkOpener::Mode::Record, "");
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    log.Clear();
    EXPECT_EQ(opener.Open(c.url), c.opens);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(
        log.Contains("Link refused: only http and https links are opened", engine::LogLevel::Error),
        !c.opens);
    if (c.opens) expected.emplace_back(c.url);
  }
  EXPECT_EQ(opener.recorded(), expected);
}

TEST_F(LinkOpenerTest, RecordModeNeverStartsTheLauncher) {
  const fs::path bin = folder.Path() / "bin";
  WriteFakeLauncher(bin);
  LinkOpener opener(LinkOpener::Mode::Record, bin.string());
  EXPECT_TRUE(opener.Open("https://example.com/"));
  EXPECT_TRUE(log.Contains("Link recorded: https://example.com/"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(argsFile));
}

TEST_F(LinkOpenerTest, StartsXdgOpenWithoutAShellAndTheLinkAsItsOnlyArgument) {
  const fs::path bin = folder.Path() / "bin";
  WriteFakeLauncher(bin);
  // Every character here would mean something to a shell.
  const std::string link = "https://example.com/a?b=1;touch${IFS}pwned&c=$(id)`id`|x'\"<y>*";
  LinkOpener opener(LinkOpener::Mode::Launch, "/nonexistent:" + bin.string());
  ASSERT_TRUE(opener.Open(link));
  EXPECT_EQ(WaitForLauncherArgs(), "1\n" + link + "\n");
  EXPECT_FALSE(fs::exists(folder.Path() / "pwned"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(LinkOpenerTest, WritesOneLineWhenNoUsableLauncherIsFound) {
  const fs::path plain = folder.Path() / "plain";
  WriteFakeLauncher(plain, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path bin = folder.Path() / "bin";
  WriteFakeLauncher(bin);
  const struct {
    const char* name;
    std::string searchPath;
  } cases[] = {
      {"no search path", ""},
      {"folder without xdg-open", (folder.Path() / "missing").string()},
      {"xdg-open not executable", plain.string()},
      {"relative folder", fs::relative(bin).string()},
      {"empty entries only", ":::"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    LinkOpener opener(LinkOpener::Mode::Launch, c.searchPath);
    EXPECT_FALSE(opener.Open("https://example.com/"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("No xdg-open found; link not opened: https://example.com/"));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(argsFile));
}

}  // namespace
