#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// A push message as the messaging service hands it over.
struct Message {
  std::string from;
  std::string data;
};

// The push-messaging service of the default app. Handlers may be added from any thread and are
// called on the thread that raises the event, so they must not touch scene objects.
class Messaging {
 public:
  using TokenHandler = std::function<void(std::string_view token)>;
  using MessageHandler = std::function<void(const Message&)>;

  explicit Messaging(std::string registrationToken);

  // The token is issued already, so a new handler receives it at once.
  void AddTokenReceived(TokenHandler handler);
  void AddMessageReceived(MessageHandler handler);

  // What a push server's delivery raises: every message handler, in the order added.
  void Deliver(const Message& message);

  // The registration token; secret to the app, so nothing writes it to a log.
  const std::string& registrationToken() const { return _token; }

 private:
  const std::string _token;
  mutable std::mutex _mutex;
  std::vector<MessageHandler> _messageHandlers;
};

}  // namespace engine::sdk
