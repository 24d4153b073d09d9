#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Appends the number's bytes, least significant first.
template <std::integral Number>
void AppendLittleEndian(std::string& out, Number value) {
  const auto bits = static_cast<std::make_unsigned_t<Number>>(value);
  for (size_t i = 0; i < sizeof(Number); ++i) out.push_back(static_cast<char>(bits >> (8 * i)));
}

// Reads little-endian numbers and runs of bytes from the front of a byte string. A read that
// finds too few bytes left fails and takes nothing.
class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : _bytes(bytes) {}

  template <std::integral Number>
  bool Read(Number& value) {
    using Bits = std::make_unsigned_t<Number>;
    if (_bytes.size() < sizeof(Number)) return false;
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(Number); ++i)
      bits =
          static_cast<Bits>(bits | static_cast<Bits>(static_cast<uint8_t>(_bytes[i])) << (8 * i));
    value = static_cast<Number>(bits);
    _bytes.remove_prefix(sizeof(Number));
    return true;
  }

  bool Bytes(uint64_t count, std::string_view& value) {
    if (_bytes.size() < count) return false;
    value = _bytes.substr(0, count);
    _bytes.remove_prefix(count);
    return true;
  }

  bool empty() const { return _bytes.empty(); }

 private:
  std::string_view _bytes;
};

}  // namespace engine
