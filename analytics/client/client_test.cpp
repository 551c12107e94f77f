/*
 * Checks the client from construction to the queued record. The fixture builds each client from a
 * hand-driven clock and a fixed list of random numbers, so session ids and timestamps can be
 * written out in full. A test moves the clock, tracks events, then takes the records out of the
 * dispatcher and compares them. The clock and the draws are fixture members that the client's
 * functions point back to, so they must outlive the client.
 */
#include "analytics/client/client.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "analytics/dispatcher/ingest_request.h"
#include "analytics/log/logger.h"

namespace vantrel::analytics {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A clock that moves only when told and counts its readings.
struct ManualClock {
  // 2024-05-01T00:00:00Z, a whole second, so timestamps carry no fraction until a test adds one.
  TimePoint now = TimePoint(seconds(1'714'521'600));
  int reads = 0;
  std::deque<TimePoint> script;  // readings to hand out first, in order

  Clock fn() {
    return [this] {
      ++reads;
      if (!script.empty()) {
        const auto t = script.front();
        script.pop_front();
        return t;
      }
      return now;
    };
  }
};

// Hands out the numbers in a circle and checks the range asked for on every draw. The first client
// built in a test gets 11, and its first renewal gets 22.
struct Draws {
  std::vector<std::uint64_t> values = {11, 22, 33, 44};
  std::size_t next = 0;
  RandomSource fn() {
    return [this](std::uint64_t lo, std::uint64_t hi) {
      EXPECT_EQ(lo, 0u);
      EXPECT_EQ(hi, 99'999'999u);
      return values[next++ % values.size()];
    };
  }
};

class ClientTest : public ::testing::Test {
 protected:
  std::shared_ptr<AnalyticsClient> make(std::string key = "A-DEV-1") {
    ClientPlatform p;
    // An empty environment and no os-release files keep the system info independent of the
    // machine's settings.
    p.system.env = [](const std::string&) { return std::optional<std::string>(); };
    p.system.os_release_paths = {};
    p.now = clock_.fn();
    p.random = draws_.fn();
    return analytics_client_new(analytics_config_new(std::move(key), {}, RegionUrls{}), "1.2.0", std::move(p));
  }
  std::vector<nlohmann::json> queued(AnalyticsClient& c) { return dispatcher_take_batch(*c.dispatcher, 1000); }

  ManualClock clock_;
  Draws draws_;
};

TEST_F(ClientTest, FirstSessionIsMadeWhenTheClientIsBuilt) {
  auto client = make();
  EXPECT_TRUE(client->is_enabled);
  // 1,714,521,600 x 100,000,000 + 11, the first draw.
  EXPECT_EQ(client->session.id, "171452160000000011");
  EXPECT_EQ(client->session.last_touched, clock_.now);
  EXPECT_EQ(client->app_version, "1.2.0");
  EXPECT_EQ(client->system_info.os_name, "Linux");
}

TEST_F(ClientTest, DisabledClientAcceptsAnythingAndRecordsNothing) {
  auto client = make("broken");
  EXPECT_FALSE(client->is_enabled);
  // Building the client has already read the clock, so only the difference counts.
  const int reads = clock_.reads;
  for (auto props : {nlohmann::json::array({1}), nlohmann::json(3), nlohmann::json::object()})
    EXPECT_EQ(client_track_event(*client, "app_started", props), std::nullopt);
  EXPECT_EQ(client_track_event(*client, "app_started", std::nullopt), std::nullopt);
  EXPECT_EQ(clock_.reads, reads) << "a disabled client never reads the clock";
  EXPECT_TRUE(dispatcher_is_empty(*client->dispatcher));
}

TEST_F(ClientTest, PropsThatAreNoObjectAreRefusedAndChangeNothing) {
  auto client = make();
  const auto before = client->session.last_touched;
  // Moved so that a session touched by mistake would show a later last_touched.
  clock_.now += 10s;
  // A JSON null is a present value that is no object, so it is refused, while std::nullopt passes.
  for (auto props : {nlohmann::json(nullptr), nlohmann::json(true), nlohmann::json(1.5), nlohmann::json("x"),
                     nlohmann::json::array()}) {
    auto error = client_track_event(*client, "e", props);
    ASSERT_TRUE(error) << props;
    EXPECT_EQ(*error, kPropsErrorText);
  }
  EXPECT_EQ(kPropsErrorText.size(), 69u);
  EXPECT_EQ(client->session.last_touched, before);
  EXPECT_TRUE(dispatcher_is_empty(*client->dispatcher));
}

TEST_F(ClientTest, RecordsEnterTheQueueInCallOrderWithOneSession) {
  auto client = make();
  ASSERT_EQ(client_track_event(*client, "app_started", nlohmann::json::object()), std::nullopt);
  clock_.now += 1s;
  ASSERT_EQ(client_track_event(*client, "", nlohmann::json{{"k", "v"}}), std::nullopt);
  ASSERT_EQ(client_track_event(*client, "third", std::nullopt), std::nullopt);

  const auto records = queued(*client);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["eventName"], "app_started");
  EXPECT_EQ(records[1]["eventName"], "");
  EXPECT_EQ(records[1]["props"], (nlohmann::json{{"k", "v"}}));
  EXPECT_TRUE(records[2]["props"].is_null());
  EXPECT_EQ(records[0]["timestamp"], "2024-05-01T00:00:00Z");
  EXPECT_EQ(records[1]["timestamp"], "2024-05-01T00:00:01Z");
  for (const auto& r : records) {
    EXPECT_EQ(r["sessionId"], "171452160000000011");
    EXPECT_EQ(r["systemProps"], records[0]["systemProps"]);
    EXPECT_EQ(r["systemProps"]["appVersion"], "1.2.0");
  }
}

TEST_F(ClientTest, SessionIsRenewedOnlyAfterMoreThanFourHours) {
  struct Case {
    nanoseconds gap;
    bool renewed;
  };
  const std::vector<Case> cases = {
      {14'400s, false},
      {14'400s + 1ns, true},
      {-hours(10), false},  // the clock was set back
  };
  for (const auto& c : cases) {
    auto client = make();
    // The draws run on from case to case, so the id is compared with this client's own first id,
    // not with a fixed text.
    const auto first_id = client->session.id;
    const TimePoint start = clock_.now;
    clock_.now = start + c.gap;
    ASSERT_EQ(client_track_event(*client, "e", std::nullopt), std::nullopt);
    const auto records = queued(*client);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["sessionId"] != first_id, c.renewed) << c.gap.count();
    EXPECT_EQ(client->session.last_touched, start + c.gap) << c.gap.count();
    // The clock is shared by all cases; the next client must start from the same time again.
    clock_.now = start;
  }
}

TEST_F(ClientTest, RenewalUsesItsOwnReadingsAfterTheTimestamp) {
  auto client = make();
  const TimePoint t0 = clock_.now;
  // In call order: a is the timestamp, b the idle check, session_start goes into the new id and
  // touched into last_touched. With b more than 4 hours after t0 the session is renewed.
  const TimePoint a = t0 + 5h, b = a + 1ms, session_start = b + 1ms, touched = b + 2ms;
  const int reads = clock_.reads;
  clock_.script = {a, b, session_start, touched};
  ASSERT_EQ(client_track_event(*client, "e", std::nullopt), std::nullopt);
  EXPECT_EQ(clock_.reads - reads, 4) << "readings A, B and the two of the new session";

  const auto records = queued(*client);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["timestamp"], rfc3339_utc(a));
  EXPECT_EQ(records[0]["sessionId"], session_id_text(session_start, 22));
  EXPECT_EQ(client->session.last_touched, touched);
}

TEST_F(ClientTest, ClockSetBackMovesLastTouchedBackToo) {
  auto client = make();
  const TimePoint t0 = clock_.now;
  clock_.now = t0 - 3h;
  ASSERT_EQ(client_track_event(*client, "e", std::nullopt), std::nullopt);
  // Later gaps count from the earlier time: t0 + 1h is 4 h after t0 - 3h, still within.
  clock_.now = t0 + 1h;
  ASSERT_EQ(client_track_event(*client, "e", std::nullopt), std::nullopt);
  // The call before this left last_touched at t0 + 1h, so this gap is 4 h and 1 ns, just over the
  // limit.
  clock_.now = t0 + 1h + 4h + 1ns;
  ASSERT_EQ(client_track_event(*client, "e", std::nullopt), std::nullopt);
  const auto records = queued(*client);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["sessionId"], records[1]["sessionId"]);
  EXPECT_NE(records[1]["sessionId"], records[2]["sessionId"]);
}

TEST_F(ClientTest, HeaderValueWithForbiddenByteDisablesTrackingInsteadOfFailing) {
  std::vector<std::string> lines;
  log::ScopedSink sink(log::Level::Debug,
                       [&](log::Level, std::string_view, std::string_view line) { lines.emplace_back(line); });
  auto client = make("A\n-DEV-1");
  EXPECT_FALSE(client->is_enabled);
  // A dispatcher is still there, only without an HTTP client, so code that follows the pointer
  // finds an object.
  ASSERT_TRUE(client->dispatcher);
  EXPECT_FALSE(client->dispatcher->http_client);
  EXPECT_EQ(client_track_event(*client, "e", std::nullopt), std::nullopt);
  EXPECT_TRUE(dispatcher_is_empty(*client->dispatcher));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("failed to define App Key header value: ", 0), 0u) << lines[0];
}

TEST_F(ClientTest, ConcurrentCallsLoseNoRecord) {
  auto client = make();
  // ManualClock counts its readings without a lock, so threads may not share it. The constant time
  // also keeps the session from being renewed, so the equally unlocked draws are not used again.
  client->now = [] { return TimePoint(seconds(1'714'521'600)); };
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) (void)client_track_event(*client, "e", std::nullopt);
    });
  for (auto& t : threads) t.join();
  // 4 threads x 250 calls, exactly as many as queued() asks for in one batch.
  EXPECT_EQ(queued(*client).size(), 1000u);
}

}  // namespace
}  // namespace vantrel::analytics
