/*
 * Performs GET requests on a worker thread and hands each response back through a shared WebCall.
 * Net::Get checks the address, creates the call and submits it; the worker moves it from the queue
 * into a Transfer, lets libcurl drive it and finishes it with a response or an error. The queue
 * and the stop flag are shared under a mutex, while the active transfers belong to the worker
 * alone. The waiting side watches only the call's done flag and reads the response after that.
 */
#include "engine/net.h"

#include "engine/detail/curl_library.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

// Shared by the waiting routine and the worker; whichever lets go last frees it.
struct WebCall {
  // Filled in before the call is submitted and only read from then on, so it needs no lock.
  WebRequest request;
  WebResponse response;
  std::atomic<bool> done = false;

  // The response must be complete before done is published to the main thread.
  void Finish(WebResponse result) {
    response = std::move(result);
    done.store(true, std::memory_order_release);
  }
};

namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMilliseconds = 1000;
// One day is 86,400,000 milliseconds, which fits even a 32-bit long.
constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;

// One easy handle and what it has received so far; touched only by the worker.
struct Transfer {
  // Declared before the easy handle, whose initialiser uses it.
  const CurlLibrary& curl;
  std::shared_ptr<WebCall> call;
  CURL* easy = curl.easyInit();
  std::string body;
  bool tooLarge = false;
  // libcurl keeps the address of this buffer and of the Transfer itself, so a Transfer must stay
  // where it was created; it is therefore neither copied nor moved, and the worker holds it by
  // pointer.
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer(const CurlLibrary& library, std::shared_ptr<WebCall> c)
      : curl(library), call(std::move(c)) {}
  ~Transfer() {
    if (easy) curl.easyCleanup(easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
};

// libcurl 7.88 checks CURLOPT_MAXFILESIZE only against a size announced in advance, so a reply
// of unknown length is capped here. Returning less than offered aborts the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* userdata) {
  auto& transfer = *static_cast<Transfer*>(userdata);
  const size_t bytes = size * count;
  // The body never grows past maxBytes, so the subtraction cannot wrap. With a limit of 100 and 90
  // bytes held, a chunk of 10 is taken and one of 11 aborts the transfer.
  if (bytes > transfer.call->request.maxBytes - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;
  }
  // An exception must not travel through libcurl's C code, so a failed allocation becomes an
  // aborted transfer.
  try {
    transfer.body.append(data, bytes);
  } catch (...) {
    return 0;
  }
  return bytes;
}

// The result is at least 1, because libcurl takes a timeout of 0 as no limit at all. The negated
// comparison also catches NaN; 0.0002 seconds would round to 0 and is raised to 1.
long TimeoutMilliseconds(double seconds) {
  if (!(seconds > 0)) return 1;
  return std::max(1L, std::lround(std::min(seconds, kMaxTimeoutSeconds) * 1000));
}

// curl_off_t is signed, so a huge size_t is clamped first instead of turning negative.
curl_off_t SizeCap(size_t maxBytes) {
  constexpr auto kLargest = static_cast<size_t>(std::numeric_limits<curl_off_t>::max());
  return static_cast<curl_off_t>(std::min(maxBytes, kLargest));
}

// Every option must take: a refused one fails the request rather than loosening it.
CURLcode Configure(Transfer& transfer) {
  CURL* easy = transfer.easy;
  const auto setopt = transfer.curl.easySetopt;
  const WebRequest& request = transfer.call->request;
  // The redirect protocols are limited too, since IsWebUrl sees only the first address.
  // CURLOPT_NOSIGNAL keeps libcurl from using signals for timeouts, which do not suit a worker
  // thread.
  const CURLcode results[] = {
      setopt(easy, CURLOPT_URL, request.url.c_str()),
      setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"),
      setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
      setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
      setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects),
      setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds)),
      setopt(easy, CURLOPT_NOSIGNAL, 1L),
      setopt(easy, CURLOPT_MAXFILESIZE_LARGE, SizeCap(request.maxBytes)),
      setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody),
      setopt(easy, CURLOPT_WRITEDATA, &transfer),
      setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText),
  };
  for (const CURLcode result : results)
    if (result != CURLE_OK) return result;
  return CURLE_OK;
}

