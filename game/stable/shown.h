#pragma once

#include <type_traits>

#include "engine/object.h"
#include "engine/ref.h"

namespace furlong::stable {

// Shows or hides a referenced scene object, or the object of a referenced component; a
// reference the scene did not set, or whose target is gone, is skipped.
template <class T>
void SetShown(const engine::Ref<T>& target, bool shown) {
  T* object = target.get();
  if (!object) return;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    object->SetActive(shown);
  } else {
    object->gameObject().SetActive(shown);
  }
}

template <class T>
void Show(const engine::Ref<T>& target) {
  SetShown(target, true);
}

template <class T>
void Hide(const engine::Ref<T>& target) {
  SetShown(target, false);
}

}  // namespace furlong::stable
