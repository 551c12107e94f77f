// Prints the cost of one tracked event (record, session step, enqueue) against a bare push of a
// prepared record, and the time of a blocking flush of 1,000 records to a loopback fake ingest
// server against the same number of bare POSTs. Measures; never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "common/timing.h"
#include "analytics/client/client.h"
#include "analytics/dispatcher/flush.h"
#include "analytics/testing/fake_ingest_server.h"

namespace {

using namespace vantrel::analytics;
using vantrel::bench::median_run_time;


std::shared_ptr<AnalyticsClient> make_client(const std::string& base_url) {
  ClientPlatform p;
  p.system.os_release_paths = {"/etc/os-release"};
  auto config = analytics_config_new("A-SH-1", AnalyticsOptions{base_url, std::nullopt, {}}, RegionUrls{});
  return analytics_client_new(config, "1.2.0", std::move(p));
}

}  // namespace

int main() {
  testing::FakeIngestServer server;
  auto client = make_client(server.base_url());
  const nlohmann::json props = {{"source", "upload"}, {"pages", 10}, {"language", "en"}};
  constexpr int kEvents = 10'000;

  const double track = median_run_time(5, [&] {
    for (int i = 0; i < kEvents; ++i) (void)client_track_event(*client, "analysis_requested", props);
    (void)dispatcher_take_batch(*client->dispatcher, kEvents);
  });
  (void)client_track_event(*client, "analysis_requested", props);
  const nlohmann::json one = dispatcher_take_batch(*client->dispatcher, 1).at(0);
  const double bare = median_run_time(5, [&] {
    std::deque<nlohmann::json> q;
    for (int i = 0; i < kEvents; ++i) q.push_back(one);
  });
  std::printf("track_event: %.2f us/event (bare copy+push %.2f us/event, ratio %.1fx)\n", track / kEvents * 1e6,
              bare / kEvents * 1e6, track / bare);

  constexpr int kRecords = 1'000;
  const double flush = median_run_time(3, [&] {
    for (int i = 0; i < kRecords; ++i) dispatcher_enqueue(*client->dispatcher, one);
    (void)flush_blocking(*client);
  });
  const auto request = build_ingest_request(client->dispatcher->ingest_url, std::vector<nlohmann::json>(25, one));
  const double posts = median_run_time(3, [&] {
    for (int i = 0; i < kRecords / 25; ++i) (void)client->dispatcher->http_client->send(request);
  });
  std::printf("blocking flush of %d records: %.1f ms (%d bare POSTs of 25 %.1f ms, ratio %.2fx)\n", kRecords,
              flush * 1e3, kRecords / 25, posts * 1e3, flush / posts);
  return 0;
}