// The order of the cases matters: when WriteBody refuses a chunk, libcurl reports a plain write
// error, so the size check must come first. A status of 400 or above is still CURLE_OK for libcurl
// and becomes an error only here.
std::string ErrorText(const Transfer& transfer, CURLcode result, long status) {
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    return "Response is larger than " + std::to_string(transfer.call->request.maxBytes) + " bytes";
  if (result == CURLE_OPERATION_TIMEDOUT) return "Request timed out";
  if (result != CURLE_OK)
    return transfer.errorText[0] != '\0' ? transfer.errorText : transfer.curl.easyStrerror(result);
  if (status >= 400) return "HTTP error " + std::to_string(status);
  return {};
}

WebResponse ResponseOf(Transfer& transfer, CURLcode result) {
  WebResponse response;
  transfer.curl.easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  response.error = ErrorText(transfer, result, response.status);
  // A broken transfer's partial bytes are never handed on.
  if (result == CURLE_OK) response.body = std::move(transfer.body);
  return response;
}

WebResponse Failure(std::string error) {
  WebResponse response;
  response.error = std::move(error);
  return response;
}

// The prefix must be given in lower case, as only the text's characters are converted.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

}  // namespace

// Runs every transfer on one thread through a curl multi handle; new calls and shutdown wake it.
class NetWorker {
 public:
  NetWorker() : _curl(OpenCurlLibrary()) {
    if (!_curl) return;
    _curl->globalInit(CURL_GLOBAL_DEFAULT);
    _multi = _curl->multiInit();
    if (_multi) _thread = std::thread([this] { Run(); });
  }
  // Stops in a fixed order: set the flag, wake the poll, join the thread, then free the multi
  // handle the thread was using, and last the library's global state.
  ~NetWorker() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
    }
    if (!_curl) return;
    if (_multi) {
      _curl->multiWakeup(_multi);
      _thread.join();
      _curl->multiCleanup(_multi);
    }
    _curl->globalCleanup();
  }
  NetWorker(const NetWorker&) = delete;
  NetWorker& operator=(const NetWorker&) = delete;

  void Submit(std::shared_ptr<WebCall> call) {
    // _multi is written only in the constructor, so it can be read here without the lock.
    if (!_multi) {
      call->Finish(Failure("Web requests are unavailable"));
      return;
    }
    {
      const std::lock_guard lock(_mutex);
      _queued.push_back(std::move(call));
    }
    // Called after the call is queued, so the woken worker finds it. A wakeup sent while the
    // worker is not polling makes its next poll return at once.
    _curl->multiWakeup(_multi);
  }

 private:
  void Run() {
    while (StartQueued()) {
      int running = 0;
      _curl->multiPerform(_multi, &running);
      FinishCompleted();
      _curl->multiPoll(_multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    CancelAll();
  }

  // Returns false once the worker is asked to stop.
  bool StartQueued() {
    std::vector<std::shared_ptr<WebCall>> calls;
    {
      const std::lock_guard lock(_mutex);
      if (_stopping) return false;
      // Swapping keeps the lock short: the transfers are set up after it has been released.
      calls.swap(_queued);
    }
    for (auto& call : calls) Start(std::move(call));
    return true;
  }

  // Every way out either finishes the call or adds it to _active, so a waiting routine is not left
  // without an answer.
  void Start(std::shared_ptr<WebCall> call) {
    auto transfer = std::make_unique<Transfer>(*_curl, std::move(call));
    if (!transfer->easy) {
      transfer->call->Finish(Failure("Web requests are unavailable"));
      return;
    }
    const CURLcode configured = Configure(*transfer);
    if (configured != CURLE_OK) {
      transfer->call->Finish(Failure(_curl->easyStrerror(configured)));
      return;
    }
    if (_curl->multiAddHandle(_multi, transfer->easy) != CURLM_OK) {
      transfer->call->Finish(Failure("Web request could not be started"));
      return;
    }
    _active.push_back(std::move(transfer));
  }

  void FinishCompleted() {
    int queuedMessages = 0;
    while (CURLMsg* message = _curl->multiInfoRead(_multi, &queuedMessages)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message dies with the handle's removal, so read it first.
      CURL* const easy = message->easy_handle;
      const CURLcode result = message->data.result;
      const auto found = std::find_if(_active.begin(), _active.end(), [easy](const auto& transfer) {
        return transfer->easy == easy;
      });
      if (found == _active.end()) continue;
      // The handle must leave the multi handle before the erase below destroys the Transfer, which
      // cleans it up.
      _curl->multiRemoveHandle(_multi, easy);
      (*found)->call->Finish(ResponseOf(**found, result));
      _active.erase(found);
    }
  }

  // Runs on the worker as its last act and finishes both started and still queued calls, so
  // whoever waits on them sees an error.
  void CancelAll() {
    for (const auto& transfer : _active) {
      _curl->multiRemoveHandle(_multi, transfer->easy);
      transfer->call->Finish(Failure("Request cancelled"));
    }
    _active.clear();
    const std::lock_guard lock(_mutex);
    for (const auto& call : _queued) call->Finish(Failure("Request cancelled"));
    _queued.clear();
  }

  std::optional<CurlLibrary> _curl;
  CURLM* _multi = nullptr;
  // Guards _queued and _stopping.
  std::mutex _mutex;
  std::vector<std::shared_ptr<WebCall>> _queued;
  bool _stopping = false;
  std::vector<std::unique_ptr<Transfer>> _active;
  std::thread _thread;
};

}  // namespace detail

