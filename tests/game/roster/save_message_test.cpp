/*
 * Fixes the byte layout of a save message and the reasons given when bytes cannot be decoded. A
 * message is a 17-byte header, five bytes that introduce the string, the length in one or more
 * bytes, the text, and one end byte. The tests compare encoded bytes with ones written out by
 * hand, decode them again, and then cut or change a valid message at chosen offsets.
 */
#include "game/roster/save_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace furlong::roster {
namespace {

// Takes ints so that values above 0x7F can be listed without narrowing errors, and appends them
// one by one so that zero bytes are kept; a plain string literal would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int value : values) out.push_back(static_cast<char>(value));
  return out;
}

const std::string kHeader = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00});

TEST(SaveMessage, LaysOutHeaderStringRecordTextAndEnd) {
  const std::string message = EncodeSaveMessage(R"({"a":1})");
  // The 0x07 is the length of the seven characters that follow, which makes 17 + 5 + 1 + 7 + 1 =
  // 31 bytes.
  const std::string expected =
      kHeader + Bytes({0x06, 0x01, 0x00, 0x00, 0x00, 0x07}) + R"({"a":1})" + Bytes({0x0B});
  EXPECT_EQ(message, expected);
}

TEST(SaveMessage, LengthTakesSevenBitsPerByte) {
  struct Case {
    size_t length;
    std::string lengthBytes;
  };
  // The lengths sit on both sides of each step in size, 127 to 128 and 16383 to 16384. For 300 the
  // low seven bits are 44, which with the top bit set is 0xAC, and the remaining 2 is the second
  // byte.
  const std::vector<Case> cases = {
      {0, Bytes({0x00})},         {127, Bytes({0x7F})},         {128, Bytes({0x80, 0x01})},
      {300, Bytes({0xAC, 0x02})}, {16383, Bytes({0xFF, 0x7F})}, {16384, Bytes({0x80, 0x80, 0x01})},
  };
  for (const auto& [length, lengthBytes] : cases) {
    SCOPED_TRACE(length);
    const std::string text(length, 'x');
    const std::string message = EncodeSaveMessage(text);
    ASSERT_EQ(message.size(), 22 + lengthBytes.size() + length + 1);
    EXPECT_EQ(message.substr(22, lengthBytes.size()), lengthBytes);
    EXPECT_EQ(message.back(), 0x0B);
    const DecodedSaveMessage decoded = DecodeSaveMessage(message);
    ASSERT_TRUE(decoded.ok()) << decoded.failure;
    EXPECT_EQ(decoded.text, text);
  }
}

TEST(SaveMessage, IgnoresBytesAfterTheEndRecord) {
  const std::string longer = EncodeSaveMessage(R"({"ownedHorseIds":[1,2,3,4,5]})");
  const std::string shorter = EncodeSaveMessage(R"({"ownedHorseIds":[1]})");
  // This is what a file holds after a shorter message was written over a longer one. The tail
  // includes the old end byte too, so the decoder must stop at the first end and not look for the
  // last.
  const std::string file = shorter + longer.substr(shorter.size());

  const DecodedSaveMessage decoded = DecodeSaveMessage(file);
  ASSERT_TRUE(decoded.ok()) << decoded.failure;
  EXPECT_EQ(decoded.text, R"({"ownedHorseIds":[1]})");
}

TEST(SaveMessage, NamesWhyBytesHoldNoReadableMessage) {
  const std::string valid = EncodeSaveMessage("{}");  // 17 + 5 + 1 + 2 + 1 bytes
  // Overwrites as many bytes as it is given, so the size and all later offsets stay the same and
  // only the chosen bytes differ from the valid message.
  auto patched = [&](size_t offset, std::string bytes) {
    std::string copy = valid;
    copy.replace(offset, bytes.size(), bytes);
    return copy;
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::string failure;
  };
  // The 26 bytes of the valid message are first cut at each boundary: offset 22 is just before the
  // length, and 24 is after one of the two characters. Then single bytes are changed. In the two
  // length cases, five bytes that all ask for another never end, and four full bytes plus 0x0F
  // make 4 * 7 + 4 = 32 bits, more than a signed 32-bit length can hold. Neither has any text
  // after it, yet both must be reported as malformed and not as cut off.
  const std::vector<Case> cases = {
      {"empty", "", "the file is empty"},
      {"inside the header", valid.substr(0, 9), "it is cut off"},
      {"after the header", valid.substr(0, 17), "it is cut off"},
      {"inside the object id", valid.substr(0, 20), "it is cut off"},
      {"before the length", valid.substr(0, 22), "it is cut off"},
      {"inside the text", valid.substr(0, 24), "it is cut off"},
      {"before the end record", valid.substr(0, valid.size() - 1), "it is cut off"},
      {"not a header", patched(0, Bytes({0x0C})), "it has no serialization header"},
      {"other version", patched(9, Bytes({0x02})), "its format version is not 1.0"},
      {"class root", patched(17, Bytes({0x05})), "its root is not a string"},
      {"string is not the root", patched(18, Bytes({0x02})), "its root is not a string"},
      {"length runs on", kHeader + Bytes({0x06, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
       "its text length is malformed"},
      {"length beyond 31 bits", kHeader + Bytes({0x06, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
       "its text length is malformed"},
      {"no end record", patched(valid.size() - 1, Bytes({0x0C})),
       "its root string is not followed by the end"},
  };
  for (const auto& [name, bytes, failure] : cases) {
    SCOPED_TRACE(name);
    const DecodedSaveMessage decoded = DecodeSaveMessage(bytes);
    EXPECT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.failure, failure);
  }
}

}  // namespace
}  // namespace furlong::roster
