/*
 * Runs dispatcher_flush and flush_blocking against servers on the loopback address. A test aims a
 * dispatcher at such a server, queues small numbered records, runs a pass and then compares what
 * the server received with what is left in the queue, in some tests also with the log lines.
 * FakeIngestServer answers from a planned list of statuses and delays, while RawServer hands the
 * socket to a lambda that can send broken or partial replies. The last two tests go through an
 * AnalyticsClient, whose network hook decides where the requests run.
 */
#include "analytics/dispatcher/flush.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "analytics/client/client.h"
#include "analytics/dispatcher/ingest_request.h"
#include "analytics/log/logger.h"
#include "support/connect_proxy.h"
#include "analytics/testing/fake_ingest_server.h"

namespace vantrel::analytics {
namespace {

using namespace std::chrono_literals;
using testing::FakeIngestServer;
using testing::RawServer;

// The third value is the locale. It is empty, so the User-Agent text built from this ends in a
// blank.
SystemInfo info() { return SystemInfo{"Debian GNU/Linux", "12", "", "WebKitGTK", "2.44.3", false}; }

// The time-out covers a whole request. The default of 10s is far more than a loopback exchange
// needs; tests with stalled answers pass 200ms or 300ms to keep the wait short.
std::shared_ptr<Dispatcher> dispatcher_for(const std::string& ingest_url, std::chrono::milliseconds timeout = 10s) {
  AnalyticsConfig config;
  config.app_key = "A-SH-0123456789";
  auto url = parse_url(ingest_url);
  EXPECT_TRUE(url);
  config.ingest_url = *url;
  auto r = dispatcher_new(config, info(), timeout);
  EXPECT_TRUE(r.dispatcher) << r.error;
  return r.dispatcher;
}

// Record i is named "e" plus i, so the names alone show which records went out and in what order.
nlohmann::json record(int i) { return nlohmann::json{{"eventName", "e" + std::to_string(i)}, {"props", nullptr}}; }

// The range is half-open: fill(d, 0, 30) queues e0 to e29.
void fill(Dispatcher& d, int from, int to) {
  for (int i = from; i < to; ++i) dispatcher_enqueue(d, record(i));
}

std::vector<std::string> names(const nlohmann::json& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r["eventName"]);
  return out;
}

// Half-open like fill, so names_from(25, 50) gives e25 to e49 and can be compared directly with a
// batch.
std::vector<std::string> names_from(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i < to; ++i) out.push_back("e" + std::to_string(i));
  return out;
}

// Reading the queue this way also empties it, so a test that wants to flush the same records again
// must queue them anew. The limit is far above the queues built here, so one take returns
// everything.
std::vector<std::string> left_in(Dispatcher& d) {
  std::vector<std::string> out;
  for (const auto& r : dispatcher_take_batch(d, 1'000'000)) out.push_back(r["eventName"]);
  return out;
}

// Collects the log lines written while it lives. It holds a ScopedSink, so two of these must not
// exist at the same time, and a line meant for another target fails the test.
struct Lines {
  std::vector<std::string> all;
  // Declared after `all` on purpose: members are destroyed in reverse order, so the sink is
  // removed before the vector it writes to goes away.
  log::ScopedSink sink{log::Level::Trace,
                       [this](log::Level, std::string_view target, std::string_view line) {
                         EXPECT_EQ(target, log::kDispatcherTarget);
                         all.emplace_back(line);
                       }};
};

