#include "tests/game/services/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace furlong::services {

LoopbackServer::LoopbackServer() {
  _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(_mutex);
    _received.push_back(request.target);
    const auto reply = _replies.find(request.path);
    if (reply == _replies.end()) {
      response.status = 404;
      return;
    }
    response.status = reply->second.status;
    response.set_content(reply->second.body, "text/plain");
  });
  // One request per connection, so no server thread waits on a connection curl keeps open.
  _server.set_keep_alive_max_count(1);
  _port = _server.bind_to_any_port("127.0.0.1");
  _thread = std::thread([this] { _server.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
  // stop() does nothing until the accept loop runs.
  for (int i = 0; i < 500 && !_server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  _server.stop();
  _thread.join();
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(_mutex);
  _replies[path] = {std::move(body), status};
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackServer::Received() const {
  const std::lock_guard lock(_mutex);
  return _received;
}

std::string RefusingUrl() {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  close(sock);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace furlong::services
