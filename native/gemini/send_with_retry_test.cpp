/*
 * Checks which outcomes of send_with_retry lead to a second attempt and what each leaves behind on
 * standard error and in the reporter. Local peers play the failures: a closed port, a silent
 * server, a reply that is not HTTP, endless redirects. The send helper runs one call and gathers
 * its result and printed text, while Reported records the calls to the reporter. Custom openers
 * wrap open_stream where a test must count attempts or know when a wait begins.
 */
#include "gemini/send_with_retry.h"

#include <gtest/gtest.h>

#include <future>

#include "gemini/command_support.h"
#include "gemini/testing/raw_peers.h"
#include "support/fake_gemini.h"

namespace vantrel::gemini {
namespace {

using testing::closed_port;
using test::FakeGemini;
using testing::RawPeer;
using testing::SilentPeer;
using namespace std::chrono_literals;

constexpr const char* kKey = "AIzaSECRET-test-key";

// The reporter captures this object by pointer, so a Reported must stay in place and outlive the
// reporters it hands out. It returns the message unchanged, which lets tests compare the result
// with the recorded text.
struct Reported {
  std::vector<std::pair<std::string, std::string>> calls;
  ErrorReporter reporter() {
    return [this](std::string_view scope, std::string message) {
      calls.emplace_back(std::string(scope), message);
      return message;
    };
  }
};

struct Sent {
  SendResult result;
  std::string stderr_text;
};

// A 10 ms pause keeps the retry tests fast, and ten seconds for the head leaves room for a slow
// machine.
constexpr SendOptions kQuick{10ms, 10s, nullptr};

Sent send(const std::string& base_url, Reported& reported, const Opener& open = open_stream,
          std::string body = "{}", const SendOptions& options = kQuick) {
  ::testing::internal::CaptureStderr();
  // The operation name is fixed here, which is why the expected retry lines start with
  // [analyze_report] and the recorded scope is the same.
  auto result = send_with_retry(stream_request(base_url, kKey, std::move(body)), "analyze_report", options,
                                reported.reporter(), open);
  return Sent{std::move(result), ::testing::internal::GetCapturedStderr()};
}

// A 503 has a response head, so the exchange counts as answered: no retry, no report, and a body
// that the caller can still read.
TEST(SendWithRetry, ErrorStatusIsAResponseNotAFailure) {
  FakeGemini server;
  server.on_stream(FakeGemini::reply(503, "busy"));
  Reported reported;
  Sent sent = send(server.base_url(), reported);
  auto* response = std::get_if<std::unique_ptr<net::Response>>(&sent.result);
  ASSERT_NE(response, nullptr);
  EXPECT_EQ((*response)->status(), 503);
  // read_error_body takes a receiver; the sender here is never fired, so the read ends by itself.
  auto [sender, receiver] = make_cancel_channel();
  EXPECT_EQ(read_error_body(**response, Clock::now() + 10s, receiver).text, "busy");
  EXPECT_EQ(sent.stderr_text, "");
  EXPECT_TRUE(reported.calls.empty());
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(SendWithRetry, RequestCarriesKeyInHeaderAndNoExpect) {
  FakeGemini server;
  server.on_stream(FakeGemini::reply(200, ""));
  Reported reported;
  const std::string big(2 * 1024 * 1024, 'x');  // above the size where libcurl would ask for 100-continue
  // The quotes make the body a JSON string and account for the two extra bytes expected in its
  // size.
  Sent sent = send(server.base_url(), reported, open_stream, "\"" + big + "\"");
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<net::Response>>(sent.result));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& r = requests[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/v1beta/models/gemini-3-flash-preview:streamGenerateContent?alt=sse");
  EXPECT_EQ(r.header("x-goog-api-key"), kKey);
  EXPECT_EQ(r.header("Content-Type"), "application/json");
  EXPECT_EQ(r.header("Accept"), "*/*");
  EXPECT_FALSE(r.has_header("Expect"));
  EXPECT_EQ(r.body.size(), big.size() + 2);
}

// libcurl drops a header that is given as a name and a bare colon, so an empty key needs its own
// handling to be sent at all. The raw peer shows the bytes as they arrived, where the header line
// must be present with nothing after the colon.
TEST(SendWithRetry, EmptyKeyIsSentEmpty) {
  RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  auto result = send_with_retry(stream_request(peer.base_url(), "", "{}"), "ask_question", kQuick,
                                [](std::string_view, std::string m) { return m; });
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<net::Response>>(result));
  ASSERT_EQ(peer.received().size(), 1u);
  EXPECT_NE(peer.received()[0].find("\r\nx-goog-api-key:\r\n"), std::string::npos) << peer.received()[0];
}

// Both attempts meet a closed port. The first failure goes to standard error as a retry notice and
// the second goes to the reporter, so there is one of each.
TEST(SendWithRetry, NoConnectionTwiceRetriesOnceThenReports) {
  Reported reported;
  const std::string base = "http://127.0.0.1:" + std::to_string(closed_port());
  Sent sent = send(base, reported);
  ASSERT_TRUE(std::holds_alternative<std::string>(sent.result));
  EXPECT_EQ(std::get<std::string>(sent.result), "Gemini request failed after retry: error sending request");
  EXPECT_EQ(sent.stderr_text, "[analyze_report] network error, retrying in 1s: error sending request\n");
  ASSERT_EQ(reported.calls.size(), 1u);
  EXPECT_EQ(reported.calls[0].first, "analyze_report");
  EXPECT_EQ(reported.calls[0].second, "Gemini request failed after retry: error sending request");
  // Neither the key nor the address of the service may show up in the printed line.
  EXPECT_EQ(sent.stderr_text.find(kKey), std::string::npos);
  EXPECT_EQ(sent.stderr_text.find("127.0.0.1"), std::string::npos);
}

TEST(SendWithRetry, NoConnectionThenAnswerReturnsTheSecondResponse) {
  FakeGemini server;
  server.on_stream(FakeGemini::reply(200, "ok"));
  const std::string refused = "http://127.0.0.1:" + std::to_string(closed_port());
  int attempts = 0;
  // The first attempt goes to a port nobody listens on, the second to the server.
  const Opener open = [&](const net::Request& request, const WaitLimits& limits) {
    // The request arrives as const, so the address is changed on a copy.
    net::Request target = request;
    // Swaps the origin at the front of the URL and keeps the path and query. The counter goes up
    // on each call, so the second attempt leaves the URL as it was and reaches the server.
    if (attempts++ == 0) target.url.replace(0, server.base_url().size(), refused);
    return open_stream(target, limits);
  };
  Reported reported;
  Sent sent = send(server.base_url(), reported, open);
  auto* response = std::get_if<std::unique_ptr<net::Response>>(&sent.result);
  ASSERT_NE(response, nullptr);
  EXPECT_EQ((*response)->status(), 200);
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(sent.stderr_text, "[analyze_report] network error, retrying in 1s: error sending request\n");
  // The first failure was printed but never reported, because the retry made up for it.
  EXPECT_TRUE(reported.calls.empty());
}

// The message lacks "after retry" and standard error stays empty, which together show that a
// single attempt was made.
TEST(SendWithRetry, FailuresAfterConnectingAreNotRetried) {
  RawPeer peer;
  RawPeer not_http("SSH-2.0-OpenSSH_9.2p1\r\n");
  FakeGemini redirecting;
  // The redirect points back to the same origin, so it is followed until the limit is reached.
  // Status 307 keeps the method and body, so each round arrives as the same POST.
  redirecting.on_stream([](const httplib::Request& req, httplib::Response& res) { res.set_redirect(req.target, 307); });
  // The last address lacks its closing bracket, so no valid host can be read from it; repeating
  // the attempt would not help.
  struct Case {
    std::string base_url;
    std::string error;
  } cases[] = {
      {peer.base_url(), "Gemini request failed: error sending request"},
      {not_http.base_url(), "Gemini request failed: not an HTTP response"},
      {redirecting.base_url(), "Gemini request failed: error following redirect"},
      {"http://[::1", "Gemini request failed: builder error"},
  };
  for (const auto& c : cases) {
    Reported reported;
    Sent sent = send(c.base_url, reported);
    ASSERT_TRUE(std::holds_alternative<std::string>(sent.result)) << c.base_url;
    EXPECT_EQ(std::get<std::string>(sent.result), c.error);
    EXPECT_EQ(sent.stderr_text, "") << c.base_url;
    ASSERT_EQ(reported.calls.size(), 1u);
    EXPECT_EQ(reported.calls[0].second, c.error);
  }
  // One accepted connection for each peer confirms that no second attempt was made.
  EXPECT_EQ(peer.accepted(), 1);
  EXPECT_EQ(not_http.accepted(), 1);
  EXPECT_EQ(redirecting.requests().size(), 11u);  // the first request and ten redirects
}

// The key travels in a header, so a redirect must never carry it to another origin.
TEST(SendWithRetry, ARedirectToAnotherOriginIsNotFollowed) {
  FakeGemini elsewhere;
  FakeGemini redirecting;
  // Two servers running at once listen on different ports, and a different port is enough to make
  // another origin.
  const std::string target = elsewhere.base_url();
  redirecting.on_stream([&](const httplib::Request& req, httplib::Response& res) {
    res.set_redirect(target + req.target, 307);
  });
  Reported reported;
  Sent sent = send(redirecting.base_url(), reported);
  ASSERT_TRUE(std::holds_alternative<std::string>(sent.result));
  EXPECT_EQ(std::get<std::string>(sent.result), "Gemini request failed: error following redirect");
  // A refused redirect is final as well: a retry would show up as a second request here.
  EXPECT_EQ(redirecting.requests().size(), 1u);
  EXPECT_EQ(elsewhere.requests().size(), 0u) << "nothing, and so no key, reached the other origin";
}

// Accepts and never answers, or stops inside the head: each attempt ends at its deadline,
// a time-out, which is retried once.
TEST(SendWithRetry, ASilentServerEndsEachAttemptAtItsDeadline) {
  // The second head already carries a 200 status but not the blank line that ends a head, so the
  // attempt must go on waiting and run into its deadline.
  for (const char* head : {"", "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"}) {
    SilentPeer peer(head);
    Reported reported;
    // Two attempts of 200 ms and a pause of 10 ms keep each round at roughly 410 ms.
    Sent sent = send(peer.base_url(), reported, open_stream, "{}", SendOptions{10ms, 200ms, nullptr});
    ASSERT_TRUE(std::holds_alternative<std::string>(sent.result)) << head;
    EXPECT_EQ(std::get<std::string>(sent.result), "Gemini request failed after retry: error sending request");
    EXPECT_EQ(sent.stderr_text, "[analyze_report] network error, retrying in 1s: error sending request\n");
    EXPECT_EQ(reported.calls.size(), 1u);
    // Two connections show that the first time-out did not use up the time of the second attempt.
    EXPECT_EQ(peer.accepted(), 2u);
  }
}

// The cancel ends the wait for a head, or the pause, long before their minute is up.
TEST(SendWithRetry, CancelEndsTheAttemptOrThePauseAtOnce) {
  SilentPeer silent;
  struct Case {
    const char* name;
    std::string base_url;
    SendOptions options;
    bool waits_in_attempt;
  } cases[] = {
      {"waiting for the head", silent.base_url(), SendOptions{10ms, 60s, nullptr}, true},
      {"pausing before the retry", "http://127.0.0.1:" + std::to_string(closed_port()), SendOptions{60s, 60s, nullptr},
       false},
  };
  // The loop variable is not const because each round puts its own receiver into the options.
  for (auto& c : cases) {
    auto [sender, receiver] = make_cancel_channel();
    c.options.cancel = &receiver;
    std::promise<void> waiting;  // set once the wait that the cancel must end has begun
    int attempts = 0;
    // Tells the canceller when the wait under test is about to start. For the head wait that is
    // before open_stream, which blocks; for the pause it is after open_stream has failed, since
    // the pause comes next. The check for the first attempt matters because setting a promise
    // twice throws.
    const Opener open = [&](const net::Request& request, const WaitLimits& limits) {
      const bool first = ++attempts == 1;
      if (first && c.waits_in_attempt) waiting.set_value();
      auto result = open_stream(request, limits);
      if (first && !c.waits_in_attempt) waiting.set_value();
      return result;
    };
    std::thread canceller([&, sender = std::move(sender)]() mutable {
      waiting.get_future().wait();
      // Waits until the peer has accepted, so that the cancel meets an established connection and
      // not one still being made.
      if (c.waits_in_attempt) silent.wait_for_accepted(1);
      // Between the signal and the actual wait the sending thread still has a few steps to run;
      // this gives it time to get there.
      std::this_thread::sleep_for(50ms);
      sender.fire();
    });
    Reported reported;
    const auto start = Clock::now();
    Sent sent = send(c.base_url, reported, open, "{}", c.options);
    const auto took = Clock::now() - start;
    // The thread refers to this round's promise and case, so it must end before they go out of
    // scope.
    canceller.join();
    EXPECT_TRUE(std::holds_alternative<SendCancelled>(sent.result)) << c.name;
    // Either wait would last 60 seconds if the cancel went unnoticed, so 20 seconds tells the two
    // apart and still tolerates a slow machine.
    EXPECT_LT(took, 20s) << c.name;
    // A cancel during the pause must also prevent the second attempt.
    EXPECT_EQ(attempts, 1) << c.name;
    EXPECT_TRUE(reported.calls.empty()) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::gemini
