/*
 * Checks the command line of the balance lab and the text of its progress bar. A parse yields
 * options together with an error text, which stays empty on success.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/balance/lab_options.h"
#include "app/balance/progress_bar.h"

namespace balance {
namespace {

ParsedLabOptions Parse(std::vector<std::string_view> args) {
  return ParseLabOptions(args);
}

TEST(LabOptionsTest, ReadsEveryFlagInEitherSpelling) {
  // Values follow their flag either as the next argument or after '='. The numbers all differ, so
  // a value stored in the wrong option would show.
  const ParsedLabOptions parsed =
      Parse({"--races", "7", "--careers=3", "--race-cap", "40", "--sweep-tiers=2", "--jobs", "5",
             "--out", "report", "--content=c", "--no-plots"});
  ASSERT_EQ(parsed.error, "");
  const LabOptions& options = parsed.options;
  EXPECT_EQ(options.seedsPerCell, 7);
  EXPECT_EQ(options.careersPerStyle, 3);
  EXPECT_EQ(options.careerRaceCap, 40);
  EXPECT_EQ(options.sweepTiers, 2);
  EXPECT_EQ(options.threads, 5u);
  EXPECT_EQ(options.out, "report");
  EXPECT_EQ(options.contentDir, "c");
  EXPECT_FALSE(options.plots);
}

TEST(LabOptionsTest, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  // The message names the flag alone, even for "--jobs=two". The "-1" after "--careers" is read as
  // its value, not as another flag.
  const Case cases[] = {
      {{"--fast"}, "unknown argument '--fast'"},
      {{"--races"}, "--races needs a value"},
      {{"--races", "0"}, "--races expects a count from 1, found '0'"},
      {{"--jobs=two"}, "--jobs expects a count from 1, found 'two'"},
      {{"--careers", "-1"}, "--careers expects a count from 1, found '-1'"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).error, c.error);
}

TEST(ProgressBarTest, ShowsTheRacesDoneAndTheTimeLeftAtThePaceSoFar) {
  EXPECT_EQ(ProgressBar::Line(0, 10, 0, 10), "[..........] 0/10 races");
  // Four races in 8 s make 2 s each, so the six left need 12 s. Likewise 99 races at 2 s are 198
  // s, or 3 min 18 s. With none done there is no pace yet, and with all done no time is left to
  // show.
  EXPECT_EQ(ProgressBar::Line(4, 10, 8, 10), "[####......] 4/10 races, 12 s left");
  EXPECT_EQ(ProgressBar::Line(1, 100, 2, 10), "[..........] 1/100 races, 3 min 18 s left");
  EXPECT_EQ(ProgressBar::Line(10, 10, 20, 10), "[##########] 10/10 races");
}

}  // namespace
}  // namespace balance
