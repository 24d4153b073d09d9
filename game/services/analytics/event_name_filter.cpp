#include "game/services/analytics/event_name_filter.h"

namespace furlong::services {
namespace {

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Spaces are replaced before the runs are collapsed, so " - " gives three "_" while "--" gives
// one. Bytes of a multi-byte character form one run, as the character itself would.
std::string Filter(std::string_view text) {
  const size_t start = text.find_first_not_of(". 0123456789");
  if (start == std::string_view::npos) return {};
  std::string name;
  bool inRun = false;
  for (const char c : text.substr(start)) {
    const char kept = c == ' ' ? '_' : c;
    if (IsNameCharacter(kept)) {
      name += kept;
      inRun = false;
    } else if (!inRun) {
      name += '_';
      inRun = true;
    }
  }
  return name;
}

}  // namespace furlong::services
