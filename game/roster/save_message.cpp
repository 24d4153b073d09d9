#include "game/roster/save_message.h"

#include <cstdint>
#include <limits>

namespace furlong::roster {
namespace {

constexpr uint8_t kSerializationHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int kMaxLengthBytes = 5;

void AppendInt32(std::string& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(bits >> shift));
}

// Seven bits per byte, least significant group first, high bit set on all but the last byte.
void AppendLength(std::string& out, uint32_t length) {
  while (length >= 0x80) {
    out.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
}

class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : _bytes(bytes) {}

  bool Byte(uint8_t& value) {
    if (_bytes.empty()) return false;
    value = static_cast<uint8_t>(_bytes.front());
    _bytes.remove_prefix(1);
    return true;
  }

  bool Int32(int32_t& value) {
    if (_bytes.size() < 4) return false;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
      bits |= static_cast<uint32_t>(static_cast<uint8_t>(_bytes[i])) << (8 * i);
    value = static_cast<int32_t>(bits);
    _bytes.remove_prefix(4);
    return true;
  }

  bool Bytes(size_t count, std::string_view& value) {
    if (_bytes.size() < count) return false;
    value = _bytes.substr(0, count);
    _bytes.remove_prefix(count);
    return true;
  }

 private:
  std::string_view _bytes;
};

enum class LengthResult { Ok, CutOff, Malformed };

LengthResult ReadLength(ByteCursor& cursor, uint32_t& length) {
  length = 0;
  for (int i = 0; i < kMaxLengthBytes; ++i) {
    uint8_t byte = 0;
    if (!cursor.Byte(byte)) return LengthResult::CutOff;
    length |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      return length <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
                 ? LengthResult::Ok
                 : LengthResult::Malformed;
    }
  }
  return LengthResult::Malformed;
}

DecodedSaveMessage Failure(std::string reason) {
  return {{}, std::move(reason)};
}

}  // namespace

std::string EncodeSaveMessage(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 28);
  out.push_back(static_cast<char>(kSerializationHeader));
  AppendInt32(out, kRootId);
  AppendInt32(out, kHeaderId);
  AppendInt32(out, kMajorVersion);
  AppendInt32(out, kMinorVersion);
  out.push_back(static_cast<char>(kBinaryObjectString));
  AppendInt32(out, kRootId);
  AppendLength(out, static_cast<uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

DecodedSaveMessage DecodeSaveMessage(std::string_view bytes) {
  if (bytes.empty()) return Failure("the file is empty");
  ByteCursor cursor(bytes);
  uint8_t recordType = 0;
  int32_t rootId = 0;
  int32_t headerId = 0;
  int32_t major = 0;
  int32_t minor = 0;
  cursor.Byte(recordType);
  if (recordType != kSerializationHeader) return Failure("it has no serialization header");
  if (!cursor.Int32(rootId) || !cursor.Int32(headerId) || !cursor.Int32(major) ||
      !cursor.Int32(minor)) {
    return Failure("it is cut off");
  }
  if (major != kMajorVersion || minor != kMinorVersion) {
    return Failure("its format version is not 1.0");
  }

  int32_t objectId = 0;
  if (!cursor.Byte(recordType)) return Failure("it is cut off");
  if (recordType != kBinaryObjectString) return Failure("its root is not a string");
  if (!cursor.Int32(objectId)) return Failure("it is cut off");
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
  if (!cursor.Bytes(length, text) || !cursor.Byte(recordType)) return Failure("it is cut off");
  if (recordType != kMessageEnd) return Failure("its root string is not followed by the end");
  return {text, {}};
}

}  // namespace furlong::roster
