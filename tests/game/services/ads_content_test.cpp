/*
 * Checks that ads.json is read into the banner kind, the ad percentage and five units, and that a
 * fault names the file and the entry. Good text is written to a temporary folder and loaded
 * directly; broken text goes through LoadError, which turns the exception into its message.
 */
#include "game/services/ads/ads_content.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/files.h"
#include "game/content_path.h"
#include "tests/support/temp_folder.h"

namespace furlong::services {
namespace {

// A complete units member with different values for each unit, so that mixed-up units would show.
// It has no comma or outer braces; the tests that splice it in add those.
const std::string kUnits =
    R"("units": {"Big": {"RefreshTime": 5, "GAString": "B"}, "Native": {"RefreshTime": 4, "GAString": "N"},
                 "TopBanner": {"RefreshTime": 3, "GAString": "T"}, "SmartBanner": {"RefreshTime": 2, "GAString": "S"},
                 "InHouseAd": {"RefreshTime": 1.5, "GAString": "I"}})";

std::string LoadError(const std::string& json) {
  testing_support::TempFolder content;
  engine::WriteFileAtomic(content.Path() / "ads.json", json);
  try {
    LoadAdsContent(content.Path());
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  // Empty text stands for a load that succeeded.
  return {};
}

TEST(AdsContent, TheShippedFileLoads) {
  const AdsContent content = LoadAdsContent(furlong::ContentFolder());
  EXPECT_FALSE(content.big.gaString.empty());
  EXPECT_GT(content.inHouseAd.refreshTime, 0);
}

TEST(AdsContent, ReadsTheSwitchesAndEveryUnit) {
  testing_support::TempFolder folder;
  engine::WriteFileAtomic(folder.Path() / "ads.json",
                          R"({"Banner": "SmartBanner", "Ads": "P50", )" + kUnits + "}");
  const AdsContent content = LoadAdsContent(folder.Path());
  EXPECT_EQ(content.banner, Adds::BannerType::SmartBanner);
  EXPECT_EQ(content.ads, Adds::AdsPercentage::P50);
  EXPECT_EQ(content.big.gaString, "B");
  EXPECT_EQ(content.native.refreshTime, 4);
  EXPECT_EQ(content.topBanner.gaString, "T");
  EXPECT_EQ(content.smartBanner.refreshTime, 2);
  // 1.5 has an exact binary form, so comparing for equality holds.
  EXPECT_EQ(content.inHouseAd.refreshTime, 1.5f);
}

TEST(AdsContent, AFaultNamesTheFileAndTheEntry) {
  // The rows with a bad Big leave out the other four units and still expect Big's own fault, so
  // its members must be checked before the next unit is missed. A RefreshTime of 0 is already
  // refused, as it must lie above 0. The text is a std::string because several rows are joined
  // with kUnits.
  const struct {
    std::string json;
    const char* problem;
  } cases[] = {
      {"[]", "must hold one JSON object"},
      {R"({"Ads": "P100", )" + kUnits + "}", "Banner: missing member"},
      {R"({"Banner": "Bottom", "Ads": "P100", )" + kUnits + "}",
       "Banner: must be one of TopBanner, SmartBanner, None"},
      {R"({"Banner": "None", "Ads": 50, )" + kUnits + "}", "Ads: must be a text"},
      {R"({"Banner": "None", "Ads": "P25", )" + kUnits + "}", "Ads: must be one of P100, P50"},
      {R"({"Banner": "None", "Ads": "P100"})", "units: missing member"},
      {R"({"Banner": "None", "Ads": "P100", "units": {"Big": {"RefreshTime": 5, "GAString": "B"}}})",
       "units.Native: missing member"},
      {R"({"Banner": "None", "Ads": "P100", "units": {"Big": {"RefreshTime": 0, "GAString": "B"}}})",
       "units.Big.RefreshTime: must be a number above 0"},
      {R"({"Banner": "None", "Ads": "P100", "units": {"Big": {"RefreshTime": 5, "GAString": ""}}})",
       "units.Big.GAString: must be a non-empty text"},
      {R"({"Banner": "None", "Ads": "P100", "units": {"Big": {"RefreshTime": 5, "GAString": "B", "Tap": 1}}})",
       "units.Big.Tap: unknown member"},
      {R"({"Banner": "None", "Ads": "P100", "Sound": true, )" + kUnits + "}",
       "Sound: unknown member"},
  };
  for (const auto& c : cases) {
    const std::string error = LoadError(c.json);
    // A row that loads by mistake gives an empty message, which fails both searches.
    EXPECT_NE(error.find("ads.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace furlong::services
