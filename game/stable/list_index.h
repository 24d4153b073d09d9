#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "game/roster/roster.h"

namespace furlong::stable {

// An index kept inside a list of `size` entries: past the end it falls back to the last entry,
// below the start to the first; 0 for an empty list.
inline int32_t KeptInList(int32_t index, size_t size) {
  if (size == 0) return 0;
  return std::clamp(index, 0, static_cast<int32_t>(size) - 1);
}

// The horse at the index in view, after keeping the index inside the list; none for an empty
// list. Lists are rebuilt by every sort, so an index taken before one may point past the end.
inline std::shared_ptr<roster::HorseData> EntryInView(const roster::HorseList& list,
                                                      int32_t& index) {
  index = KeptInList(index, list.size());
  return list.empty() ? nullptr : list[static_cast<size_t>(index)];
}

}  // namespace furlong::stable
