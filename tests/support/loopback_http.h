#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace testing_support {

// A plain-http server on a free loopback port. Add its handlers to Routes(), then Start() it;
// it answers on its own threads until destroyed. Whatever the handlers use must outlive it.
class LoopbackHttp {
 public:
  LoopbackHttp() = default;
  ~LoopbackHttp();
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  httplib::Server& Routes() { return _server; }
  void Start();
  int Port() const { return _port; }
  // "http://127.0.0.1:port" followed by path.
  std::string Url(const std::string& path = "") const;

 private:
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
};

// A loopback port with nothing listening: bound once, then closed.
int RefusingPort();

}  // namespace testing_support
