/*
 * Checks package-id text in one pass over its characters, using plain ASCII ranges so the result
 * does not depend on the locale.
 */
#include "game/services/promo/package_id.h"

namespace furlong::services {
namespace {

constexpr size_t kMaxLength = 255;

bool IsPartCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool IsPackageId(std::string_view id) {
  if (id.empty() || id.size() > kMaxLength) return false;
  // True once the current part has a character. It refuses ".a" and "a..b" at the dot and "a." at
  // the final return.
  bool partStarted = false;
  for (const char c : id) {
    if (c == '.') {
      if (!partStarted) return false;
      partStarted = false;
    } else if (IsPartCharacter(c)) {
      partStarted = true;
    } else {
      return false;
    }
  }
  return partStarted;
}

}  // namespace furlong::services