bool IsWebUrl(std::string_view url) {
  const auto afterScheme = detail::StartsWithNoCase(url, "https://")  ? sizeof("https://") - 1
                           : detail::StartsWithNoCase(url, "http://") ? sizeof("http://") - 1
                                                                      : 0;
  return afterScheme > 0 && url.size() > afterScheme &&
         std::none_of(url.begin(), url.end(), [](char c) {
           // Where char is signed, bytes from 0x80 up would be negative and pass for control
           // characters without this cast.
           const auto byte = static_cast<unsigned char>(c);
           return byte <= 0x20 || byte == 0x7f;
         });
}

PendingRequest::PendingRequest(std::shared_ptr<detail::WebCall> call) : _call(std::move(call)) {}

bool PendingRequest::Done() const {
  return _call && _call->done.load(std::memory_order_acquire);
}

void PendingRequest::await_suspend(Routine::Handle awaiting) {
  // The condition holds its own reference to the call, so it stays valid even if the
  // PendingRequest goes away.
  detail::WaitAwaiter wait{detail::WaitKind::Until, 0,
                           [call = _call] { return call->done.load(std::memory_order_acquire); }};
  wait.await_suspend(awaiting);
}

WebResponse PendingRequest::await_resume() {
  return std::move(_call->response);
}

// Both are defined here because the unique_ptr member needs the complete NetWorker.
Net::Net() = default;
Net::~Net() = default;

PendingRequest Net::Get(WebRequest request) {
  auto call = std::make_shared<detail::WebCall>();
  call->request = std::move(request);
  // A refused address is finished on the spot and does not start the worker.
  if (!IsWebUrl(call->request.url)) {
    call->Finish(detail::Failure("Only http and https addresses can be requested"));
    return PendingRequest(std::move(call));
  }
  if (!_worker) _worker = std::make_unique<detail::NetWorker>();
  _worker->Submit(call);
  return PendingRequest(std::move(call));
}

}  // namespace engine
