#include "tests/support/loopback_http.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {

LoopbackHttp::~LoopbackHttp() {
  if (!_thread.joinable()) return;
  // stop() does nothing until the accept loop runs.
  for (int i = 0; i < 500 && !_server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  _server.stop();
  _thread.join();
}

void LoopbackHttp::Start() {
  // One request per connection, so no server thread waits on a connection curl keeps open.
  _server.set_keep_alive_max_count(1);
  _port = _server.bind_to_any_port("127.0.0.1");
  _thread = std::thread([this] { _server.listen_after_bind(); });
}

std::string LoopbackHttp::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int RefusingPort() {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  close(sock);
  return ntohs(address.sin_port);
}

}  // namespace testing_support
