/*
 * Frames a text as one binary message and takes it out again. The layout is a header byte, four
 * little-endian 32-bit integers, a string record with its id, the length, the text and an end
 * byte. Encoder and decoder walk these fields in the same order, so a change to one needs the same
 * change in the other. The decoder stops at the first mismatch and returns its reason.
 */
#include "game/roster/save_message.h"

#include <cstdint>
#include <limits>

#include "engine/byte_cursor.h"

namespace furlong::roster {
namespace {

constexpr uint8_t kSerializationHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
// Written twice, in the header and on the string record; the decoder compares those two with each
// other, not with this constant.
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
// Five groups of seven bits give 35, enough for a 32-bit length.
constexpr int kMaxLengthBytes = 5;

// Seven bits per byte, least significant group first, high bit set on all but the last byte.
void AppendLength(std::string& out, uint32_t length) {
  // 300 is written as 0xAC 0x02: the low seven bits 0x2C with the high bit set, then 300 >> 7 = 2.
  // A length of 0 still writes one byte.
  while (length >= 0x80) {
    out.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
}

enum class LengthResult { Ok, CutOff, Malformed };

LengthResult ReadLength(engine::ByteCursor& cursor, uint32_t& length) {
  length = 0;
  for (int i = 0; i < kMaxLengthBytes; ++i) {
    uint8_t byte = 0;
    if (!cursor.Read(byte)) return LengthResult::CutOff;
    // Undoes AppendLength: 0xAC 0x02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    length |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      return length <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
                 ? LengthResult::Ok
                 : LengthResult::Malformed;
    }
  }
  // Reached when the fifth byte still announces another.
  return LengthResult::Malformed;
}

DecodedSaveMessage Failure(std::string reason) {
  return {{}, std::move(reason)};
}

}  // namespace

std::string EncodeSaveMessage(std::string_view text) {
  std::string out;
  // 28 is the most the frame adds: 17 bytes of header, 5 of string type and id, up to 5 of length
  // and 1 for the end.
  out.reserve(text.size() + 28);
  out.push_back(static_cast<char>(kSerializationHeader));
  engine::AppendLittleEndian(out, kRootId);
  engine::AppendLittleEndian(out, kHeaderId);
  engine::AppendLittleEndian(out, kMajorVersion);
  engine::AppendLittleEndian(out, kMinorVersion);
  out.push_back(static_cast<char>(kBinaryObjectString));
  engine::AppendLittleEndian(out, kRootId);
  AppendLength(out, static_cast<uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

DecodedSaveMessage DecodeSaveMessage(std::string_view bytes) {
  if (bytes.empty()) return Failure("the file is empty");
  engine::ByteCursor cursor(bytes);
  uint8_t recordType = 0;
  int32_t rootId = 0;
  int32_t headerId = 0;
  int32_t major = 0;
  int32_t minor = 0;
  // The result needs no check, since the bytes are known not to be empty.
  cursor.Read(recordType);
  if (recordType != kSerializationHeader) return Failure("it has no serialization header");
  if (!cursor.Read(rootId) || !cursor.Read(headerId) || !cursor.Read(major) ||
      !cursor.Read(minor)) {
    return Failure("it is cut off");
  }
  if (major != kMajorVersion || minor != kMinorVersion) {
    return Failure("its format version is not 1.0");
  }

  int32_t objectId = 0;
  if (!cursor.Read(recordType)) return Failure("it is cut off");
  if (recordType != kBinaryObjectString) return Failure("its root is not a string");
  if (!cursor.Read(objectId)) return Failure("it is cut off");
  if (objectId != rootId) return Failure("its root is not a string");

  uint32_t length = 0;
  switch (ReadLength(cursor, length)) {
    case LengthResult::Ok:
      break;
    case LengthResult::CutOff:
      return Failure("it is cut off");
    case LengthResult::Malformed:
      return Failure("its text length is malformed");
  }
  std::string_view text;
  // A length reaching past the end of the bytes fails here, before the text is used.
  if (!cursor.Bytes(length, text) || !cursor.Read(recordType)) return Failure("it is cut off");
  if (recordType != kMessageEnd) return Failure("its root string is not followed by the end");
  return {text, {}};
}

}  // namespace furlong::roster
