/*
 * Builds an identifier by drawing each digit separately and uniformly from the sixteen; a length
 * of zero gives an empty string.
 */
#include "engine/sdk/random_id.h"

#include <random>

namespace engine::sdk {

std::string RandomHexId(std::size_t digits) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::random_device entropy;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id(digits, '0');
  for (char& c : id) c = kHexDigits[digit(entropy)];
  return id;
}

}  // namespace engine::sdk