TEST(Flush, RequestCarriesExactlyTheIngestHeadersAndBody) {
  // A raw socket sees the head byte for byte (a parsing server would trim values).
  std::string raw;
  // The handler stores the request before it answers, so `raw` is complete by the time the flush
  // has its status.
  RawServer server([&](int fd) {
    raw = RawServer::read_request(fd);
    RawServer::write_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  });
  auto d = dispatcher_for(server.ingest_url());
  dispatcher_enqueue(*d, record(1));
  const std::string body = batch_body({record(1)});
  dispatcher_flush(*d);

  ASSERT_EQ(server.connections(), 1);
  const auto head_end = raw.find("\r\n\r\n");
  ASSERT_NE(head_end, std::string::npos);
  // The 4 skips the blank line that separates head and body.
  EXPECT_EQ(raw.substr(head_end + 4), body);

  std::vector<std::string> lines;
  // The last header line ends exactly at head_end, so pos then becomes head_end + 2 and the loop
  // stops before the body.
  for (std::size_t pos = 0; pos < head_end;) {
    const auto end = raw.find("\r\n", pos);
    lines.push_back(raw.substr(pos, end - pos));
    pos = end + 2;
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "POST /api/v0/events HTTP/1.1");
  // A multiset ignores the order of the headers but keeps duplicates, so a Content-Type sent twice
  // would fail the comparison.
  std::multiset<std::string> headers;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto colon = lines[i].find(':');
    std::string name = lines[i].substr(0, colon);
    // Header names compare without case; the values stay untouched, blanks included.
    for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    headers.insert(name + ":" + lines[i].substr(colon + 1));
  }
  const auto port = server.ingest_url().substr(std::string("http://127.0.0.1:").size(),
                                                server.ingest_url().find("/api") - std::string("http://127.0.0.1:").size());
  // Exactly these, Content-Type once; the empty locale leaves the trailing blank in place.
  const std::multiset<std::string> expected = {
      "host: 127.0.0.1:" + port,
      "app-key: A-SH-0123456789",
      "content-type: application/json",
      "user-agent: Debian GNU/Linux/12 WebKitGTK/2.44.3 ",
      "accept: */*",
      "content-length: " + std::to_string(body.size()),
  };
  EXPECT_EQ(headers, expected);
  EXPECT_TRUE(dispatcher_is_empty(*d));
}

// An empty queue still logs the start of the pass, but no request reaches the server.
TEST(Flush, EmptyQueueSendsNothing) {
  FakeIngestServer server;
  auto d = dispatcher_for(server.ingest_url());
  Lines lines;
  dispatcher_flush(*d);
  EXPECT_TRUE(server.seen().empty());
  EXPECT_EQ(lines.all, (std::vector<std::string>{"flushing tracking events", "nothing to send"}));
}

TEST(Flush, BatchesOfTwentyFiveInQueueOrder) {
  struct Case {
    int records;
    std::vector<int> statuses;
    // One entry per expected request, so the length is also the expected number of requests.
    std::vector<std::size_t> batch_sizes;
    std::vector<std::string> left;  // queue after the pass
  };
  const std::vector<Case> cases = {
      {25, {}, {25}, {}},
      {26, {}, {25, 1}, {}},
      // The held-back batch is not sent twice within the pass.
      {60, {200, 503, 200}, {25, 25, 10}, names_from(25, 50)},
  };
  for (const auto& c : cases) {
    FakeIngestServer server;
    // An empty plan leaves the server on its default answer, which the first two cases expect to
    // count as delivered.
    server.plan_statuses(c.statuses);
    auto d = dispatcher_for(server.ingest_url());
    fill(*d, 0, c.records);
    dispatcher_flush(*d);

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), c.batch_sizes.size()) << c.records;
    std::vector<std::string> sent;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const auto body = seen[i].records();
      ASSERT_TRUE(body.is_array());
      EXPECT_EQ(body.size(), c.batch_sizes[i]);
      for (const auto& n : names(body)) sent.push_back(n);
    }
    // The server received the batch it answered with 503 too, so `sent` covers the whole range
    // even where some records went back to the queue.
    EXPECT_EQ(sent, names_from(0, c.records)) << c.records;
    EXPECT_EQ(left_in(*d), c.left) << c.records;
  }
}

