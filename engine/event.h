#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of handlers, invoked in the order they were added. Handlers wired by a scene builder
// are persistent: they stay when a controller removes its own handlers, and run first.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) { _handlers.push_back(std::move(handler)); }
  // Scene wiring: survives RemoveAllListeners.
  void AddPersistentListener(Handler handler) { _persistent.push_back(std::move(handler)); }
  // Removes the handlers added with AddListener.
  void RemoveAllListeners() { _handlers.clear(); }
  size_t ListenerCount() const { return _handlers.size(); }
  size_t PersistentListenerCount() const { return _persistent.size(); }

  // Handlers may rebind the event while it runs; the lists as they were at the call are used.
  void Invoke(Args... args) const {
    const auto persistent = _persistent;
    const auto handlers = _handlers;
    for (const auto& handler : persistent) handler(args...);
    for (const auto& handler : handlers) handler(args...);
  }

 private:
  std::vector<Handler> _persistent;
  std::vector<Handler> _handlers;
};

}  // namespace engine
