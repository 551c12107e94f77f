#include "crash/client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "support/connect_proxy.h"
#include "support/fake_crash_service.h"

namespace vantrel::crash {
namespace {

using nlohmann::json;

TEST(Dsn, ParsesTheServiceForms) {
  struct Case {
    const char* text;
    const char* key;
    const char* url;
  } cases[] = {
      {"https://0123456789abcdef0123456789abcdef@o1.ingest.example.io/1234567890123456",
       "0123456789abcdef0123456789abcdef", "https://o1.ingest.example.io/api/1234567890123456/envelope/"},
      {"http://key:secret@127.0.0.1:9000/42", "key", "http://127.0.0.1:9000/api/42/envelope/"},
      {"https://key@Example.COM/sub/path/7/", "key", "https://example.com/sub/path/api/7/envelope/"},
  };
  for (const auto& c : cases) {
    auto dsn = parse_dsn(c.text);
    ASSERT_TRUE(dsn) << c.text;
    EXPECT_EQ(dsn->public_key, c.key);
    EXPECT_EQ(dsn->envelope_url(), c.url);
  }
}

TEST(Dsn, RefusesTextsThatAreNotDsns) {
  for (const char* text : {"", "not a dsn", "https://example.com/42", "ftp://key@example.com/42",
                           "https://key@example.com/", "https://key@example.com/abc", "key@example.com/42"}) {
    std::string why;
    EXPECT_FALSE(parse_dsn(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(Envelope, CarriesAuthHeaderAndThreeLines) {
  auto dsn = *parse_dsn("http://pubkey@127.0.0.1:9/42");
  Event event;
  event.event_id = "0123456789abcdef0123456789abcdef";
  event.timestamp = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'123));
  event.message = "boom";
  event.tags["error_scope"] = "analyze_report";
  event.release = "vantrel-app@0.1.0";
  event.environment = "production";
  auto request = build_envelope_request(dsn, event, event.timestamp);

  EXPECT_EQ(request.url, "http://127.0.0.1:9/api/42/envelope/");
  ASSERT_EQ(request.headers.size(), 2u);
  EXPECT_EQ(request.headers[1].first, "X-Sentry-Auth");
  EXPECT_EQ(request.headers[1].second,
            "Sentry sentry_version=7, sentry_client=vantrel.crash/0.1.0, sentry_key=pubkey");

  std::istringstream lines(request.body);
  std::string header, item, payload;
  std::getline(lines, header);
  std::getline(lines, item);
  std::getline(lines, payload);
  EXPECT_EQ(json::parse(header)["event_id"], event.event_id);
  EXPECT_EQ(json::parse(item)["type"], "event");
  EXPECT_EQ(json::parse(item)["length"], payload.size());
  auto body = json::parse(payload);
  EXPECT_EQ(body["timestamp"], "2023-11-14T22:13:20.123Z");
  EXPECT_EQ(body["message"], "boom");
  EXPECT_EQ(body["level"], "error");
  EXPECT_EQ(body["platform"], "native");
  EXPECT_EQ(body["tags"]["error_scope"], "analyze_report");
  EXPECT_EQ(body["release"], "vantrel-app@0.1.0");
}

using FakeService = test::FakeCrashService;

EnvReader env_of(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Client, SendsMessageEventsWithScopeTagsToTheService) {
  FakeService service;
  ClientOptions options;
  options.dsn = service.dsn();
  options.release = "vantrel-app@0.1.0";
  options.env = env_of({{"SENTRY_ENVIRONMENT", "staging"}});
  options.before_send = [](Event e) -> std::optional<Event> {
    e.message = "hooked: " + e.message.value_or("");
    return e;
  };
  auto guard = init(std::move(options));
  ASSERT_EQ(current_client(), guard.client());

  std::optional<std::string> id;
  {
    ScopeGuard scope;
    scope.set_tag("error_scope", "ask_question");
    id = capture_message("it failed", "error");
  }
  auto untagged = capture_message("later", "warning");
  ASSERT_TRUE(id && untagged);
  EXPECT_EQ(id->size(), 32u);
  EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos);
  ASSERT_TRUE(guard.client()->flush(std::chrono::seconds(10)));

  auto requests = service.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].get_header_value("X-Sentry-Auth"),
            "Sentry sentry_version=7, sentry_client=vantrel.crash/0.1.0, sentry_key=abcdef");
  auto first = FakeService::event_of(requests[0]);
  EXPECT_EQ(first["event_id"], *id);
  EXPECT_EQ(first["message"], "hooked: it failed");
  EXPECT_EQ(first["level"], "error");
  EXPECT_EQ(first["tags"]["error_scope"], "ask_question");
  EXPECT_EQ(first["environment"], "staging");
  EXPECT_EQ(first["release"], "vantrel-app@0.1.0");
  auto second = FakeService::event_of(requests[1]);
  EXPECT_FALSE(second.contains("tags"));
  EXPECT_EQ(second["level"], "warning");
}

TEST(Client, ScopesBelongToTheirThread) {
  std::vector<Event> sent;
  std::mutex mutex;
  struct Recorder : Transport {
    std::vector<Event>* sent;
    std::mutex* mutex;
    void enqueue(net::Request request) override {
      std::lock_guard lock(*mutex);
      std::istringstream lines(request.body);
      std::string line;
      for (int i = 0; i < 3; ++i) std::getline(lines, line);
      Event e;
      auto j = json::parse(line);
      e.message = j["message"];
      if (j.contains("tags")) e.tags = j["tags"].get<std::map<std::string, std::string>>();
      sent->push_back(e);
    }
    bool flush(std::chrono::milliseconds) override { return true; }
  };
  ClientOptions options;
  options.dsn = "http://k@127.0.0.1:1/1";
  options.transport = [&](const Dsn&) {
    auto r = std::make_unique<Recorder>();
    r->sent = &sent;
    r->mutex = &mutex;
    return r;
  };
  auto guard = init(std::move(options));
  ScopeGuard outer;
  outer.set_tag("error_scope", "main");
  std::thread([] { capture_message("other thread", "error"); }).join();
  capture_message("this thread", "error");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].tags.empty());
  EXPECT_EQ(sent[1].tags.at("error_scope"), "main");
}

TEST(Client, TooManyRequestsDropsTheReport) {
  FakeService service(429);
  ClientOptions options;
  options.dsn = service.dsn();
  auto transport = std::make_shared<BackgroundTransport*>(nullptr);
  options.transport = [transport](const Dsn&) {
    auto t = std::make_unique<BackgroundTransport>(curl_sender());
    *transport = t.get();
    return t;
  };
  auto guard = init(std::move(options));
  capture_message("one", "error");
  capture_message("two", "error");
  ASSERT_TRUE(guard.client()->flush(std::chrono::seconds(10)));
  EXPECT_EQ(service.requests().size(), 2u);  // each tried once, never again
  EXPECT_EQ((*transport)->dropped(), 2u);
}

TEST(Transport, ThroughAConnectProxyTheStatusIsTheServices) {
  for (int status : {200, 429}) {
    FakeService service(status);
    test::ConnectProxy proxy;
    net::Request request{"http://127.0.0.1:" + std::to_string(service.port()) + "/api/42/envelope/", {}, "{}"};
    EXPECT_EQ(curl_send(request, proxy.url()), status);
    EXPECT_EQ(service.requests().size(), 1u) << status;
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].rfind("CONNECT 127.0.0.1:", 0), 0u) << proxy.requests()[0];
  }
  // A refused tunnel is no answer from the service.
  FakeService service;
  test::ConnectProxy refusing(407);
  net::Request request{"http://127.0.0.1:" + std::to_string(service.port()) + "/api/42/envelope/", {}, "{}"};
  EXPECT_EQ(curl_send(request, refusing.url()), 0);
  EXPECT_TRUE(service.requests().empty());
}

