/*
 * Feeds JSON text to ParseDescriptor and ParseShippedDescriptor and checks which apps are kept,
 * what their picture addresses become and what is logged. The tests wrap items with List, often
 * next to kGood as an item known to parse, and read the kept ids back through Ids. An item of the
 * wrong shape costs only itself, while a document refused as a whole gives no items. Downloaded
 * descriptors resolve relative pictures against a web address, shipped ones against a folder on
 * disk.
 */
#include "game/services/promo/cross_promo_descriptor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"

namespace furlong::services {
namespace {

constexpr const char* kBase = "https://promo.test/maker/apps.json?v=2";

// The items are pasted in as they stand, so the caller supplies the commas between them and any
// nesting or damage it wants to try.
std::string List(const std::string& items) {
  return R"({"AppsList-Android": [)" + items + "]}";
}

// The relative IconUrl makes this item depend on the base handed to the parser: the same text is
// kept or dropped as the base changes.
const std::string kGood =
    R"({"AppTitle": "Derby Dash", "IconUrl": "icons/dash.png", "Id": "com.maker.dash"})";

std::vector<std::string> Ids(const CrossPromoDescriptor& descriptor) {
  std::vector<std::string> ids;
  for (const auto& item : descriptor.Items) ids.push_back(item.Id);
  return ids;
}

TEST(CrossPromoDescriptor, ReadsTheAndroidListInOrderAndIgnoresTheRest) {
  const auto descriptor = ParseDescriptor(
      R"({"Version": 7, "AppsList-iOS": [{"AppTitle": "x", "IconUrl": "y", "Id": "ios.app"}],
          "AppsList-Android": [
            {"AppTitle": "Derby Dash", "IconUrl": "https://cdn.test/dash.png", "Id": "com.maker.dash", "Rating": 5},
            {"AppTitle": "Pony Pals", "IconUrl": "icons/pals.png", "Id": "com.maker.pals"}]})",
      kBase);
  EXPECT_EQ(descriptor.AppsCount, 2);
  // The document says 7, but that number is not carried over.
  EXPECT_EQ(descriptor.Version, 0);
  ASSERT_EQ(descriptor.Items.size(), 2u);
  // An absolute https address is kept unchanged, and the unknown Rating key does not cost the item
  // its place.
  EXPECT_EQ(descriptor.Items[0],
            (AppItem{"Derby Dash", "https://cdn.test/dash.png", "com.maker.dash"}));
  EXPECT_EQ(descriptor.Items[1].IconUrl, "https://promo.test/maker/icons/pals.png");
}

TEST(CrossPromoDescriptor, DropsItemsOfTheWrongShapeWithALineEach) {
  // Raw strings leave the \n of "Line\nBreak" as a JSON escape, so the control character exists
  // only once the parser has decoded the text.
  const struct {
    std::string item;
    // The tail of the log line, put after a fixed prefix that names the item by its index.
    const char* reason;
  } cases[] = {
      {R"("com.maker.dash")", "it is not an object"},
      {R"({"IconUrl": "a.png", "Id": "com.a"})", "its AppTitle is not a text"},
      {R"({"AppTitle": 5, "IconUrl": "a.png", "Id": "com.a"})", "its AppTitle is not a text"},
      {R"({"AppTitle": "A", "IconUrl": ["a.png"], "Id": "com.a"})", "its IconUrl is not a text"},
      {R"({"AppTitle": "A", "IconUrl": "a.png", "Id": null})", "its Id is not a text"},
      {R"({"AppTitle": "", "IconUrl": "a.png", "Id": "com.a"})",
       "its AppTitle is empty or too long"},
      {R"({"AppTitle": ")" + std::string(200, 'T') + R"(", "IconUrl": "a.png", "Id": "com.a"})",
       "its AppTitle is empty or too long"},
      {R"({"AppTitle": "Line\nBreak", "IconUrl": "a.png", "Id": "com.a"})",
       "its AppTitle holds control characters"},
      {R"({"AppTitle": "A", "IconUrl": "a.png", "Id": "../../data"})",
       "its Id is not a package id"},
      {R"({"AppTitle": "A", "IconUrl": "a.png", "Id": "com.a/b"})", "its Id is not a package id"},
      {R"({"AppTitle": "A", "IconUrl": "../secret.png", "Id": "com.a"})",
       "its IconUrl is not a usable address"},
      {R"({"AppTitle": "A", "IconUrl": "/root.png", "Id": "com.a"})",
       "its IconUrl is not a usable address"},
      {R"({"AppTitle": "A", "IconUrl": "file:///etc/passwd", "Id": "com.a"})",
       "its IconUrl is not a usable address"},
      {R"({"AppTitle": "A", "IconUrl": "ftp://cdn.test/a.png", "Id": "com.a"})",
       "its IconUrl is not a usable address"},
      {R"({"AppTitle": "A", "IconUrl": "https://cdn.test/)" + std::string(3000, 'a') +
           R"(.png", "Id": "com.a"})",
       "its IconUrl is not a usable address"},
  };
  for (const auto& c : cases) {
    const engine::LogCapture log;
    // The bad item goes first, which makes its index 0 in the log line, and kGood behind it shows
    // that parsing goes on after a drop.
    const auto descriptor = ParseDescriptor(List(c.item + "," + kGood), kBase);
    EXPECT_EQ(Ids(descriptor), (std::vector<std::string>{"com.maker.dash"})) << c.item;
    EXPECT_EQ(descriptor.AppsCount, 1) << c.item;
    EXPECT_TRUE(
        log.Contains(std::string("CrossPromo: app 0 of the descriptor was dropped: ") + c.reason))
        << c.item;
  }
}

