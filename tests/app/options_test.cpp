/*
 * Checks how command-line words become options and what the usage text says. A table of argument
 * lists runs through one test that compares the error message alone; separate tests then read the
 * parsed values, since an empty error does not show that a value reached its field. Some usage
 * tests pin whole lines or a fixed column, so a change of layout fails them too.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/window_keys.h"

namespace {

using app::Options;
using app::ParseOptions;

struct OptionsCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits and underscores.
  const char* name;
  std::vector<std::string_view> args;
  const char* error;  // empty when the arguments are understood
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionsCase; a failure then prints the case's name.
void PrintTo(const OptionsCase& c, std::ostream* out) {
  *out << c.name;
}

class OptionsTable : public testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTable, AcceptsOrNamesTheProblem) {
  EXPECT_EQ(ParseOptions(GetParam().args).error, GetParam().error);
}

// Some rows are there for their edges: 5s starts with a digit yet is refused whole, --headless=1
// is reported with its tail because that flag takes no value, and an empty folder gives one
// message in both forms.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OptionsTable,
    testing::Values(
        OptionsCase{"none", {}, ""},
        OptionsCase{"every_flag",
                    {"--headless", "--data-dir", "d", "--seed", "7", "--scene", "S", "--script",
                     "f", "--frames", "3", "--help"},
                    ""},
        OptionsCase{"equals_form", {"--seed=7", "--data-dir=d"}, ""},
        OptionsCase{"unknown_flag", {"--fast"}, "unknown argument '--fast'"},
        OptionsCase{"stray_word", {"play"}, "unknown argument 'play'"},
        OptionsCase{"missing_value", {"--scene"}, "--scene needs a value"},
        OptionsCase{
            "seed_not_a_number", {"--seed", "x1"}, "--seed expects a whole number, found 'x1'"},
        OptionsCase{"negative_seed", {"--seed=-1"}, "--seed expects a whole number, found '-1'"},
        OptionsCase{"negative_frames",
                    {"--frames", "-5"},
                    "--frames expects a count of frames, found '-5'"},
        OptionsCase{"frames_with_tail",
                    {"--frames", "5s"},
                    "--frames expects a count of frames, found '5s'"},
        OptionsCase{"flag_without_value_form", {"--headless=1"}, "unknown argument '--headless=1'"},
        OptionsCase{
            "empty_data_dir", {"--data-dir", ""}, "--data-dir expects a folder, found nothing"},
        OptionsCase{"empty_data_dir_equals_form",
                    {"--data-dir="},
                    "--data-dir expects a folder, found nothing"}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

TEST(Options, ValuesLandInTheirFieldsInBothForms) {
  const std::vector<std::string_view> args{"--headless",       "--data-dir", "saves",
                                           "--seed=42",        "--scene",    "Derby",
                                           "--script=run.txt", "--frames",   "90"};
  const Options options = ParseOptions(args).options;
  EXPECT_TRUE(options.headless);
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.dataDir, "saves");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.scene, "Derby");
  EXPECT_EQ(options.script, std::filesystem::path("run.txt"));
  EXPECT_EQ(options.frames, 90);
}

TEST(Options, AbsentFlagsStayUnset) {
  const Options options = ParseOptions({}).options;
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.dataDir || options.seed || options.scene || options.script ||
               options.frames);
}

TEST(Options, VersionIsAFlagOfItsOwn) {
  const std::vector<std::string_view> args{"--version"};
  const app::ParsedOptions parsed = ParseOptions(args);
  EXPECT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.version);
  EXPECT_FALSE(parsed.options.help);
}

TEST(Options, UsageNamesEveryFlag) {
  const std::string usage = app::Usage({}, "data");
  for (const char* flag : {"--headless", "--script", "--scene", "--data-dir", "--seed", "--frames",
                           "--version", "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

TEST(Options, UsageListsTheScenesGiven) {
  const std::vector<std::string_view> scenes{"Splash", "Derby"};
  // The line breaks on both sides pin the whole line, so an extra scene or a trailing space would
  // fail.
  EXPECT_NE(app::Usage(scenes, "data").find("\nscenes: Splash Derby\n"), std::string::npos);
}

TEST(Options, UsageListsEveryWindowKeyWithWhatItDoes) {
  const std::string usage = app::Usage({}, "data");
  EXPECT_NE(usage.find("  left mouse button   press what is under the pointer\n"),
            std::string::npos);
  for (const app::WindowKey& key : app::kWindowKeys) {
    const std::string line = "  " + std::string(key.name);
    // The space after the name keeps a key called S from matching a line for Space.
    const size_t at = usage.find("\n" + line + " ");
    ASSERT_NE(at, std::string::npos) << key.name;
    // The match begins at the line break before the key's line, so at + 23 is column 22 of that
    // line, counted from 0. The mouse line above has the same layout: 2 spaces, 17 characters and
    // 3 spaces make 22. A name can thus have 19 characters at most.
    EXPECT_EQ(usage.substr(at + 23, key.does.size()), key.does) << key.name;
  }
}

TEST(Options, UsageNamesThisRunsDataFolder) {
  EXPECT_NE(app::Usage({}, "/home/rider/saves")
                .find("saves and settings (this run): /home/rider/saves\n"),
            std::string::npos);
}

}  // namespace
