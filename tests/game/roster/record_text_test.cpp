/*
 * Checks the JSON text of the roster's records in both directions. ToText is compared with exact
 * strings, which fix the member order, the absence of spaces and the form of numbers; ReadText is
 * given both that output and hand-written text. ReadText returns an empty string on success and
 * otherwise a message naming the fault, and after a fault the record keeps the values it had,
 * which the tests check by comparing the record afterwards.
 */
#include "game/roster/record_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/horse_record.h"

namespace furlong::roster {
namespace {

// The four texture numbers run from 4 to 7 and the skills differ from each other, so two swapped
// members would show in the text. The skills go, in order, to maxSpeed, acceleration, maxStamina,
// sprintForce and jumpForce. isAdult is not set here and comes from HorseRecord.
HorseData SampleHorse() {
  HorseData horse = testing_support::HorseRecord("Misty Dawn", {.horseClass = 2,
                                                                .isMale = true,
                                                                .level = 3,
                                                                .price = 1500,
                                                                .texture1 = 4,
                                                                .texture2 = 5,
                                                                .skills = {7, 12, 0, 21, 50}});
  horse.horseID = 12;
  horse.textureSpots1 = 6;
  horse.textureSpots2 = 7;
  horse.spotsActive = {true, false, true, false, false, true};
  horse.isOwned = true;
  horse.parentFemaleID = 9;
  return horse;
}

TEST(RecordText, HorseIsCompactWithEveryMemberInDeclarationOrder) {
  EXPECT_EQ(ToText(SampleHorse()),
            R"({"horseID":12,"horseClass":2,"horseName":"Misty Dawn","isMale":true,"level":3,)"
            R"("levelUpPoints":0,"price":1500,"texture1":4,"texture2":5,"textureSpots1":6,)"
            R"("textureSpots2":7,"spotsActive":[true,false,true,false,false,true],"patternId":0,)"
            R"("isOwned":true,"isInPasture":false,"isAdult":true,"isNursing":false,)"
            R"("isSelected":false,"maxSpeed":7.0,"acceleration":12.0,"maxStamina":0.0,)"
            R"("sprintForce":21.0,"jumpForce":50.0,"parentMaleID":0,"parentFemaleID":9})");
}

// Default values are written out too: an unset name becomes "" and an unset spot list becomes [],
// so a fresh record still names its members.
TEST(RecordText, FreshHorseWritesEmptyNameAndSpotArray) {
  EXPECT_EQ(ToText(HorseData{}),
            R"({"horseID":0,"horseClass":0,"horseName":"","isMale":false,"level":0,)"
            R"("levelUpPoints":0,"price":0,"texture1":0,"texture2":0,"textureSpots1":0,)"
            R"("textureSpots2":0,"spotsActive":[],"patternId":0,"isOwned":false,)"
            R"("isInPasture":false,"isAdult":false,"isNursing":false,"isSelected":false,)"
            R"("maxSpeed":0.0,"acceleration":0.0,"maxStamina":0.0,"sprintForce":0.0,)"
            R"("jumpForce":0.0,"parentMaleID":0,"parentFemaleID":0})");
}

TEST(RecordText, OwnedHorsesIsCompactInDeclarationOrder) {
  OwnedHorses owned;
  owned.ownedHorsesCount = 3;
  owned.ownedHorseIds = {1, 2, 5};
  owned.currentMaxID = 5;
  EXPECT_EQ(ToText(owned),
            R"({"ownedHorsesCount":3,"ownedHorseIds":[1,2,5],"currentMaxID":5,"shopHorses":0,)"
            R"("shopHorsesIds":[]})");
}

TEST(RecordText, NegativeNumbersCarryASign) {
  HorseData horse;
  horse.horseID = -4;
  horse.maxSpeed = -3;
  const std::string text = ToText(horse);
  // The comma in the searched text ends the number, so -45 would not pass for -4.
  EXPECT_NE(text.find(R"("horseID":-4,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("maxSpeed":-3.0,)"), std::string::npos) << text;
}

TEST(RecordText, FloatsAlwaysShowAFractionAndReadBackExactly) {
  struct Case {
    float value;
    const char* expected;  // null where only the exact read-back matters
  };
  // 0.1f must come out as 0.1 and not with the further digits of its nearest binary value. The
  // last two cases are the largest and the smallest positive float, where an imprecise writer
  // would lose bits.
  const std::vector<Case> cases = {
      {0.0f, "0.0"},
      {7.0f, "7.0"},
      {50.0f, "50.0"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {12.25f, "12.25"},
      {1e20f, nullptr},
      {1e-30f, nullptr},
      {std::numeric_limits<float>::max(), nullptr},
      {std::numeric_limits<float>::denorm_min(), nullptr},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    HorseData horse;
    horse.maxStamina = value;
    const std::string text = ToText(horse);
    // 13 is the length of "maxStamina": with its quotes and colon. sprintForce follows it in the
    // text, so the next comma ends the number.
    const auto begin = text.find(R"("maxStamina":)") + 13;
    const std::string written = text.substr(begin, text.find(',', begin) - begin);
    EXPECT_NE(written.find('.'), std::string::npos) << written;
    if (expected) {
      EXPECT_EQ(written, expected);
    }
    EXPECT_EQ(std::strtof(written.c_str(), nullptr), value) << written;

    HorseData read;
    ASSERT_EQ(ReadText(text, read), "");
    EXPECT_EQ(read.maxStamina, value);
  }
}

TEST(RecordText, NamesAreEscapedAndReadBack) {
  struct Case {
    std::string name;
    std::string written;
  };
  const std::vector<Case> cases = {
      {R"(Say "Hi")", R"("Say \"Hi\"")"},
      {R"(Back\slash)", R"("Back\\slash")"},
      {"Tab\tNew\nLine\rFeed\fBell\b", R"("Tab\tNew\nLine\rFeed\fBell\b")"},
      {std::string("Nul\0One\x01Us\x1F", 11), R"("Nul\u0000One\u0001Us\u001f")"},
      {"Café / Ünïcode", "\"Café / Ünïcode\""},
  };
  for (const auto& [name, written] : cases) {
    SCOPED_TRACE(written);
    HorseData horse;
    horse.horseName = name;
    const std::string text = ToText(horse);
    EXPECT_NE(text.find(R"("horseName":)" + written + ","), std::string::npos) << text;

    HorseData read;
    ASSERT_EQ(ReadText(text, read), "");
    EXPECT_EQ(read.horseName, name);
  }
}

TEST(RecordText, RecordsReadBackEqual) {
  HorseData horse;
  ASSERT_EQ(ReadText(ToText(SampleHorse()), horse), "");
  EXPECT_EQ(horse, SampleHorse());

  OwnedHorses owned;
  owned.ownedHorsesCount = 2;
  owned.ownedHorseIds = {3, 7};
  owned.currentMaxID = 7;
  owned.shopHorses = 1;
  owned.shopHorsesIds = {40};
  OwnedHorses read;
  ASSERT_EQ(ReadText(ToText(owned), read), "");
  EXPECT_EQ(read, owned);
}

TEST(RecordText, MissingMembersKeepTheirFieldAndUnknownOnesAreIgnored) {
  HorseData horse = SampleHorse();
  // The unknown colour is skipped, the integer 9 is accepted for a float, and the members not
  // named keep the sample's values.
  ASSERT_EQ(ReadText(R"({"horseID":30,"colour":"bay","maxSpeed":9})", horse), "");
  HorseData expected = SampleHorse();
  expected.horseID = 30;
  expected.maxSpeed = 9;
  EXPECT_EQ(horse, expected);

  HorseData fresh;
  ASSERT_EQ(ReadText(R"({"horseName":"Lone"})", fresh), "");
  EXPECT_EQ(fresh.level, 0);
  EXPECT_TRUE(fresh.spotsActive.empty());
  EXPECT_EQ(fresh.horseName, "Lone");
}

TEST(RecordText, UnreadableTextLeavesTheRecordUntouched) {
  struct Case {
    const char* text;
    const char* failure;
  };
  // In the fifth case level is valid and comes before the bad horseID; it would change from 3 to 1
  // if members were stored as they are read. The two long integers lie one past each end of the
  // 32-bit range, and 1e39 is above the largest float, about 3.4e38.
  const std::vector<Case> cases = {
      {"", "its text is not valid JSON"},
      {R"({"horseID":12)", "its text is not valid JSON"},
      {"[1,2]", "its text is not a JSON object"},
      {R"("horse")", "its text is not a JSON object"},
      {R"({"level":1,"horseID":"12"})", "member horseID is not a 32-bit integer"},
      {R"({"horseID":1.5})", "member horseID is not a 32-bit integer"},
      {R"({"horseID":2147483648})", "member horseID is not a 32-bit integer"},
      {R"({"horseID":-2147483649})", "member horseID is not a 32-bit integer"},
      {R"({"horseName":5})", "member horseName is not a string"},
      {R"({"isMale":1})", "member isMale is not true or false"},
      {R"({"spotsActive":[true,0]})", "member spotsActive is not an array of true and false"},
      {R"({"maxSpeed":"fast"})", "member maxSpeed is not a 32-bit float"},
      {R"({"maxSpeed":1e39})", "member maxSpeed is not a 32-bit float"},
  };
  for (const auto& [text, failure] : cases) {
    SCOPED_TRACE(text);
    HorseData horse = SampleHorse();
    EXPECT_EQ(ReadText(text, horse), failure);
    EXPECT_EQ(horse, SampleHorse());
  }

  OwnedHorses owned;
  owned.ownedHorseIds = {1};
  EXPECT_EQ(ReadText(R"({"ownedHorseIds":[1,"2"]})", owned),
            "member ownedHorseIds is not an array of 32-bit integers");
  EXPECT_EQ(owned.ownedHorseIds, std::vector<int32_t>{1});
}

TEST(RecordText, ReadsTheLastOfRepeatedMembersAndSkipsNestedUnknownOnes) {
  struct Case {
    const char* text;
    const char* failure;
    int32_t horseID;
  };
  // The last of repeated members decides, whether it is good or bad. A horseID nested in an
  // unknown member does not count. With both isMale and horseID wrong, the message names horseID,
  // which is declared first though it stands second in the text. Where a read fails, the id stays
  // at the default 0, even if the text holds a valid horseID.
  const std::vector<Case> cases = {
      {R"({"horseID":"x","horseID":3})", "", 3},
      {R"({"horseID":3,"horseID":"x"})", "member horseID is not a 32-bit integer", 0},
      {R"({"extra":{"horseID":"x","a":[1,{"b":[]}]},"horseID":4,"more":[[true]]})", "", 4},
      {R"({"isMale":1,"horseID":"x"})", "member horseID is not a 32-bit integer", 0},
      {R"({"spotsActive":[true,[false]],"horseID":5})",
       "member spotsActive is not an array of true and false", 0},
      {R"({"spotsActive":{"0":true}})", "member spotsActive is not an array of true and false", 0},
      {R"({"horseID":5,"maxSpeed":-3,"jumpForce":18446744073709551615})", "", 5},
  };
  for (const auto& [text, failure, horseID] : cases) {
    SCOPED_TRACE(text);
    HorseData horse;
    EXPECT_EQ(ReadText(text, horse), failure);
    EXPECT_EQ(horse.horseID, horseID);
  }
  HorseData horse;
  ASSERT_EQ(ReadText(R"({"maxSpeed":-3,"jumpForce":18446744073709551615,"spotsActive":[]})", horse),
            "");
  EXPECT_EQ(horse.maxSpeed, -3.0f);
  // The text is 2^64 - 1, the largest unsigned 64-bit integer. A float has 24 significant bits, so
  // both sides round to 2^64 and compare equal.
  EXPECT_EQ(horse.jumpForce, 18446744073709551615.0f);
  EXPECT_TRUE(horse.spotsActive.empty());
}

TEST(RecordText, ReadsTheFullIntegerRange) {
  OwnedHorses owned;
  // Both ends of the range are still valid; the values one step further are refused above.
  ASSERT_EQ(ReadText(R"({"currentMaxID":2147483647,"shopHorses":-2147483648})", owned), "");
  EXPECT_EQ(owned.currentMaxID, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(owned.shopHorses, std::numeric_limits<int32_t>::min());
}

}  // namespace
}  // namespace furlong::roster
