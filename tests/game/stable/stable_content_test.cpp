/*
 * Checks the loader of the stable's prices and texts, first on the shipped content and then on
 * broken files. The shipped file is held to rules of content, such as rising prices. For the
 * faults, a case's JSON is written as stable.json into a temporary folder and loaded, and the
 * message of the error thrown is searched for the file name and the entry at fault.
 */
#include "game/stable/stable_content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "game/content_path.h"
#include "tests/support/temp_folder.h"

namespace furlong::stable {
namespace {

TEST(StableContent, TheShippedFileOffersAFreeFirstSlotAndDearerLaterOnes) {
  const StableContent content = LoadStableContent(ContentFolder());
  ASSERT_GE(content.stableSlotPrices.size(), 2u);
  EXPECT_EQ(content.stableSlotPrices.front(), 0);
  // Strictly greater, so two later slots at the same price fail as well.
  for (size_t i = 1; i < content.stableSlotPrices.size(); ++i)
    EXPECT_GT(content.stableSlotPrices[i], content.stableSlotPrices[i - 1]);
  EXPECT_FALSE(content.texts.lowCashPanel.empty());
  EXPECT_FALSE(content.texts.newHorseCaption.empty());
  EXPECT_FALSE(content.texts.foalBornCaption.empty());
}

struct FaultCase {
  const char* name;
  // The file's content; the marker TEXTS stands for a complete, valid texts member that the test
  // fills in.
  const char* json;
  const char* named;  // the entry the error must name
};

class StableContentFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  std::string ErrorOf(const std::string& json) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the load. Opening it also truncates, which lets one test call this several times.
    std::ofstream(folder.Path() / "stable.json") << json;
    try {
      LoadStableContent(folder.Path());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    // Reached when the load succeeds; the empty result then fails the callers' searches, so a
    // fault that is accepted does not pass unnoticed.
    return "";
  }
  testing_support::TempFolder folder;
};

// Every text but one, so that a case can leave that one out or spoil it.
std::string TextsWith(const std::string& lowCash) {
  // The argument is spliced in as raw JSON members: an empty one leaves lowCashPanel out, and one
  // with two members adds an extra entry.
  std::string texts = lowCash;
  const auto add = [&texts](const char* name) {
    // No comma goes before the first member, so the result is still valid JSON when lowCash is
    // empty.
    texts += std::string(texts.empty() ? "" : ", ") + "\"" + name + "\": \"text\"";
  };
  for (const char* name :
       {"firstSlotUnlock", "firstHorsePurchase", "firstUpgradeTut", "secondRaceTut", "breedingTut",
        "unlockStableSlot2Tut", "matureFoalTut", "thirdRaceTut", "noFreeStableSlotsPanel",
        "maxLevelReachedPanel", "statMaxedOutPanel", "stableEmptyBox", "isFoalingBox",
        "unlockPrevSlotUI", "marketSoldOutBox", "newHorseCaption"})
    add(name);
  for (const char* name : {"maleUnavailableOptionsParent", "femaleUnavailableOptionsParent",
                           "noFoalsAvailable", "foalBornCaption"})
    add(name);
  return "\"texts\": {" + texts + "}";
}

TEST_P(StableContentFaultTest, NamesTheFileAndTheEntry) {
  std::string json = GetParam().json;
  const auto at = json.find("TEXTS");
  // 5 is the length of the marker. A case without it, such as NoTexts, is written unchanged.
  if (at != std::string::npos) json.replace(at, 5, TextsWith("\"lowCashPanel\": \"text\""));
  const std::string error = ErrorOf(json);
  EXPECT_NE(error.find("stable.json"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
}

// Apart from NotJson, each row breaks one thing, so the message can be tied to that entry. List
// positions in messages count from 0: in [0, -5] the bad price is stableSlotPrices[1].
INSTANTIATE_TEST_SUITE_P(
    Faults, StableContentFaultTest,
    ::testing::Values(FaultCase{"NotJson", "{", "not valid JSON"},
                      FaultCase{"NoPrices", "{TEXTS}", "stableSlotPrices: missing member"},
                      FaultCase{"EmptyPrices", "{\"stableSlotPrices\": [], TEXTS}",
                                "stableSlotPrices: must be a list of at least one entry"},
                      FaultCase{"NegativePrice", "{\"stableSlotPrices\": [0, -5], TEXTS}",
                                "stableSlotPrices[1]: must be a whole number from 0 up"},
                      FaultCase{"FractionalPrice", "{\"stableSlotPrices\": [0, 2.5], TEXTS}",
                                "stableSlotPrices[1]: must be a whole number from 0 up"},
                      FaultCase{"NoTexts", "{\"stableSlotPrices\": [0]}", "texts: missing member"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StableContentFaultTest, AMissingEmptyOrUnknownTextIsNamed) {
  // Left open after the comma; the calls below append the texts and the closing brace.
  const std::string prices = "{\"stableSlotPrices\": [0], ";
  std::string error = ErrorOf(prices + TextsWith("") + "}");
  EXPECT_NE(error.find("texts.lowCashPanel: missing member"), std::string::npos) << error;
  error = ErrorOf(prices + TextsWith("\"lowCashPanel\": \"\"") + "}");
  EXPECT_NE(error.find("texts.lowCashPanel: must be a non-empty text"), std::string::npos) << error;
  error = ErrorOf(prices + TextsWith("\"lowCashPanel\": \"text\", \"other\": \"x\"") + "}");
  EXPECT_NE(error.find("texts.other: unknown member"), std::string::npos) << error;
}

}  // namespace
}  // namespace furlong::stable
