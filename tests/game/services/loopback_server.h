#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace furlong::services {

// A plain-http server on a free loopback port that answers GET requests with set replies and
// keeps every request target it received. Paths without a reply get 404.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Answer(const std::string& path, std::string body, int status = 200);
  // "http://127.0.0.1:port" followed by path.
  std::string Url(const std::string& path = "") const;
  // Path and query of each request, in arrival order.
  std::vector<std::string> Received() const;

 private:
  struct Reply {
    std::string body;
    int status = 200;
  };

  httplib::Server _server;
  int _port = 0;
  mutable std::mutex _mutex;
  std::map<std::string, Reply> _replies;
  std::vector<std::string> _received;
  std::thread _thread;
};

// A loopback address where nothing listens.
std::string RefusingUrl();

}  // namespace furlong::services
