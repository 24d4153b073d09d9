#include "engine/sdk/messaging.h"

#include <utility>

namespace engine::sdk {

Messaging::Messaging(std::string registrationToken) : _token(std::move(registrationToken)) {}

void Messaging::AddTokenReceived(TokenHandler handler) {
  if (handler) handler(_token);
}

void Messaging::AddMessageReceived(MessageHandler handler) {
  const std::lock_guard lock(_mutex);
  _messageHandlers.push_back(std::move(handler));
}

// Handlers run outside the lock, so one of them may add another.
void Messaging::Deliver(const Message& message) {
  std::vector<MessageHandler> handlers;
  {
    const std::lock_guard lock(_mutex);
    handlers = _messageHandlers;
  }
  for (const auto& handler : handlers) handler(message);
}

}  // namespace engine::sdk
