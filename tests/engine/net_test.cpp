#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net.h"
#include "tests/engine/world_fixture.h"
#include "tests/support/loopback_http.h"

namespace {

using engine::WebRequest;
using engine::WebResponse;

constexpr size_t kBigBody = 2048;
const std::string kOkBody("furlong\0bytes", 13);

// A plain-http server on a free loopback port, answering on its own threads.
class LoopbackServer {
 public:
  LoopbackServer() {
    _http.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kOkBody, "application/octet-stream");
    });
    _http.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    _http.Routes().Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kBigBody, 'x'), "text/plain");
    });
    // No length in advance: only the write callback can stop it.
    _http.Routes().Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string piece(256, 'y');
        for (size_t sent = 0; sent < kBigBody; sent += piece.size())
          if (!sink.write(piece.data(), piece.size())) return false;
        sink.done();
        return true;
      });
    });
    _http.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      slowStarted = true;
      for (int i = 0; i < 1000 && !_released; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    _http.Routes().Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/ok");
    });
    _http.Routes().Get("/redirect-ftp", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1:" + std::to_string(_http.Port()) + "/ok");
    });
    _http.Routes().Get("/redirect-loop", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/redirect-loop");
    });
    _http.Start();
  }

  // Lets a slow reply finish so that the server can stop.
  ~LoopbackServer() { _released = true; }

  std::string Url(const std::string& path) const { return _http.Url(path); }

  std::atomic<bool> slowStarted = false;

 private:
  std::atomic<bool> _released = false;
  // Last, so that it stops before what its handlers use goes.
  testing_support::LoopbackHttp _http;
};

struct Host : engine::Component {};

struct Answer {
  std::optional<WebResponse> response;
  std::thread::id thread;
};

engine::Routine Await(engine::Net& net, WebRequest request, Answer& answer) {
  WebResponse response = co_await net.Get(std::move(request));
  answer.thread = std::this_thread::get_id();
  answer.response = std::move(response);
}

class NetTest : public WorldTest {
 protected:
  // Frames keep coming while the worker runs, as in the game; the loop is bounded.
  void StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  WebResponse Fetch(WebRequest request) {
    Answer answer;
    host.StartRoutine(Await(world.net(), std::move(request), answer));
    StepUntil([&] { return answer.response.has_value(); });
    EXPECT_TRUE(answer.response.has_value()) << "no answer";
    return answer.response.value_or(WebResponse{});
  }

  LoopbackServer server;
  Host& host = world.CreateObject("host").AddComponent<Host>();
};

TEST_F(NetTest, AnswersEveryOutcomeAsAResponse) {
  constexpr size_t kCap = 1024;
  const std::string tooLarge = "Response is larger than 1024 bytes";
  const struct {
    const char* name;
    std::string url;
    double timeoutSeconds;
    size_t maxBytes;
    bool ok;
    long status;
    std::string body;
    std::string errorPart;  // a part of the error text; empty when any text will do
  } cases[] = {
      {"ok", server.Url("/ok"), 5, kCap, true, 200, kOkBody, ""},
      {"not found", server.Url("/missing"), 5, kCap, false, 404, "no such page", "HTTP error 404"},
      {"redirect", server.Url("/redirect"), 5, kCap, true, 200, kOkBody, ""},
      {"body at the cap", server.Url("/big"), 5, kBigBody, true, 200, std::string(kBigBody, 'x'),
       ""},
      {"body above the cap", server.Url("/big"), 5, kCap, false, 200, "", tooLarge},
      {"chunked body above the cap", server.Url("/big-chunked"), 5, kCap, false, 200, "", tooLarge},
      {"slow reply", server.Url("/slow"), 0.2, kCap, false, 0, "", "Request timed out"},
      {"refused port",
       "http://127.0.0.1:" + std::to_string(testing_support::RefusingPort()) + "/ok", 5, kCap,
       false, 0, "", ""},
      {"redirect to ftp", server.Url("/redirect-ftp"), 5, kCap, false, 302, "",
       "\"ftp\" not supported"},
      {"endless redirects", server.Url("/redirect-loop"), 5, kCap, false, 302, "", "redirects"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WebResponse response = Fetch({c.url, c.timeoutSeconds, c.maxBytes});
    EXPECT_EQ(response.ok(), c.ok) << response.error;
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.body, c.body);
    EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
  }
}

TEST_F(NetTest, RefusesOtherSchemesBeforeAnyConnection) {
  const char* urls[] = {"ftp://127.0.0.1/ok", "file:///etc/passwd", "gopher://127.0.0.1/",
                        "127.0.0.1/ok", "http://127.0.0.1/a b"};
  for (const char* url : urls) {
    SCOPED_TRACE(url);
    auto pending = world.net().Get({url});
    EXPECT_TRUE(pending.Done());
    const WebResponse response = Fetch({url});
    EXPECT_EQ(response.error, "Only http and https addresses can be requested");
    EXPECT_EQ(response.status, 0);
  }
}

TEST_F(NetTest, DeliversOnTheMainThreadAndRunsRequestsSideBySide) {
  Answer slow;
  host.StartRoutine(Await(world.net(), {server.Url("/slow"), 30}, slow));
  std::vector<Answer> quick(8);
  for (auto& answer : quick) host.StartRoutine(Await(world.net(), {server.Url("/ok")}, answer));
  StepUntil([&] {
    for (const auto& answer : quick)
      if (!answer.response) return false;
    return true;
  });
  for (const auto& answer : quick) {
    ASSERT_TRUE(answer.response);
    EXPECT_EQ(answer.response->body, kOkBody);
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
  }
  EXPECT_FALSE(slow.response);
}

TEST_F(NetTest, DropsTheAnswerOfADestroyedOwner) {
  Answer answer;
  auto& owner = world.CreateObject("owner").AddComponent<Host>();
  owner.StartRoutine(Await(world.net(), {server.Url("/slow"), 0.3}, answer));
  world.Destroy(owner.gameObject());
  Frames(1);
  // The worker finishes the timed-out request with nobody waiting, and goes on serving.
  const WebResponse later = Fetch({server.Url("/slow"), 0.3});
  EXPECT_EQ(later.error, "Request timed out");
  EXPECT_EQ(Fetch({server.Url("/ok")}).body, kOkBody);
  EXPECT_FALSE(answer.response);
}

TEST_F(NetTest, ShuttingDownCancelsWhatIsStillRunning) {
  std::optional<engine::Net> net(std::in_place);
  Answer answer;
  host.StartRoutine(Await(*net, {server.Url("/slow"), 30}, answer));
  StepUntil([&] { return server.slowStarted.load(); });
  ASSERT_TRUE(server.slowStarted);
  net.reset();
  Frames(1);
  ASSERT_TRUE(answer.response);
  EXPECT_EQ(answer.response->error, "Request cancelled");
}

}  // namespace
