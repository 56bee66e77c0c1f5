/*
 * Runs CurlWeb against a small HTTP server on the loopback address, so the tests need no network.
 * The fixture serves a quick, a large and a slow answer from a thread of its own, while the test
 * thread starts requests with Get and polls them through Await. Await also times each Poll,
 * because a poll that blocked would hold up the game's steps.
 */
#include "platform/web/curl_web.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A port on which nobody listens: bound for a moment, then let go.
int ClosedPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at 0, so the system picks a free one, which getsockname then reads back.
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

struct LoopbackServer : ::testing::Test {
  httplib::Server server;
  std::thread thread;
  // Written by the test thread and read by the server's handler, hence atomic.
  std::atomic<bool> stopping = false;
  int port = 0;
  CurlWeb web;

  LoopbackServer() {
    server.Get("/config",
               [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"a\":1}", "text/json"); });
    server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(100'000, 'x'), "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
      // Lasts up to 300 * 10 ms = 3 s, far beyond the 0.2 s timeout under test, but gives up early
      // once the fixture is closing.
      for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      r.set_content("late", "text/plain");
    });
    server.set_keep_alive_max_count(1);  // so that stopping never waits on an idle connection
    // Bound before the thread starts, so Url knows the port from the first request on.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~LoopbackServer() override {
    // Set first, so that a running /slow handler returns soon; the join must come before the
    // server and the thread object are destroyed.
    stopping = true;
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Polls as the steps would, noting the longest a single poll took.
  engine::WebResponse Await(engine::RequestId id, double& longestPoll) {
    auto until = Clock::now() + std::chrono::seconds(10);
    longestPoll = 0;
    for (;;) {
      auto before = Clock::now();
      auto answer = web.Poll(id);
      longestPoll = std::max(longestPoll, std::chrono::duration<double>(Clock::now() - before).count());
      // After ten seconds the wait ends with status -1, so a lost request fails the test instead
      // of hanging it.
      if (answer || Clock::now() > until) return answer.value_or(engine::WebResponse{-1, "", "never answered"});
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_F(LoopbackServer, AnswersFailuresAndCapsWithoutEverHoldingUpAStep) {
  // An answer over the cap keeps its status 200 but loses its body. "imeout" and "onnect" lack
  // their first letter so that either case matches.
  const struct {
    std::string url;
    double timeout;
    size_t maxBytes;
    int status;
    std::string body;
    std::string error;  // a part of it; empty for success
    double atMostSeconds;
  } cases[] = {
      {Url("/config"), 5, 1000, 200, "{\"a\":1}", "", 2},
      {Url("/missing"), 5, 1000, 404, "", "HTTP 404", 2},
      {Url("/slow"), 0.2, 1000, 0, "", "imeout", 1.5},
      {Url("/big"), 5, 1000, 200, "", "larger than 1000 bytes", 2},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5, 1000, 0, "", "onnect", 2},
      {"file:///etc/passwd", 5, 1000, 0, "", "only http and https", 0.1},
      {"ftp://127.0.0.1/", 5, 1000, 0, "", "only http and https", 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto started = Clock::now();
    double longestPoll = 0;
    auto answer = Await(web.Get(c.url, c.timeout, c.maxBytes), longestPoll);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body, c.body);
    // Success is compared exactly, since searching for an empty string would match any error.
    if (c.error.empty())
      EXPECT_EQ(answer.error, "");
    else
      EXPECT_NE(answer.error.find(c.error), std::string::npos) << answer.error;
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - started).count(), c.atMostSeconds);
    EXPECT_LT(longestPoll, 0.05);
  }
}

TEST_F(LoopbackServer, ACancelledRequestIsForgottenWhileOthersGoOn) {
  auto slow = web.Get(Url("/slow"), 5, 1000);
  auto quick = web.Get(Url("/config"), 5, 1000);
  web.Cancel(slow);
  double longestPoll = 0;
  EXPECT_EQ(Await(quick, longestPoll).body, "{\"a\":1}");
  // Poll answers a forgotten id at once with an error, not with an empty result, so a caller does
  // not wait on it forever.
  EXPECT_EQ(web.Poll(slow)->error, "no such request");
}

}  // namespace
}  // namespace engine
