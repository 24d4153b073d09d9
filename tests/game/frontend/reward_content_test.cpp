/*
 * Checks the shipped palette and daily rewards calendar, and the errors their loaders raise for a
 * broken file. Two tests load the real content folder and check what the game relies on, such as
 * distinct colour names and seven days. The parameterized test changes one entry of a shipped
 * file, writes the result to a temporary folder and loads it from there. The error must name both
 * the file and the entry at fault.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "game/content_path.h"
#include "game/frontend/daily_rewards_content.h"
#include "game/frontend/jockey_colors.h"
#include "tests/support/temp_folder.h"

namespace furlong::frontend {
namespace {

using Json = nlohmann::json;

TEST(JockeyColorsContent, TheShippedPaletteHasDistinctNamedColoursFromAFreeFirstOne) {
  const auto colours = LoadJockeyColors(ContentFolder());
  ASSERT_GE(colours.size(), 8u);
  EXPECT_EQ(colours[0].price, 0);
  std::set<std::string> names;
  for (const auto& colour : colours) names.insert(colour.name);
  // The set drops duplicates, so equal sizes mean that no two colours share a name.
  EXPECT_EQ(names.size(), colours.size());
  EXPECT_EQ(Palette(colours).size(), colours.size());
  EXPECT_EQ(Palette(colours)[1], colours[1].color);
}

TEST(DailyRewardsContent, TheShippedCalendarGivesSevenPrizesInUnitsTheGameCredits) {
  const auto content = LoadDailyRewardsContent(ContentFolder());
  ASSERT_EQ(content.days.size(), kCalendarDays);
  for (const auto& day : content.days) {
    // Prizes the game shows and spends: nothing of it shows or spends gems.
    EXPECT_TRUE(day.unit == "Coins" || day.unit == "Coins x2") << day.unit;
    EXPECT_GT(day.reward, 0) << day.unit;
  }
  // This has to stop the test on failure, because front() on an empty list is undefined.
  ASSERT_GE(content.wheelItems.size(), 2u);
  const auto& first = content.wheelItems.front();
  EXPECT_EQ(first.prefix, "x");
  // Item types count from 1 and counters from 0, so an item of type 1 takes its name from
  // counters[0]. The affix is that name after a space, and at() throws if the type has no counter.
  EXPECT_EQ(first.affix, " " + content.counters.at(static_cast<size_t>(first.itemType - 1)).name);
}

// A shipped file with one change, and the entry its error must name.
struct Fault {
  const char* name;
  const char* file;
  Json::json_pointer where;
  Json value;
  std::string named;
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class RewardContentFaults : public ::testing::TestWithParam<Fault> {
 protected:
  // Returns the message of the std::runtime_error that the matching loader throws for the changed
  // file. An exception of another type is not caught here and fails the test by itself.
  std::string ErrorOf(const Fault& fault) {
    Json json = Json::parse(*engine::ReadFileBytes(ContentFolder() / fault.file));
    // Assigning through a JSON pointer replaces an entry that exists and creates one that doesn't.
    // So "/colors/0/shade" adds a member, and "/days/7" appends an eighth day to the seven at
    // indices 0 to 6.
    json[fault.where] = fault.value;
    engine::WriteFileAtomic(folder.Path() / fault.file, json.dump());
    try {
      // The file name is a char pointer; wrapping it in a std::string compares the text instead of
      // the addresses.
      if (std::string(fault.file) == "jockey_colors.json")
        LoadJockeyColors(folder.Path());
      else
        LoadDailyRewardsContent(folder.Path());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  testing_support::TempFolder folder;
};

TEST_P(RewardContentFaults, NameTheFileAndTheEntry) {
  const std::string error = ErrorOf(GetParam());
  EXPECT_NE(error.find(GetParam().file), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
}

// Expected paths are written with dots and brackets, so the pointer "/colors/2/color" is reported
// as "colors[2].color". A wrong list length is reported on the list itself: the entry added at
// "/days/7" gives an error on "days".
INSTANTIATE_TEST_SUITE_P(
    Files, RewardContentFaults,
    ::testing::Values(
        Fault{"NoColours", "jockey_colors.json", Json::json_pointer("/colors"), Json::array(),
              "colors: must be a list of at least one entry"},
        Fault{"ColourNotHex", "jockey_colors.json", Json::json_pointer("/colors/2/color"), "red",
              "colors[2].color: must be a colour written #rrggbb"},
        Fault{"NegativePrice", "jockey_colors.json", Json::json_pointer("/colors/1/price"), -5,
              "colors[1].price: must be a whole number from 0 up"},
        Fault{"UnknownColourEntry", "jockey_colors.json", Json::json_pointer("/colors/0/shade"),
              0.5, "colors[0].shade: unknown member"},
        Fault{"ADayThatIsNoObject", "daily_rewards.json", Json::json_pointer("/days/6"), nullptr,
              "days[6]: must be an object"},
        Fault{"EightDays", "daily_rewards.json", Json::json_pointer("/days/7"),
              Json{{"unit", "Coins"}, {"amount", 1}}, "days: must be a list of exactly 7 entries"},
        Fault{"NamelessUnit", "daily_rewards.json", Json::json_pointer("/days/3/unit"), "",
              "days[3].unit: must be a non-empty text"},
        Fault{"ItemOfNoCounter", "daily_rewards.json", Json::json_pointer("/wheel/items/1/type"), 9,
              "wheel.items[1].type: must name one of the counters, from 1"},
        Fault{"ItemWorthNothing", "daily_rewards.json", Json::json_pointer("/wheel/items/0/value"),
              0, "wheel.items[0].value: must be above 0"},
        Fault{"NegativeChance", "daily_rewards.json",
              Json::json_pointer("/wheel/items/0/dropChance"), -1,
              "wheel.items[0].dropChance: must be a number from 0 up"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace furlong::frontend
