/*
 * Adds a won wheel item to the on-screen counter of its type, using the label's own text as the
 * stored total.
 */
#include "game/frontend/resource_tracker.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace furlong::frontend {
namespace {

int64_t WholeNumberOrZero(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "12" gives 12, while "12a", an empty text or a number beyond 64
  // bits gives 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void ResourceTracker::AddResources(const WheelItem& winningItem) {
  using Limits = std::numeric_limits<int32_t>;
  for (size_t i = 0; i < resourceTexts.size(); ++i) {
    engine::Label* label = resourceTexts[i].get();
    if (!label || static_cast<int64_t>(i) + 1 != winningItem.itemType) continue;
    const int64_t sum = WholeNumberOrZero(label->text) + winningItem.itemValue;
    // The total stops at the 32-bit limits: 2147483647 plus 5 stays 2147483647.
    label->text = std::to_string(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
  }
}

}  // namespace furlong::frontend
