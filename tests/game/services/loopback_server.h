#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/loopback_http.h"

namespace furlong::services {

// A plain-http server on a free loopback port that answers GET requests with set replies and
// keeps every request target it received. Paths without a reply get 404.
class LoopbackServer {
 public:
  LoopbackServer();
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

  mutable std::mutex _mutex;
  std::map<std::string, Reply> _replies;
  std::vector<std::string> _received;
  // Last, so that it stops before what its handler uses goes.
  testing_support::LoopbackHttp _http;
};

// A loopback address where nothing listens.
std::string RefusingUrl();

}  // namespace furlong::services
