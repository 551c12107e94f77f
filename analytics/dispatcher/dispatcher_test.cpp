/*
 * Tests how a dispatcher is built and how its queue behaves, without sending a request. Header and
 * User-Agent rules are checked through the result of dispatcher_new and the client's settings. The
 * queue tests use plain numbers as records, so a wrong order, a loss or a duplicate shows in the
 * values.
 */
#include "analytics/dispatcher/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace vantrel::analytics {
namespace {

SystemInfo info() { return SystemInfo{"Debian GNU/Linux", "12", "en-US", "WebKitGTK", "2.44.3", false}; }

// Sets the key directly on the disabled config, past the App Key rules, so that keys such as "" or
// "A\x7f" reach dispatcher_new.
AnalyticsConfig config(std::string key) {
  AnalyticsConfig c = analytics_config_disabled();
  c.app_key = std::move(key);
  return c;
}

std::shared_ptr<Dispatcher> with_records(int n) {
  auto d = dispatcher_new(config("A-DEV-1"), info()).dispatcher;
  for (int i = 0; i < n; ++i) dispatcher_enqueue(*d, i);
  return d;
}

std::vector<int> ints(const std::vector<nlohmann::json>& v) {
  std::vector<int> out;
  for (const auto& j : v) out.push_back(j.get<int>());
  return out;
}

// Empties the queue as it reads it, so a second call would return nothing.
std::vector<int> contents(Dispatcher& d) { return ints(dispatcher_take_batch(d, 1'000'000)); }

std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i < to; ++i) out.push_back(i);
  return out;
}

TEST(DispatcherNew, AppKeyBytesFollowTheHeaderRule) {
  struct Case {
    std::string key;
    bool ok;
  };
  // Tab and bytes from 0x80 up are accepted, while the other control bytes and 0x7f are refused.
  // The explicit length 7 keeps the NUL in the key, which would otherwise end as "A".
  const std::vector<Case> cases = {
      {"", true},        {"A-SH-1", true},      {"A\t-SH-1", true}, {"A\xc3\xa9-EU-\xff", true},
      {"A\n-SH-1", false}, {"A\r-SH-1", false}, {std::string("A\0-SH-1", 7), false},
      {"A\x08", false},  {"A\x1f", false},      {"A\x7f", false},
  };
  for (const auto& c : cases) {
    auto r = dispatcher_new(config(c.key), info());
    EXPECT_EQ(static_cast<bool>(r.dispatcher), c.ok) << testing::PrintToString(c.key);
    if (!c.ok) {
      EXPECT_EQ(r.error.rfind("failed to define App Key header value: ", 0), 0u);
    }
  }
}

TEST(DispatcherNew, ControlByteInTheUserAgentFailsTheClient) {
  auto i = info();
  i.locale = "en\nUS";
  auto r = dispatcher_new(config("A-DEV-1"), i);
  EXPECT_FALSE(r.dispatcher);
  // rfind from position 0 can match only at the start. This prefix shows that the key passed and
  // the client's build failed.
  EXPECT_EQ(r.error.rfind("could not build http client: ", 0), 0u) << r.error;
}

TEST(DispatcherNew, DefaultHeadersAndUserAgent) {
  auto d = dispatcher_new(config(""), info()).dispatcher;
  ASSERT_TRUE(d && d->http_client);
  const auto& s = d->http_client->settings();
  EXPECT_EQ(s.default_headers, (Headers{{"App-Key", ""}, {"Content-Type", "application/json"}}));
  EXPECT_EQ(s.user_agent, "Debian GNU/Linux/12 WebKitGTK/2.44.3 en-US");
  EXPECT_EQ(s.timeout, std::chrono::seconds(10));
  EXPECT_TRUE(dispatcher_is_empty(*d));
}

TEST(DispatcherQueue, TakeBatchFromTheFront) {
  struct Case {
    int queued;
    std::size_t take;
    std::vector<int> taken;
    std::vector<int> left;
  };
  const std::vector<Case> cases = {
      {30, 25, range(0, 25), range(25, 30)},
      {3, 25, range(0, 3), {}},
      {0, 25, {}, {}},
      {4, 0, {}, range(0, 4)},
  };
  for (const auto& c : cases) {
    auto d = with_records(c.queued);
    EXPECT_EQ(ints(dispatcher_take_batch(*d, c.take)), c.taken) << c.queued << "/" << c.take;
    EXPECT_EQ(contents(*d), c.left) << c.queued << "/" << c.take;
  }
}

TEST(DispatcherQueue, RequeueGoesBehindWhatIsThere) {
  auto d = with_records(0);
  dispatcher_enqueue(*d, 3);
  dispatcher_requeue(*d, {1, 2});
  dispatcher_requeue(*d, {});
  EXPECT_EQ(contents(*d), (std::vector<int>{3, 1, 2}));
}

TEST(DispatcherQueue, EmptinessFollowsEnqueueAndTake) {
  auto d = with_records(0);
  EXPECT_TRUE(dispatcher_is_empty(*d));
  dispatcher_enqueue(*d, 1);
  EXPECT_FALSE(dispatcher_is_empty(*d));
  (void)dispatcher_take_batch(*d, 25);
  EXPECT_TRUE(dispatcher_is_empty(*d));
}

TEST(DispatcherQueue, ConcurrentTakersShareEveryRecordExactlyOnce) {
  auto d = with_records(0);
  std::atomic<bool> done{false};
  std::thread producer([&] {
    for (int i = 0; i < 5000; ++i) dispatcher_enqueue(*d, i);
    done = true;
  });
  // Sized before the threads start, so the pointers they hold stay valid. Each taker writes to its
  // own vector and needs no lock for it.
  std::vector<std::vector<int>> got(3);
  std::vector<std::thread> takers;
  for (auto& mine : got)
    takers.emplace_back([&, out = &mine] {
      for (;;) {
        // Must be read before the take. Read after it, an empty take could be followed by the last
        // enqueue and by done turning true, and the taker would leave with a record still queued.
        const bool finished = done.load();
        auto batch = ints(dispatcher_take_batch(*d, 25));
        out->insert(out->end(), batch.begin(), batch.end());
        if (batch.empty() && finished) return;
      }
    });
  producer.join();
  for (auto& t : takers) t.join();

  std::multiset<int> all;
  for (const auto& mine : got) {
    // Each batch leaves the front under one lock, so a taker's later batches hold higher numbers.
    EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end())) << "each taker sees queue order";
    all.insert(mine.begin(), mine.end());
  }
  EXPECT_EQ(all.size(), 5000u);
  // One record lost and another taken twice would still total 5000, but would leave only 4999
  // distinct values.
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 5000u);
}

}  // namespace
}  // namespace vantrel::analytics