// A 2xx status means delivered, a 5xx puts the batch back, and the other statuses tried here drop
// it, 429 included. The log line repeats the code and the reason phrase.
TEST(Flush, StatusDecidesBetweenDeliveredHeldBackAndDropped) {
  struct Case {
    int status;
    bool held_back;
    std::string line;
  };
  const std::vector<Case> cases = {
      {200, false, "sent 1 tracking events"},
      {204, false, "sent 1 tracking events"},
      {299, false, "sent 1 tracking events"},
      {500, true, "failed to track_event with status code 500 Internal Server Error"},
      {503, true, "failed to track_event with status code 503 Service Unavailable"},
      // The fake server names every unknown 5xx like a 500.
      {599, true, "failed to track_event with status code 599 Internal Server Error"},
      {301, false, "failed to track_event with status code 301 Moved Permanently"},
      {400, false, "failed to track_event with status code 400 Bad Request"},
      {404, false, "failed to track_event with status code 404 Not Found"},
      {413, false, "failed to track_event with status code 413 Payload Too Large"},
      {429, false, "failed to track_event with status code 429 Too Many Requests"},
  };
  for (const auto& c : cases) {
    FakeIngestServer server;
    server.plan_statuses({c.status});
    auto d = dispatcher_for(server.ingest_url());
    dispatcher_enqueue(*d, record(1));
    Lines lines;
    dispatcher_flush(*d);
    // This check empties the queue, which is why a held-back record is queued again by hand before
    // the second flush.
    EXPECT_EQ(left_in(*d).size(), c.held_back ? 1u : 0u) << c.status;
    EXPECT_EQ(lines.all, (std::vector<std::string>{"flushing tracking events", "preparing 1 events to send", c.line}))
        << c.status;

    // A dropped batch is gone for good; a held-back one goes out again.
    if (c.held_back) dispatcher_enqueue(*d, record(1));
    dispatcher_flush(*d);
    // Held back means two requests in total. Otherwise the second flush found an empty queue and
    // the count stays at 1.
    EXPECT_EQ(server.seen().size(), c.held_back ? 2u : 1u) << c.status;
  }
}

