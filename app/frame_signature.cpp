/*
 * Folds raw bytes into a running 64-bit hash, so the order of the Add calls matters.
 */
#include "app/frame_signature.h"

#include <cstring>

namespace app {
namespace {
constexpr uint64_t kPrime = 1099511628211ull;
}  // namespace

void FrameSignature::Add(const void* bytes, size_t size) {
  const auto* data = static_cast<const unsigned char*>(bytes);
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, data + i, sizeof word);
    _value = (_value ^ word) * kPrime;
  }
  for (; i < size; ++i) _value = (_value ^ data[i]) * kPrime;
  // Mixing in the size makes even an empty Add count.
  _value = (_value ^ size) * kPrime;
}

}  // namespace app
