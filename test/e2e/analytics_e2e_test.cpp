// Usage analytics inside the real app (vantrel-e2e): the page's start-up event and a tracked
// event wait in the queue while the window is open, and reach a loopback ingest server as one
// batch when the window closes.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "loopback.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace std::chrono_literals;

// Holds copies of what the test checks, so it stays usable after the handler has returned and its
// request is gone.
struct IngestRequest {
  std::string app_key;
  // A list, so that a Content-Type header sent twice shows up; the test expects exactly one.
  std::vector<std::string> content_types;
  std::string user_agent;
  std::string body;
};

// The analytics service: records every batch posted to the ingest path and accepts it.
class FakeIngest {
 public:
  FakeIngest() : server_(kIngestPort) {
    // The handler is registered before start() is called, so no request can be answered without
    // being recorded.
    server_.http().Post("/api/v0/events", [this](const httplib::Request& req, httplib::Response& res) {
      IngestRequest r{req.get_header_value("App-Key"), {}, req.get_header_value("User-Agent"), req.body};
      for (std::size_t i = 0; i < req.get_header_value_count("Content-Type"); ++i)
        r.content_types.push_back(req.get_header_value("Content-Type", i));
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(r));
        // Adds the number of events in the batch, so a body with two events counts 2. Exceptions
        // are turned off in parse, so a malformed body does not throw inside the handler.
        records_ += json::parse(req.body, nullptr, false).size();
      }
      // Notified after the lock is released, so the woken waiter need not block on it; the waiter
      // checks the count again under the mutex.
      arrived_.notify_all();
      res.status = 200;
    });
  }
  bool start() { return server_.start(); }
  std::vector<IngestRequest> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // The requests once they hold `count` records together, or what came within the timeout.
  std::vector<IngestRequest> wait_for_records(std::size_t count, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    // Waits on events and not on requests, because the same two events could come in one post or
    // in two. The result of the wait is dropped, so callers must check what they got.
    arrived_.wait_for(lock, timeout, [&] { return records_ >= count; });
    return requests_;
  }

 private:
  LoopbackServer server_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<IngestRequest> requests_;
  // Sum of the batch sizes in requests_, guarded by mutex_ and changed together with it.
  std::size_t records_ = 0;
};

// ordered_json keeps keys in the order they were parsed, so this shows the order on the wire;
// plain json would sort them and hide it.
std::vector<std::string> keys_of(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, _] : object.items()) keys.push_back(key);
  return keys;
}