TEST(CrossPromoDescriptor, RefusesWholeDocumentsThatAreNoObjectTooDeepOrTooLarge) {
  // The fourth text is cut off before its closing brackets. The sixth is valid JSON nested too
  // deep: 20 extra lists inside the outer object and list. The last is a good document that only
  // the trailing spaces push over the byte limit.
  const std::string cases[] = {
      "",
      "not json",
      R"([{"AppsList-Android": []}])",
      R"({"AppsList-Android": [)" + kGood,
      std::string(10000, '[') + std::string(10000, ']'),
      List(std::string(20, '[') + kGood + std::string(20, ']')),
      List(kGood) + std::string(kMaxDescriptorBytes, ' '),
  };
  for (const auto& text : cases) {
    const engine::LogCapture log;
    const auto descriptor = ParseDescriptor(text, kBase);
    // Cut to 60 characters, as one of the texts is 20000 brackets long.
    EXPECT_TRUE(descriptor.Items.empty()) << text.substr(0, 60);
    EXPECT_EQ(descriptor.AppsCount, 0);
    EXPECT_TRUE(log.ContainsFragment("CrossPromo: descriptor refused: ")) << text.substr(0, 60);
  }
}

TEST(CrossPromoDescriptor, BracketsInsideTextsDoNotCountAsNesting) {
  // Forty brackets are twice the extra nesting refused above, yet they are only characters of a
  // title here. The title also has to stay below the length limit, which 200 characters exceed.
  const std::string deepTitle =
      R"({"AppTitle": ")" + std::string(40, '[') + R"(", "IconUrl": "a.png", "Id": "com.a"})";
  EXPECT_EQ(ParseDescriptor(List(deepTitle), kBase).AppsCount, 1);
}

TEST(CrossPromoDescriptor, KeepsAtMostTheListLimit) {
  std::string items;
  // Every item but the first gets a comma in front. The items are identical, so the test also
  // relies on repeated ids being counted separately.
  for (size_t i = 0; i < kMaxDescriptorApps + 5; ++i) items += (i ? "," : "") + kGood;
  const engine::LogCapture log;
  EXPECT_EQ(ParseDescriptor(List(items), kBase).Items.size(), kMaxDescriptorApps);
  EXPECT_TRUE(log.ContainsFragment("were dropped"));
}

TEST(CrossPromoDescriptor, RelativePicturesNeedAWebBase) {
  EXPECT_TRUE(ParseDescriptor(List(kGood), "").Items.empty());
  // A base with no path gets the slash added: the host and port are followed by /icons/dash.png.
  EXPECT_EQ(ParseDescriptor(List(kGood), "http://127.0.0.1:8080").Items.at(0).IconUrl,
            "http://127.0.0.1:8080/icons/dash.png");
}

// The https picture that a downloaded descriptor may use is refused here, as are a step up, an
// absolute path and an empty path segment.
TEST(CrossPromoDescriptor, AShippedDescriptorTakesOnlyPicturesInItsOwnFolder) {
  // The test creates neither this folder nor the pictures; it compares path texts only.
  const std::filesystem::path folder = "/opt/furlong/content/crosspromo";
  const struct {
    const char* icon;
    const char* path;  // empty when the item is dropped
  } cases[] = {
      {"icons/dash.png", "/opt/furlong/content/crosspromo/icons/dash.png"},
      {"dash.png", "/opt/furlong/content/crosspromo/dash.png"},
      {"https://cdn.test/dash.png", ""},
      {"../dash.png", ""},
      {"/etc/passwd", ""},
      {"icons//dash.png", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon);
    const auto descriptor =
        ParseShippedDescriptor(List(R"({"AppTitle": "Derby Dash", "IconUrl": ")" +
                                    std::string(c.icon) + R"(", "Id": "com.maker.dash"})"),
                               folder);
    if (*c.path == '\0') {
      EXPECT_TRUE(descriptor.Items.empty());
    } else {
      // Stops the test before Items[0] is read from an empty list.
      ASSERT_EQ(descriptor.Items.size(), 1u);
      EXPECT_EQ(descriptor.Items[0].IconUrl, c.path);
    }
  }
}

}  // namespace
}  // namespace furlong::services
