#pragma once

#include <functional>
#include <utility>

#include "engine/routine.h"

namespace furlong::services {

// Runs a routine that produces values and keeps the last one. Await `coroutine` from the
// owner's routine, then read `result`:
//   CoroutineWithData<bool> data(target);
//   co_await std::move(data.coroutine);
// The routine writes into this object, so it stays where it was made.
template <class T>
class CoroutineWithData {
 public:
  using Produce = std::function<void(T)>;

  explicit CoroutineWithData(const std::function<engine::Routine(Produce)>& target)
      : coroutine(target([this](T value) { result = std::move(value); })) {}
  CoroutineWithData(const CoroutineWithData&) = delete;
  CoroutineWithData& operator=(const CoroutineWithData&) = delete;

  engine::Routine coroutine;
  T result{};
};

}  // namespace furlong::services
