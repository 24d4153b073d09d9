#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine.h"

namespace engine {

namespace detail {
struct WebCall;
class NetWorker;
}  // namespace detail

// One GET request, bounded in time and size.
struct WebRequest {
  std::string url;
  double timeoutSeconds = 10;
  std::size_t maxBytes = std::size_t{1} << 20;
};

struct WebResponse {
  // Status of the final reply after redirects; 0 when no reply arrived.
  long status = 0;
  // The reply's bytes, kept for error statuses too.
  std::string body;
  // Empty on success; otherwise why the request failed, including a status of 400 or above.
  std::string error;

  bool ok() const { return error.empty(); }
};

// True for an http or https address free of spaces and control characters.
bool IsWebUrl(std::string_view url);

// A request in flight. `co_await` it inside a Routine to get its response on the main thread;
// the routine is resumed in the first frame after the worker has finished.
class PendingRequest {
 public:
  explicit PendingRequest(std::shared_ptr<detail::WebCall> call);
  PendingRequest(PendingRequest&&) noexcept = default;
  PendingRequest& operator=(PendingRequest&&) noexcept = default;
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;

  // True once the response is complete.
  bool Done() const;

  bool await_ready() const { return Done(); }
  void await_suspend(Routine::Handle awaiting);
  // Hands over the response; call once.
  WebResponse await_resume();

 private:
  std::shared_ptr<detail::WebCall> _call;
};

// Runs web requests with libcurl on one worker thread, started by the first request.
// Dropping a PendingRequest drops its result; destroying the Net cancels what is still running.
class Net {
 public:
  Net();
  ~Net();
  Net(const Net&) = delete;
  Net& operator=(const Net&) = delete;

  // Starts a GET. An address that is not http or https fails at once, before any connection.
  [[nodiscard]] PendingRequest Get(WebRequest request);

 private:
  std::unique_ptr<detail::NetWorker> _worker;
};

}  // namespace engine