TEST(Flush, TransportErrorHoldsTheBatchBackAndThePassGoesOn) {
  // First connection closes without an answer, the next ones answer 200.
  std::atomic<int> n{0};
  RawServer server([&](int fd) {
    const auto request = RawServer::read_request(fd);
    // Returning without a reply ends the first exchange with no status at all, which the client
    // reports as a transport error.
    if (n++ == 0) return;
    RawServer::write_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  auto d = dispatcher_for(server.ingest_url());
  // 30 records make two batches: e0 to e24 meet the closed connection, e25 to e29 are delivered.
  fill(*d, 0, 30);
  Lines lines;
  dispatcher_flush(*d);
  EXPECT_EQ(server.connections(), 2);
  EXPECT_EQ(left_in(*d), names_from(0, 25));
  ASSERT_GE(lines.all.size(), 3u);
  EXPECT_EQ(lines.all[2].rfind("failed to track_event: ", 0), 0u) << lines.all[2];
}

// Without a complete, readable status line there is no status to decide by, so the records must
// stay queued.
TEST(Flush, BrokenRepliesHoldTheBatchBack) {
  const std::vector<std::pair<std::string, std::string>> replies = {
      {"garbage", "this is not http\r\n\r\n"},
      {"closed mid-head", "HTTP/1.1 200 O"},
      {"nothing", ""},
  };
  for (const auto& [label, reply] : replies) {
    // The init capture makes a copy under the same name, since C++17 does not let a lambda capture
    // a structured binding directly.
    RawServer server([&, reply = reply](int fd) {
      RawServer::read_request(fd);
      RawServer::write_all(fd, reply);
    });
    auto d = dispatcher_for(server.ingest_url());
    fill(*d, 0, 2);
    dispatcher_flush(*d);
    EXPECT_EQ(left_in(*d), names_from(0, 2)) << label;
  }
  // Nothing listening at all.
  auto d = dispatcher_for("http://127.0.0.1:" + std::to_string(testing::closed_port()) + "/api/v0/events");
  fill(*d, 0, 2);
  dispatcher_flush(*d);
  EXPECT_EQ(left_in(*d), names_from(0, 2));
}

// The same dispatcher, its requests tunnelled through `proxy`.
std::shared_ptr<Dispatcher> through(std::shared_ptr<Dispatcher> d, const std::string& proxy) {
  // A built HttpClient offers no way to change its settings, so they are copied, given the proxy
  // and used to build a replacement. Do this before the first flush.
  HttpClientSettings settings = d->http_client->settings();
  settings.proxy = proxy;
  std::string error;
  d->http_client = HttpClient::build(settings, error);
  EXPECT_TRUE(d->http_client) << error;
  return d;
}

TEST(Flush, ThroughAConnectProxyTheServiceAnswers) {
  // The proxy's "200 Connection established" must not pass for the service's answer.
  FakeIngestServer server;
  // One status per batch: 503 for e0 to e24, then 200 for e25 to e29.
  server.plan_statuses({503, 200});
  test::ConnectProxy proxy;
  auto d = through(dispatcher_for(server.ingest_url()), proxy.url());
  fill(*d, 0, 30);
  dispatcher_flush(*d);
  auto seen = server.wait_for(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(names(seen[0].records()), names_from(0, 25));
  EXPECT_EQ(left_in(*d), names_from(0, 25));  // the service's 503 holds the batch back
  // Two requests, two CONNECT lines: the second batch opens a tunnel of its own.
  ASSERT_EQ(proxy.requests().size(), 2u);
  for (const auto& line : proxy.requests()) EXPECT_EQ(line.rfind("CONNECT 127.0.0.1:", 0), 0u) << line;
}

// A refused tunnel is a transport error, whatever status the proxy gave. A 403 from the service
// itself would not be treated like a 5xx, so the two must not be mixed up.
TEST(Flush, AProxyThatRefusesTheTunnelHoldsTheBatchBack) {
  for (int status : {407, 403, 502}) {
    FakeIngestServer server;
    test::ConnectProxy proxy(status);
    auto d = through(dispatcher_for(server.ingest_url()), proxy.url());
    fill(*d, 0, 2);
    dispatcher_flush(*d);
    EXPECT_EQ(left_in(*d), names_from(0, 2)) << status;
    // The client does not fall back to a direct connection when the proxy says no.
    EXPECT_TRUE(server.seen().empty()) << status;
    EXPECT_EQ(proxy.requests().size(), 1u) << status;
  }
}

TEST(Flush, StalledAnswerTimesOutAndIsHeldBack) {
  FakeIngestServer server;
  // The first delay comes before the status line. At 600ms it outlasts the 200ms time-out, so the
  // planned 200 arrives too late to count.
  server.plan({{200, 600ms, 0ms}});
  auto d = dispatcher_for(server.ingest_url(), 200ms);
  dispatcher_enqueue(*d, record(1));
  Lines lines;
  dispatcher_flush(*d);
  EXPECT_EQ(left_in(*d).size(), 1u);
  // The text after the prefix is libcurl's message for an expired time-out.
  EXPECT_EQ(lines.all.back(), "failed to track_event: Timeout was reached");
}

TEST(Flush, StatusThatArrivedDecidesEvenWhenTheBodyStalls) {
  for (int status : {200, 503, 404}) {
    FakeIngestServer server;
    // Here the delay sits between head and body. The client stops at the head, so the 200ms limit
    // is not reached.
    server.plan({{status, 0ms, 600ms}});
    auto d = dispatcher_for(server.ingest_url(), 200ms);
    dispatcher_enqueue(*d, record(1));
    dispatcher_flush(*d);
    EXPECT_EQ(left_in(*d).size(), status == 503 ? 1u : 0u) << status;
  }
}

TEST(Flush, StatusFromAHugeUnsentBodyIsEnough) {
  RawServer server([](int fd) {
    RawServer::read_request(fd);
    // The interim 100 must be skipped and the 201 taken as the answer. Two of the announced
    // 100000000 body bytes are sent, so waiting for the rest would run into the time-out.
    RawServer::write_all(fd, "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 100000000\r\n\r\nxx");
  });
  auto d = dispatcher_for(server.ingest_url(), 300ms);
  dispatcher_enqueue(*d, record(1));
  Lines lines;
  dispatcher_flush(*d);
  EXPECT_TRUE(dispatcher_is_empty(*d));
  EXPECT_EQ(lines.all.back(), "sent 1 tracking events");
}

TEST(Flush, RecordArrivingDuringThePassGoesOutInTheSamePass) {
  // Declared before the server because the handler uses it, and therefore destroyed after it. It
  // is assigned before the first flush, the point from which requests can arrive.
  std::shared_ptr<Dispatcher> d;
  std::atomic<int> n{0};
  RawServer server([&](int fd) {
    RawServer::read_request(fd);
    // Queued before the answer is written, so the record is already there when the pass looks for
    // its next batch.
    if (n++ == 0) dispatcher_enqueue(*d, record(99));
    RawServer::write_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  });
  d = dispatcher_for(server.ingest_url());
  dispatcher_enqueue(*d, record(1));
  dispatcher_flush(*d);
  EXPECT_EQ(server.connections(), 2);
  EXPECT_TRUE(dispatcher_is_empty(*d));
}

TEST(Flush, RecordSentAgainIsTheSameText) {
  FakeIngestServer server;
  server.plan_statuses({503, 200});
  auto d = dispatcher_for(server.ingest_url());
  // The members are written b before a, and nlohmann::json sorts them. The accented letter and the
  // newline check that escaping gives the same text both times.
  dispatcher_enqueue(*d, nlohmann::json::parse(R"({"eventName":"e","props":{"b":1.5,"a":"\u00e9\n"},"timestamp":"t"})"));
  dispatcher_flush(*d);
  dispatcher_enqueue(*d, record(2));
  dispatcher_flush(*d);
  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 2u);
  // Drops the array brackets: a body of [{...}] leaves {...}, which is the record's own text.
  const std::string first = seen[0].body.substr(1, seen[0].body.size() - 2);
  // The held-back record went back at the end of the first pass, before record 2 was queued.
  EXPECT_EQ(seen[1].body.substr(1, first.size()), first);
  EXPECT_EQ(names(seen[1].records()), (std::vector<std::string>{"e", "e2"}));
}

TEST(FlushBlocking, RequestsRunOnTheGivenWorkersAndNestingIsRefused) {
  FakeIngestServer server;
  auto client = std::make_shared<AnalyticsClient>();
  client->dispatcher = dispatcher_for(server.ingest_url());
  fill(*client->dispatcher, 0, 3);

  const auto caller = std::this_thread::get_id();
  std::vector<std::thread> workers;
  std::atomic<bool> ran_elsewhere{false};
  // Starts one thread per job, so the request cannot run on the thread that called flush_blocking.
  client->network = [&](std::function<void()> job) {
    workers.emplace_back([&, job = std::move(job)] {
      ran_elsewhere = std::this_thread::get_id() != caller;
      job();
    });
  };
  EXPECT_EQ(flush_blocking(*client), std::nullopt);
  // Joined before the checks read the results, and before the vector goes away: destroying a
  // std::thread that is still joinable ends the program.
  for (auto& w : workers) w.join();
  EXPECT_TRUE(ran_elsewhere);
  EXPECT_EQ(server.seen().size(), 1u);
  EXPECT_TRUE(dispatcher_is_empty(*client->dispatcher));

  // A blocking flush started from inside one on the same thread sends nothing.
  fill(*client->dispatcher, 0, 1);
  std::optional<std::string> nested;
  // This hook runs the job on the calling thread, so the inner flush_blocking starts while the
  // outer one is still active there.
  client->network = [&](std::function<void()> job) {
    nested = flush_blocking(*client);
    job();
  };
  EXPECT_EQ(flush_blocking(*client), std::nullopt);
  ASSERT_TRUE(nested);
  // The refusal comes back as a text, while the outer flush still returns nullopt.
  EXPECT_FALSE(nested->empty());
  EXPECT_EQ(server.seen().size(), 2u) << "only the outer flush sent";
}

TEST(FlushBlocking, JobDroppedUnrunCountsAsTransportError) {
  FakeIngestServer server;
  auto client = std::make_shared<AnalyticsClient>();
  client->dispatcher = dispatcher_for(server.ingest_url());
  fill(*client->dispatcher, 0, 1);
  // The job is destroyed without being called. The flush has to notice that instead of waiting for
  // a result that will not come, and the record goes back to the queue.
  client->network = [](std::function<void()>) {};  // a runtime that has stopped
  EXPECT_EQ(flush_blocking(*client), std::nullopt);
  EXPECT_TRUE(server.seen().empty());
  EXPECT_EQ(left_in(*client->dispatcher), names_from(0, 1));
}

}  // namespace
}  // namespace vantrel::analytics