TEST(Analytics, QueuedEventsReachTheServiceWhenTheWindowCloses) {
  // Declared before the desktop, so it is listening before the app starts and is destroyed after
  // it.
  FakeIngest ingest;
  ASSERT_TRUE(ingest.start()) << "port " << kIngestPort << " is taken";
  // Only the first entry of the list should count, with its underscore turned into a hyphen: the
  // checks below expect de-AT.
  Desktop desktop({.binary = VANTREL_E2E_APP, .env = {{"LANGUAGE", "de_AT:fr"}}});
  desktop.wait_for_page();
  auto& wd = desktop.driver();
  // The header shows once App has started, and with it its start-up event.
  for (auto deadline = std::chrono::steady_clock::now() + 30s;
       wd.execute("return !!document.getElementById('lang-select');") != true;) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the page never drew";
    std::this_thread::sleep_for(100ms);
  }

  // json sorts object keys by byte value, so capital A comes before n and z whatever the order
  // written here. The nested null checks that empty values are kept.
  const json props = {{"zeta", "last"}, {"Alpha", 1}, {"nested", {{"b", true}, {"a", nullptr}}}};
  EXPECT_EQ(desktop.invoke("plugin:analytics|track_event", {{"name", "report_checked"}, {"props", props}}),
            json({{"ok", nullptr}}));
  // The refused event must not enter the queue either: the test later expects exactly two records.
  EXPECT_TRUE(desktop.invoke("plugin:analytics|track_event", {{"name", "bad_props"}, {"props", json::array({1})}}).contains("error"))
      << "props that are not an object are refused";
  // Delivery waits for the periodic flush, a minute after start-up.
  EXPECT_TRUE(ingest.requests().empty()) << "events were sent before the window closed";

  // The WebDriver command that closes the current window, which is what should send the queue.
  wd.request("DELETE", "/session/" + wd.session() + "/window");
  std::vector<IngestRequest> requests = ingest.wait_for_records(2, 30s);
  ASSERT_FALSE(requests.empty()) << "nothing reached the service when the window closed";

  std::vector<ordered_json> records;
  for (const auto& r : requests) {
    EXPECT_EQ(r.app_key, "A-SH-0123456789");
    EXPECT_EQ(r.content_types, std::vector<std::string>({"application/json"}));
    ordered_json batch = ordered_json::parse(r.body, nullptr, false);
    ASSERT_TRUE(batch.is_array()) << r.body;
    // Parsing into ordered_json and dumping again keeps the key order, so the texts differ if the
    // body holds extra white space.
    EXPECT_EQ(r.body, batch.dump()) << "the body is not compact JSON";
    for (auto& record : batch) records.push_back(record);
  }
  ASSERT_EQ(records.size(), 2u) << requests.front().body;
  EXPECT_EQ(records[0]["eventName"], "app_started");
  // An event tracked without properties carries an empty object, not null.
  EXPECT_EQ(records[0]["props"], ordered_json::object());
  EXPECT_EQ(records[1]["eventName"], "report_checked");
  EXPECT_EQ(keys_of(records[1]["props"]), std::vector<std::string>({"Alpha", "nested", "zeta"}));
  EXPECT_EQ(json(records[1]["props"]), props);

  const std::string engine = [&] {
    std::string v = run({"pkg-config", "--modversion", "webkit2gtk-4.1"}, {}).out;
    // The tool's output ends in a newline, which would spoil the comparisons; only the first line
    // is kept.
    return v.substr(0, v.find('\n'));
  }();
  for (const auto& record : records) {
    EXPECT_EQ(keys_of(record), std::vector<std::string>({"eventName", "props", "sessionId", "systemProps", "timestamp"}));
    EXPECT_EQ(record["sessionId"], records[0]["sessionId"]) << "one session for the run";
    // The whole id must be 18 digits without a leading zero.
    EXPECT_TRUE(std::regex_match(record["sessionId"].get<std::string>(), std::regex("[1-9][0-9]{17}")))
        << record["sessionId"];
    // The fraction is optional, has at most nine digits and no trailing zero: 05.25Z matches,
    // 05.250Z does not.
    EXPECT_TRUE(std::regex_match(record["timestamp"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{0,8}[1-9])?Z)")))
        << record["timestamp"];
    const ordered_json& system = record["systemProps"];
    EXPECT_EQ(keys_of(system), std::vector<std::string>({"appVersion", "engineName", "engineVersion", "isDebug",
                                                         "locale", "osName", "osVersion", "sdkVersion"}));
    EXPECT_EQ(system["appVersion"], "1.2.0");
    EXPECT_EQ(system["engineName"], "WebKitGTK");
    EXPECT_EQ(system["engineVersion"], engine) << "not the WebKitGTK the window runs on";
    EXPECT_EQ(system["isDebug"], false);
    EXPECT_EQ(system["locale"], "de-AT");
    EXPECT_EQ(system["sdkVersion"].get<std::string>().size(), 27u);
    EXPECT_EQ(system, records[0]["systemProps"]);
    // The User-Agent is made of the same system properties.
    EXPECT_EQ(requests.front().user_agent, system["osName"].get<std::string>() + "/" +
                                               system["osVersion"].get<std::string>() + " WebKitGTK/" + engine +
                                               " de-AT");
  }
}

}  // namespace
}  // namespace vantrel::e2e
