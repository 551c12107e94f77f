#include "net/transport.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/connect_proxy.h"
#include "test/support/loopback_acceptor.h"
#include "test/support/raw_request.h"

namespace vantrel::net {
namespace {

using namespace std::chrono_literals;

// An HTTP server on 127.0.0.1 that records the raw head of each request it gets.
class Peer {
 public:
  // The handler runs before routing, so a request is recorded even when its route blocks or does
  // not exist; Unhandled lets routing go on. It is set before the server listens, so no request
  // can slip past it.
  Peer() {
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(mutex_);
      std::string head = req.method + " " + req.target + "\n";
      // httplib keeps headers in a map, so their order here is not the order on the wire; a test
      // of order needs Listener.
      for (const auto& [name, value] : req.headers) head += name + ": " + value + "\n";
      heads_.push_back(head);
      return httplib::Server::HandlerResponse::Unhandled;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The port is already bound, so url() is valid from here on. The wait below matters for
    // teardown: stop() acts on a running server, and one called too early could leave join()
    // waiting.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~Peer() {
    // stop() makes listen_after_bind() return; the join must follow before the members the handler
    // uses are destroyed.
    server_.stop();
    thread_.join();
  }
  httplib::Server& http() { return server_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> heads() const {
    std::lock_guard lock(mutex_);
    return heads_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> heads_;
};

// Accepts TCP connections on 127.0.0.1 and counts them. With a reply, reads each request (head
// and the body its Content-Length announces), keeps its bytes and writes the reply; without
// one, closes the connection unanswered.
class Listener {
 public:
  explicit Listener(std::string reply = {}) : reply_(std::move(reply)) {}
  int port() const { return acceptor_.port(); }
  int accepted() const { return accepted_; }
  std::vector<std::string> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  // Counts the connection before reading anything, so a client that sends nothing still shows in
  // accepted(). MSG_NOSIGNAL turns a write to a client that has hung up into an error instead of a
  // SIGPIPE that would end the test process.
  void serve(int client) {
    ++accepted_;
    if (!reply_.empty()) {
      {
        // Held during the read, so received() waits for a request that is still coming in.
        std::lock_guard lock(mutex_);
        received_.push_back(test::read_raw_request(client));
      }
      ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    }
    ::close(client);
  }

  std::string reply_;
  std::atomic<int> accepted_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  test::LoopbackAcceptor acceptor_{[this](int client) { serve(client); }};  // last: starts accepting
};

Options short_timeout() {
  Options options;
  options.timeout = 20s;  // only a guard against a hang
  return options;
}

TEST(Transport, OnlyHttpAndHttpsAreEverUsed) {
  for (const char* scheme : {"ftp", "gopher", "dict", "telnet", "smtp", "imap"}) {
    Listener listener;
    const Request request{std::string(scheme) + "://127.0.0.1:" + std::to_string(listener.port()) + "/x", {}, "{}"};
    for (bool follow : {false, true}) {
      Options options = short_timeout();
      options.follow_redirects = follow;
      auto result = read_whole(request, options);
      const auto* failure = std::get_if<Failure>(&result);
      ASSERT_NE(failure, nullptr) << scheme;
      EXPECT_EQ(failure->kind, Failure::Kind::Setup) << scheme;
    }
    // Checked after both runs, with and without redirects: a refusal that came only after
    // connecting would show here.
    EXPECT_EQ(listener.accepted(), 0) << scheme;
  }
}

TEST(Transport, SendsTheHeadersAsGivenWithNoExpectAndTheBodyWhole) {
  // A raw socket sees the head byte for byte (a parsing server would drop the empty header).
  Listener peer("HTTP/1.1 201 Stored Fine\r\nContent-Length: 6\r\nConnection: close\r\n\r\nstored");
  // Over 1 MiB: the size from which libcurl would ask the server to continue first.
  const std::string body(2 * 1024 * 1024, 'b');
  // The three headers are in neither alphabetical nor reverse order, so a sorted head would fail
  // the order checks below.
  const Request request{"http://127.0.0.1:" + std::to_string(peer.port()) + "/in",
                        {{"X-First", "1"}, {"X-Empty", ""}, {"X-Last", "two words"}},
                        body,
                        "PUT"};
  auto result = read_whole(request, short_timeout());
  const auto* whole = std::get_if<WholeResponse>(&result);
  ASSERT_NE(whole, nullptr) << std::get<Failure>(result).text;
  EXPECT_EQ(whole->status, 201);
  EXPECT_EQ(whole->reason, "Stored Fine");
  EXPECT_EQ(whole->body, "stored");
  EXPECT_FALSE(whole->body_failure);
  ASSERT_EQ(peer.received().size(), 1u);
  const std::string raw = peer.received()[0];
  const auto head_end = raw.find("\r\n\r\n");
  ASSERT_NE(head_end, std::string::npos);
  // Keeps the line break of the last header, so every header, the last included, can be matched as
  // a whole line between two breaks. The body starts 4 bytes after head_end, past the blank line.
  const std::string head = raw.substr(0, head_end + 2);
  // Compared inside EXPECT_TRUE so that a mismatch prints a size and not 2 MiB of text.
  EXPECT_TRUE(raw.substr(head_end + 4) == body) << "body of " << raw.size() - head_end - 4 << " bytes";
  EXPECT_EQ(head.rfind("PUT /in HTTP/1.1\r\n", 0), 0u) << head;
  const auto first = head.find("\r\nX-First: 1\r\n");
  const auto empty = head.find("\r\nX-Empty:\r\n");  // sent, with no value
  const auto last = head.find("\r\nX-Last: two words\r\n");
  ASSERT_NE(first, std::string::npos) << head;
  ASSERT_NE(empty, std::string::npos) << head;
  ASSERT_NE(last, std::string::npos) << head;
  EXPECT_LT(first, empty);
  EXPECT_LT(empty, last);
  EXPECT_EQ(head.find("Expect"), std::string::npos) << head;
}

TEST(Transport, RedirectsAreFollowedOnlyWhenAskedAndOnlyOnTheirOrigin) {
  Peer peer;
  // Same host but another port, which is enough to make it a different origin.
  Peer elsewhere;
  // 307 keeps the method and body across the redirect, so the POST arrives at /end as a POST and
  // finds its route.
  peer.http().Post("/same", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/end", 307); });
  peer.http().Post("/away", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(elsewhere.url("/end"), 307);
  });
  peer.http().Post("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop", 307); });
  peer.http().Post("/end", [](const httplib::Request&, httplib::Response& res) { res.set_content("end", "text/plain"); });
  elsewhere.http().Post("/end", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });

