#pragma once

#include <cstdint>
#include <vector>

#include "engine/ref.h"

namespace furlong::stable {

// Entry `index` of a per-slot table of the scene, or an empty reference past either end.
template <class T>
engine::Ref<T> SlotEntry(const std::vector<engine::Ref<T>>& table, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
  return table[static_cast<size_t>(index)];
}

}  // namespace furlong::stable
