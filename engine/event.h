#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of handlers, invoked in the order they were added.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) { _handlers.push_back(std::move(handler)); }
  void RemoveAllListeners() { _handlers.clear(); }
  size_t ListenerCount() const { return _handlers.size(); }

  // Handlers may rebind the event while it runs; the list as it was at the call is used.
  void Invoke(Args... args) const {
    const auto handlers = _handlers;
    for (const auto& handler : handlers) handler(args...);
  }

 private:
  std::vector<Handler> _handlers;
};

}  // namespace engine