  struct Case {
    const char* path;
    bool follow;
    long status;                // 0: a failure
    Failure::Kind kind = Failure::Kind::Other;
  } cases[] = {
      {"/same", false, 307},
      {"/same", true, 200},
      {"/away", false, 307},
      {"/away", true, 0, Failure::Kind::Redirect},
      {"/loop", true, 0, Failure::Kind::Redirect},
  };
  for (const auto& c : cases) {
    Options options = short_timeout();
    options.follow_redirects = c.follow;
    auto result = read_whole(Request{peer.url(c.path), {{"x-key", "secret"}}, "{}"}, options);
    const std::string label = std::string(c.path) + (c.follow ? " followed" : " kept");
    if (c.status == 0) {
      ASSERT_TRUE(std::holds_alternative<Failure>(result)) << label;
      EXPECT_EQ(std::get<Failure>(result).kind, c.kind) << label;
    } else {
      ASSERT_TRUE(std::holds_alternative<WholeResponse>(result)) << label;
      EXPECT_EQ(std::get<WholeResponse>(result).status, c.status) << label;
    }
  }
  EXPECT_TRUE(elsewhere.heads().empty()) << "the header went to another origin";
  // 1 + 2 + 1 + 1 + (1 + 10) requests reached the first server: never more than 10 redirects.
  EXPECT_EQ(peer.heads().size(), 16u);
}

TEST(Transport, ThroughAConnectProxyTheStatusIsTheServices) {
  Peer peer;
  // 429 cannot be confused with the 2xx by which a proxy accepts a CONNECT, so it must come from
  // the far end of the tunnel.
  peer.http().Post("/in", [](const httplib::Request&, httplib::Response& res) { res.status = 429; });
  test::ConnectProxy proxy;
  Options options = short_timeout();
  options.proxy = proxy.url();
  auto result = read_whole(Request{peer.url("/in"), {}, "{}"}, options);
  ASSERT_TRUE(std::holds_alternative<WholeResponse>(result));
  EXPECT_EQ(std::get<WholeResponse>(result).status, 429);
  ASSERT_EQ(proxy.requests().size(), 1u);
  EXPECT_EQ(proxy.requests()[0].rfind("CONNECT 127.0.0.1:", 0), 0u) << proxy.requests()[0];

  // A refused tunnel is no answer: the proxy's status never passes for the service's.
  test::ConnectProxy refusing(407);
  options.proxy = refusing.url();
  result = read_whole(Request{peer.url("/in"), {}, "{}"}, options);
  EXPECT_TRUE(std::holds_alternative<Failure>(result));
  // Still the one request from the first proxy: the refused tunnel let nothing through.
  EXPECT_EQ(peer.heads().size(), 1u);
}

TEST(Transport, FailuresAreSortedByWhatWentWrong) {
  Listener closing;  // accepts and closes: the request may go out, no answer comes back
  struct Case {
    std::string url;
    Failure::Kind kind;
  } cases[] = {
      {"not a url", Failure::Kind::Setup},
      {"http://127.0.0.1:" + std::to_string(closing.port()) + "/", Failure::Kind::Other},
  };
  for (const auto& c : cases) {
    auto result = open(Request{c.url, {}, "{}"}, short_timeout());
    ASSERT_TRUE(std::holds_alternative<Failure>(result)) << c.url;
    EXPECT_EQ(std::get<Failure>(result).kind, c.kind) << c.url;
    EXPECT_EQ(std::get<Failure>(result).text.find(c.url), std::string::npos);
  }
  // A port with nothing behind it.
  int port = 0;
  {
    // Leaving the scope destroys the listener, so the port number outlives the socket that held
    // it.
    Listener gone;
    port = gone.port();
  }
  auto result = open(Request{"http://127.0.0.1:" + std::to_string(port) + "/", {}, "{}"}, short_timeout());
  ASSERT_TRUE(std::holds_alternative<Failure>(result));
  EXPECT_EQ(std::get<Failure>(result).kind, Failure::Kind::NoConnection);
}

// Each wait runs against a route that does not answer until release is set, with one limit at a
// time, so the kind of failure shows which limit ended it.
TEST(Transport, TimeOutsDeadlinesAndCancelEndTheWait) {
  Peer peer;
  std::atomic<bool> release{false};
  peer.http().Post("/silent", [&](const httplib::Request&, httplib::Response& res) {
    while (!release) std::this_thread::sleep_for(10ms);
    res.status = 200;
  });
  const Request request{peer.url("/silent"), {}, "{}"};

  Options timed;
  timed.timeout = 200ms;
  auto result = open(request, timed);
  ASSERT_TRUE(std::holds_alternative<Failure>(result));
  EXPECT_EQ(std::get<Failure>(result).kind, Failure::Kind::TimedOut);
  EXPECT_EQ(std::get<Failure>(result).text, "Timeout was reached");

  // Options{} sets no timeout, so only the absolute deadline, 200 ms from now, can end this wait.
  result = open(request, Options{}, WaitLimits{Clock::now() + 200ms, nullptr});
  ASSERT_TRUE(std::holds_alternative<Failure>(result));
  EXPECT_EQ(std::get<Failure>(result).kind, Failure::Kind::TimedOut);

  auto [tx, rx] = make_cancel_channel();
  std::thread firer([&tx = tx] {
    std::this_thread::sleep_for(100ms);
    tx.fire();
  });
  result = open(request, Options{}, WaitLimits{std::nullopt, &rx});
  // Joined before the assertions: a failed ASSERT returns from the test, and destroying a thread
  // that is still joinable terminates the process.
  firer.join();
  ASSERT_TRUE(std::holds_alternative<Failure>(result));
  EXPECT_EQ(std::get<Failure>(result).kind, Failure::Kind::Cancelled);

  // A cancel that has already fired sends nothing.
  const auto before = peer.heads().size();
  // The receiver is reused on purpose, since it stays fired after the earlier cancel.
  result = open(request, Options{}, WaitLimits{std::nullopt, &rx});
  ASSERT_TRUE(std::holds_alternative<Failure>(result));
  EXPECT_EQ(std::get<Failure>(result).kind, Failure::Kind::Cancelled);
  // Lets the handlers still blocked in /silent return; the server cannot finish stopping in the
  // Peer destructor while they wait.
  release = true;
  EXPECT_EQ(peer.heads().size(), before);
}

}  // namespace
}  // namespace vantrel::net
