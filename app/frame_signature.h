#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

// A 64-bit digest of everything a frame draws, so that a frame equal to the one on screen
// need not be drawn again (FNV-1a over 64-bit words).
class FrameSignature {
 public:
  void Add(const void* bytes, size_t size);
  template <class T>
  void Add(const std::vector<T>& values) {
    Add(values.data(), values.size() * sizeof(T));
  }
  uint64_t value() const { return _value; }

 private:
  uint64_t _value = 14695981039346656037ull;
};

}  // namespace app