TEST(Transport, OnlyHttpAndHttpsAreUsed) {
  // A peer that records the first line it gets: a gopher request would arrive as "line".
  test::ConnectProxy peer;
  const std::string host = peer.url().substr(std::string("http://").size());
  for (const std::string scheme : {"gopher", "dict", "ftp"}) {
    net::Request request{scheme + "://" + host + "/1line%0D%0A%0D%0A", {}, "{}"};
    EXPECT_EQ(curl_send(request, {}), 0) << scheme;
  }
  EXPECT_TRUE(peer.requests().empty()) << peer.requests()[0];
}

TEST(Client, DsnChoice) {
  // An explicit text that is not a DSN is refused with the fixed opening words.
  try {
    Client client(ClientOptions{.dsn = "not a dsn"});
    FAIL() << "accepted";
  } catch (const InvalidDsn& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("invalid value for DSN")) << e.what();
  }
  struct Case {
    std::optional<std::string> dsn;
    std::map<std::string, std::string> env;
    bool active;
  } cases[] = {
      {"", {{"SENTRY_DSN", "http://k@127.0.0.1:1/1"}}, false},  // empty: no DSN, env not consulted
      {std::nullopt, {{"SENTRY_DSN", "http://k@127.0.0.1:1/1"}}, true},
      {std::nullopt, {{"SENTRY_DSN", "garbage"}}, false},
      {std::nullopt, {}, false},
      {"http://k@127.0.0.1:1/1", {}, true},
  };
  for (const auto& c : cases) {
    ClientOptions options;
    options.dsn = c.dsn;
    options.env = env_of(c.env);
    options.transport = [](const Dsn&) { return std::make_unique<BackgroundTransport>([](const net::Request&) { return 200; }); };
    Client client(std::move(options));
    EXPECT_EQ(client.is_active(), c.active) << c.dsn.value_or("<none>");
    EXPECT_EQ(client.environment(), "production");
  }
}

TEST(Client, WithoutAnActiveClientNothingIsSent) {
  auto guard = init(ClientOptions{.dsn = ""});
  EXPECT_FALSE(capture_message("nothing", "error"));
}

}  // namespace
}  // namespace vantrel::crash
