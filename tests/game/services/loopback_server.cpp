/*
 * Keeps the replies and the received targets behind one mutex, shared by the request handler and
 * the test's calls.
 */
#include "tests/game/services/loopback_server.h"

namespace furlong::services {

LoopbackServer::LoopbackServer() {
  _http.Routes().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(_mutex);
    // Stored before the lookup, so requests answered with 404 count too.
    _received.push_back(request.target);
    // Looks up the path without its query: "/collect?v=1" finds the reply for "/collect".
    const auto reply = _replies.find(request.path);
    if (reply == _replies.end()) {
      response.status = 404;
      return;
    }
    response.status = reply->second.status;
    response.set_content(reply->second.body, "text/plain");
  });
  _http.Start();
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(_mutex);
  _replies[path] = {std::move(body), status};
}

std::string LoopbackServer::Url(const std::string& path) const {
  return _http.Url(path);
}

std::vector<std::string> LoopbackServer::Received() const {
  const std::lock_guard lock(_mutex);
  // Returns a copy, which later requests cannot change.
  return _received;
}

std::string RefusingUrl() {
  return "http://127.0.0.1:" + std::to_string(testing_support::RefusingPort());
}

}  // namespace furlong::services
