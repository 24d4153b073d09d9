/*
 * Checks how two services.json files, one from a content folder and one from a data folder, become
 * the static settings of AddIds. The fixture writes both files into temporary folders and calls
 * AddIds::Load, and the tests read the static fields afterwards. Those fields outlive a single
 * test, so a check has to rely on its own load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/files.h"
#include "game/content_path.h"
#include "game/services/add_ids.h"
#include "game/services/service_settings.h"
#include "tests/support/temp_folder.h"

namespace furlong::services {
namespace {

class WebServiceSettingsTest : public ::testing::Test {
 protected:
  void Load(std::string_view content, std::string_view local) {
    engine::WriteFileAtomic(contentFolder.Path() / "services.json", content);
    engine::WriteFileAtomic(dataFolder.Path() / "services.json", local);
    AddIds::Load(contentFolder.Path(), dataFolder.Path());
  }

  testing_support::TempFolder contentFolder;
  testing_support::TempFolder dataFolder;
};

TEST_F(WebServiceSettingsTest, TheAddressesAndTheCrossPromotionIdentityAreSettings) {
  // The data folder's value wins key by key: the host and the bundle (9 becomes 10) are replaced,
  // while keys absent there keep the content folder's value.
  Load(R"({"WebAnalyticsHost": "https://collect.example", "IpEchoUrl": "https://echo.example",
           "GeolocationUrl": "https://geo.example/", "CrossPromoPropertyID": "UA-2",
           "CrossPromoPackage": "com.example.promo", "CrossPromoAppName": "Promo",
           "CrossPromoBundle": 9})",
       R"({"WebAnalyticsHost": "http://127.0.0.1:8080", "CrossPromoBundle": 10})");
  EXPECT_EQ(AddIds::WebAnalyticsHost, "http://127.0.0.1:8080");
  EXPECT_EQ(AddIds::IpEchoUrl, "https://echo.example");
  EXPECT_EQ(AddIds::GeolocationUrl, "https://geo.example/");
  EXPECT_EQ(AddIds::CrossPromoPropertyID, "UA-2");
  EXPECT_EQ(AddIds::CrossPromoPackage, "com.example.promo");
  EXPECT_EQ(AddIds::CrossPromoAppName, "Promo");
  EXPECT_EQ(AddIds::CrossPromoBundle, 10);
}

TEST_F(WebServiceSettingsTest, TheCrossPromotionVersionMustBeA32BitInteger) {
  // A quoted number, one more than the largest int32_t (2147483647), a fraction and a null: each
  // must be refused by a message naming the key.
  const char* values[] = {R"("3")", "2147483648", "1.5", "null"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    try {
      Load("{}", std::string(R"({"CrossPromoBundle": )") + value + "}");
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("CrossPromoBundle: must be a 32-bit integer"),
                std::string::npos)
          << error.what();
    }
    // A refused load leaves 0, even if an earlier test in the same process had left 10 in the
    // static field.
    EXPECT_EQ(AddIds::CrossPromoBundle, 0);
  }
}

// A first start reaches no outside host: every service address ships empty, and the store host
// only builds the pages a player opens in the browser.
TEST_F(WebServiceSettingsTest, TheShippedServiceAddressesAreEmpty) {
  // The data folder has no services.json here, so no local override can hide what the content
  // ships.
  AddIds::Load(furlong::ContentFolder(), dataFolder.Path());
  for (const std::string* address :
       {&AddIds::WebAnalyticsHost, &AddIds::IpEchoUrl, &AddIds::GeolocationUrl,
        &ServiceSettings::crossPromoDescriptorUrl}) {
    EXPECT_EQ(*address, "");
  }
  EXPECT_TRUE(ServiceSettings::storeHost.starts_with("https://"));
  EXPECT_FALSE(AddIds::CrossPromoPropertyID.empty());
}

}  // namespace
}  // namespace furlong::services
