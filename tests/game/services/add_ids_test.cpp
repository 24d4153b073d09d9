/*
 * Checks how the service settings are read from services.json in the content folder, overridden by
 * an optional file of the same name in the data folder, and kept in static members. A load first
 * empties the settings, and a fault makes it throw and leaves them empty. The first group calls
 * Load on two temporary folders; the second goes through the facade's start, which logs the fault
 * instead of passing it on. Static values outlive a test, so each test loads before it reads.
 */
#include "game/services/add_ids.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/content_path.h"
#include "game/services/adds_calling.h"
#include "game/services/service_settings.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/temp_folder.h"

namespace furlong::services {
namespace {

class AddIdsTest : public ::testing::Test {
 protected:
  void WriteContent(std::string_view json) {
    engine::WriteFileAtomic(content.Path() / "services.json", json);
  }
  void WriteLocal(std::string_view json) {
    // Same file name as the content file; the folder alone makes it the override.
    engine::WriteFileAtomic(data.Path() / "services.json", json);
  }
  void Load() { AddIds::Load(content.Path(), data.Path()); }
  // The message of the load's failure; empty when it loaded.
  std::string LoadError() {
    // Only a runtime_error is turned into text. An exception of another type passes through and
    // fails the test.
    try {
      Load();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return {};
  }

  testing_support::TempFolder content;
  testing_support::TempFolder data;
};

TEST_F(AddIdsTest, ReadsEverySettingFromTheContentFile) {
  WriteContent(R"({"AppLovinInterstitialId": "i", "AppLovinRVId": "r", "ApplovinSdkKey": "k",
                   "propertyID": "p", "AppName": "Furlong", "Package": "pkg", "Bundle": 42})");
  Load();
  EXPECT_EQ(AddIds::AppLovinInterstitialId, "i");
  EXPECT_EQ(AddIds::AppLovinRVId, "r");
  EXPECT_EQ(AddIds::ApplovinSdkKey, "k");
  EXPECT_EQ(AddIds::propertyID, "p");
  EXPECT_EQ(AddIds::AppName, "Furlong");
  EXPECT_EQ(AddIds::Package, "pkg");
  EXPECT_EQ(AddIds::Bundle, 42);
}

TEST_F(AddIdsTest, ReadsTheAdServiceSettings) {
  WriteContent(
      R"({"storeHost": "https://store.test", "crossPromoDescriptorUrl": "http://promo/d.json",
                   "networkTestInterstitialId": "ti", "networkTestRewardedId": "tr",
                   "installedPackages": ["com.a.b", "org.c"],
                   "adNetwork": {"initSeconds": 2, "fillRate": 0.25, "loadSeconds": 3,
                                 "displayFailureRate": 0.5, "closeAfterSeconds": 4}})");
  Load();
  EXPECT_EQ(ServiceSettings::storeHost, "https://store.test");
  EXPECT_EQ(ServiceSettings::crossPromoDescriptorUrl, "http://promo/d.json");
  EXPECT_EQ(ServiceSettings::networkTestInterstitialId, "ti");
  EXPECT_EQ(ServiceSettings::networkTestRewardedId, "tr");
  EXPECT_EQ(ServiceSettings::installedPackages, (std::vector<std::string>{"com.a.b", "org.c"}));
  // The values stand in the order initSeconds, fillRate, loadSeconds, displayFailureRate,
  // closeAfterSeconds.
  EXPECT_EQ(ServiceSettings::adNetwork, (engine::sdk::AdNetworkSettings{2, 0.25, 3, 0.5, 4}));
}

TEST_F(AddIdsTest, DataFolderFileOverridesSingleAdNetworkEntries) {
  WriteContent(R"({"adNetwork": {"fillRate": 0.5, "loadSeconds": 3}})");
  // The nested object is merged member by member: fillRate goes from 0.5 to 0 and loadSeconds
  // stays 3. The 0 counts as a given value, not as a missing one.
  WriteLocal(R"({"adNetwork": {"fillRate": 0}})");
  Load();
  // Starts from the struct's defaults, because entries found in neither file must keep them.
  engine::sdk::AdNetworkSettings expected;
  expected.fillRate = 0;
  expected.loadSeconds = 3;
  EXPECT_EQ(ServiceSettings::adNetwork, expected);
}

TEST_F(AddIdsTest, DataFolderFileOverridesEntryByEntryAndMissingEntriesAreEmpty) {
  WriteContent(R"({"AppName": "Furlong", "AppLovinRVId": "content", "Bundle": 3})");
  // AppLovinRVId is in both files and the local one wins. The key is only here and is added, while
  // AppName and Bundle are only in the content file and stay.
  WriteLocal(R"({"AppLovinRVId": "local", "ApplovinSdkKey": "secret"})");
  Load();
  EXPECT_EQ(AddIds::AppName, "Furlong");
  EXPECT_EQ(AddIds::AppLovinRVId, "local");
  EXPECT_EQ(AddIds::ApplovinSdkKey, "secret");
  EXPECT_EQ(AddIds::AppLovinInterstitialId, "");
  EXPECT_EQ(AddIds::propertyID, "");
  EXPECT_EQ(AddIds::Bundle, 3);
}

TEST_F(AddIdsTest, LoadingAgainStartsFromEmptySettings) {
  WriteContent(R"({"Package": "pkg", "Bundle": 7})");
  Load();
  // An empty object is a valid file, so this load succeeds and has to clear the earlier "pkg" and
  // 7 by itself.
  WriteContent(R"({})");
  Load();
  EXPECT_EQ(AddIds::Package, "");
  EXPECT_EQ(AddIds::Bundle, 0);
}

TEST_F(AddIdsTest, MalformedFileNamesTheFileAndTheEntryButNoValue) {
  // A problem names the entry by its path, with a dot for a nested member and an index for a list
  // item. 4294967296 is 2 to the power 32 and does not fit, and 1.5 is refused rather than
  // rounded. Names are matched by case, so AppLovinRvId is unknown. Two rows carry the word
  // "hidden" inside a value, for the last check in the loop.
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"({"AppName": "Furlong", "Bundle": "12"})", "Bundle: must be a 32-bit integer"},
      {R"({"Bundle": 4294967296})", "Bundle: must be a 32-bit integer"},
      {R"({"Bundle": 1.5})", "Bundle: must be a 32-bit integer"},
      {R"({"ApplovinSdkKey": 12345})", "ApplovinSdkKey: must be a text"},
      {R"({"AppLovinRvId": "x"})", "AppLovinRvId: unknown member"},
      {R"(["AppName"])", "must hold one JSON object"},
      {R"({"ApplovinSdkKey": "hidden)", "is not valid JSON (at byte"},
      {R"({"adNetwork": {"fillRate": 1.5}})", "adNetwork.fillRate: must be a number from 0 to 1"},
      {R"({"adNetwork": {"loadSeconds": -1}})",
       "adNetwork.loadSeconds: must be a number from 0 to 600"},
      {R"({"adNetwork": {"fillRate": "all"}})", "adNetwork.fillRate: must be a number"},
      {R"({"adNetwork": {"fill": 1}})", "adNetwork.fill: unknown member"},
      {R"({"adNetwork": 1})", "adNetwork: must be an object"},
      {R"({"installedPackages": "com.a"})", "installedPackages: must be a list"},
      {R"({"installedPackages": ["../hidden"]})", "installedPackages[0]: must be a package id"},
      {R"({"AppName": "Furlong", "Bundle": 1e999})",
       "is not valid JSON (a number is out of range)"},
      {R"({"storeHost": 443})", "storeHost: must be a text"},
  };
  // Valid and empty, so that each fault can only come from the local file.
  WriteContent("{}");
  for (const auto& c : cases) {
    WriteLocal(c.json);
    const std::string error = LoadError();
    // Both files have the same name, so the message needs the full path to tell which one is at
    // fault.
    EXPECT_NE(error.find((data.Path() / "services.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    // Settings can hold keys, so a message must not quote the value it rejects, not even when the
    // JSON breaks off in the middle of it.
    EXPECT_EQ(error.find("hidden"), std::string::npos) << error;
  }
}

TEST_F(AddIdsTest, FailedLoadLeavesEverySettingEmpty) {
  WriteContent(R"({"AppName": "Furlong", "Bundle": 5})");
  // Fills the settings first. The failed load must neither keep these older values nor leave the
  // AppName it could read from the valid content file.
  Load();
  WriteLocal(R"({"Bundle": "five"})");
  EXPECT_FALSE(LoadError().empty());
  EXPECT_EQ(AddIds::AppName, "");
  EXPECT_EQ(AddIds::Bundle, 0);
}

TEST_F(AddIdsTest, MissingContentFileIsAnError) {
  // Nothing has been written to either folder. Only the content file is required; other tests load
  // without a local one.
  const std::string error = LoadError();
  EXPECT_NE(error.find("services.json: cannot be read"), std::string::npos) << error;
}

TEST_F(AddIdsTest, ShippedContentFileLoads) {
  // Uses the game's own content with an empty data folder, so the shipped file has to be complete
  // by itself.
  EXPECT_NO_THROW(AddIds::Load(furlong::ContentFolder(), data.Path()));
  EXPECT_FALSE(AddIds::AppName.empty());
}

using AddIdsAtStart = ServicesTest;

TEST_F(AddIdsAtStart, TheWinningFacadeLoadsTheSettingsWithTheDataFolderOverride) {
  // Written before the facade is added, because AddComponent loads the settings at once, without a
  // frame. AppName is not in this file and must come from the shipped content.
  engine::WriteFileAtomic(folder.Path() / "services.json", R"({"AppLovinRVId": "local"})");
  world.CreateObject("Services").AddComponent<AddsCalling>();
  EXPECT_EQ(AddIds::AppLovinRVId, "local");
  EXPECT_FALSE(AddIds::AppName.empty());
}

TEST_F(AddIdsAtStart, BadSettingsAreLoggedAndTheFacadeStillRuns) {
  engine::WriteFileAtomic(folder.Path() / "services.json", R"({"Bundle": true})");
  // Capturing starts before the facade exists, since the fault is logged while it is being added.
  const engine::LogCapture log;
  auto& ads = world.CreateObject("Services").AddComponent<AddsCalling>();
  EXPECT_TRUE(log.ContainsFragment("services.json: Bundle: must be a 32-bit integer"));
  EXPECT_EQ(AddsCalling::Instance(), &ads);
  // One bad local entry empties everything, including the name that the shipped file holds.
  EXPECT_EQ(AddIds::AppName, "");
}

TEST_F(AddIdsAtStart, ANumberTooLargeToReadIsLoggedAndTheFacadeStillRuns) {
  // 1e999 follows the JSON grammar but exceeds what a double can hold. The reader therefore fails
  // on the number itself, before any check of the entry, and that failure must not escape from
  // AddComponent either.
  engine::WriteFileAtomic(folder.Path() / "services.json", R"({"adNetwork": {"fillRate": 1e999}})");
  const engine::LogCapture log;
  auto& ads = world.CreateObject("Services").AddComponent<AddsCalling>();
  EXPECT_TRUE(log.ContainsFragment("services.json: is not valid JSON (a number is out of range)"));
  EXPECT_EQ(AddsCalling::Instance(), &ads);
  EXPECT_EQ(AddIds::AppName, "");
}

}  // namespace
}  // namespace furlong::services
