/*
 * Checks the timing of the flush loop against a fake server, on a real runtime and real clocks.
 * Time checks set lower bounds only, since a busy machine can delay a pass but not bring it
 * forward; what must happen eventually is waited for.
 */
#include "analytics/client/flush_loop.h"

#include <gtest/gtest.h>

#include <thread>

#include "analytics/testing/fake_ingest_server.h"

namespace vantrel::analytics {
namespace {

using namespace std::chrono_literals;
using testing::FakeIngestServer;
using Steady = std::chrono::steady_clock;

constexpr auto kInterval = 50ms;

std::shared_ptr<AnalyticsClient> client_for(const std::string& base_url, std::string key = "A-SH-1") {
  ClientPlatform p;
  p.system.env = [](const std::string&) { return std::optional<std::string>(); };
  p.system.os_release_paths = {};
  auto config = analytics_config_new(std::move(key), AnalyticsOptions{base_url, kInterval, {}}, RegionUrls{});
  return analytics_client_new(config, "1.2.0", std::move(p));
}

// Polls until pred holds; the limit only guards against a hung test.
template <class Pred>
bool eventually(Pred pred) {
  const auto limit = Steady::now() + 10s;
  while (Steady::now() < limit) {
    if (pred()) return true;
    std::this_thread::sleep_for(5ms);
  }
  // One last look, in case the condition came true during the final sleep.
  return pred();
}

TEST(FlushLoop, FirstPassComesOneIntervalAfterTheStart) {
  FakeIngestServer server;
  // Declared after the server, so it is destroyed first, while the server still exists.
  runtime::Runtime rt(2);
  auto client = client_for(server.base_url());
  ASSERT_EQ(client_track_event(*client, "app_started", nlohmann::json::object()), std::nullopt);

  const auto started = Steady::now();
  spawn_flush_loop(*client, kInterval, rt);
  const auto seen = server.wait_for(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_GE(seen[0].arrived - started, kInterval) << "nothing is sent before the first wait has ended";
  EXPECT_EQ(seen[0].records()[0]["eventName"], "app_started");
}

TEST(FlushLoop, EachWaitStartsAfterThePreviousPassEnded) {
  FakeIngestServer server;
  // Slow answers that hold the record back twice, then take it.
  server.plan({{503, 120ms, 0ms}, {503, 120ms, 0ms}, {200, 0ms, 0ms}});
  runtime::Runtime rt(2);
  auto client = client_for(server.base_url());
  ASSERT_EQ(client_track_event(*client, "e", std::nullopt), std::nullopt);
  spawn_flush_loop(*client, kInterval, rt);

  const auto seen = server.wait_for(3);
  ASSERT_EQ(seen.size(), 3u);
  for (std::size_t i = 1; i < seen.size(); ++i) {
    // The 503 answers take 120 ms, longer than the 50 ms interval. Were the wait counted from the
    // start of a pass, the next request would follow the answer at once and break this bound.
    EXPECT_GE(seen[i].arrived - seen[i - 1].answered, kInterval) << "pass " << i;
    EXPECT_EQ(seen[i].body, seen[0].body) << "the held-back record goes out again unchanged";
  }
  // The server can have seen the third request before the client has handled the answer and
  // cleared the queue, hence the polling.
  EXPECT_TRUE(eventually([&] { return dispatcher_is_empty(*client->dispatcher); }));
}

TEST(FlushLoop, RecordsQueuedLaterGoOutInALaterPass) {
  FakeIngestServer server;
  runtime::Runtime rt(2);
  auto client = client_for(server.base_url());
  spawn_flush_loop(*client, kInterval, rt);
  // Several empty passes go by without a request.
  std::this_thread::sleep_for(4 * kInterval);
  EXPECT_TRUE(server.seen().empty());

  // Only a loop that sets a new wait after passes with nothing to send can deliver this record.
  ASSERT_EQ(client_track_event(*client, "late", std::nullopt), std::nullopt);
  const auto seen = server.wait_for(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].records()[0]["eventName"], "late");
}

}  // namespace
}  // namespace vantrel::analytics
