// Page listeners and the ordered emit queue.
#include "shell/event_hub.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace vantrel::shell {
namespace {

using nlohmann::json;

// One call of the hub's deliver function. The hub passes ordered_json, which is converted to plain
// json here, so payload comparisons ignore the order of fields.
struct Delivered {
  std::string event;
  json payload;
  std::vector<std::uint64_t> handlers;
  // The thread that ran the delivery, which is the one that called drain().
  std::thread::id thread;
};

// A hub whose scheduler only counts: the test decides when the "main thread" drains.
struct Fixture {
  std::atomic<int> scheduled{0};
  std::vector<Delivered> delivered;
  EventHub hub{[this] { ++scheduled; },
               [this](const std::string& e, const json& p, const std::vector<PageListener>& ls) {
                 std::vector<std::uint64_t> handlers;
                 for (const auto& l : ls) handlers.push_back(l.handler);
                 delivered.push_back({e, p, handlers, std::this_thread::get_id()});
               }};
};

TEST(EventHub, DeliversToEveryListenerOfTheNameOnly) {
  Fixture f;
  f.hub.listen("inference_stream", 10);
  f.hub.listen("inference_stream", 11);
  f.hub.listen("interaction_ready", 12);
  f.hub.emit("inference_stream", {{"seq", 1}});
  // Queued like the other event but dropped in drain() for want of a listener, hence the single
  // delivery below.
  f.hub.emit("nobody_listens", 1);
  f.hub.drain();
  ASSERT_EQ(f.delivered.size(), 1u);
  EXPECT_EQ(f.delivered[0].event, "inference_stream");
  EXPECT_EQ(f.delivered[0].payload, json({{"seq", 1}}));
  EXPECT_EQ(f.delivered[0].handlers, (std::vector<std::uint64_t>{10, 11}));
}

TEST(EventHub, UnlistenRemovesOnlyThatListener) {
  Fixture f;
  auto a = f.hub.listen("e", 1);
  f.hub.listen("e", 2);
  EXPECT_FALSE(f.hub.unlisten("other", a));  // the event name must match too
  EXPECT_TRUE(f.hub.unlisten("e", a));
  // The id is already gone, so a repeated unlisten reports false and leaves the second listener
  // alone.
  EXPECT_FALSE(f.hub.unlisten("e", a));
  f.hub.emit("e", nullptr);
  f.hub.drain();
  ASSERT_EQ(f.delivered.size(), 1u);
  EXPECT_EQ(f.delivered[0].handlers, (std::vector<std::uint64_t>{2}));
}

// The id counter runs on across page loads, so a late unlisten from the old page cannot remove a
// listener of the new one.
TEST(EventHub, ANewPageLoadDropsEveryListenerAndIdsAreNotReused) {
  Fixture f;
  auto before = f.hub.listen("e", 1);
  f.hub.page_load_started();
  f.hub.emit("e", 1);
  f.hub.drain();
  EXPECT_TRUE(f.delivered.empty());
  auto after = f.hub.listen("e", 1);
  EXPECT_NE(before, after);
  EXPECT_FALSE(f.hub.unlisten("e", before));
}

// The first emit sets the scheduled flag and the second finds it set, so one call covers both.
// drain() clears the flag once the queue is empty, and the third emit schedules again.
TEST(EventHub, SchedulesOnceUntilDrained) {
  Fixture f;
  f.hub.listen("e", 1);
  f.hub.emit("e", 1);
  f.hub.emit("e", 2);
  EXPECT_EQ(f.scheduled, 1);
  f.hub.drain();
  f.hub.emit("e", 3);
  EXPECT_EQ(f.scheduled, 2);
}

// Events of different threads may interleave freely; only the order within each thread is checked.
TEST(EventHub, EmitsFromManyThreadsKeepEachThreadsOrderAndArriveOnTheDrainingThread) {
  Fixture f;
  f.hub.listen("e", 1);
  constexpr int kThreads = 8, kEach = 2000;
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) f.hub.emit("e", {{"thread", t}, {"seq", i}});
      // Counted after the thread's last emit, so when done reaches 8 every event is in the queue
      // or already delivered.
      ++done;
    });
  while (done < kThreads) f.hub.drain();  // this thread plays the main thread
  for (auto& t : threads) t.join();
  // The last drain in the loop may have ended just before the final emits, so one more collects
  // what is left.
  f.hub.drain();

  ASSERT_EQ(f.delivered.size(), static_cast<std::size_t>(kThreads * kEach));
  // The next sequence number expected from each thread, starting at 0 by the map's default. A
  // lost, repeated or swapped event shows up as a mismatch.
  std::map<int, int> next;
  for (const auto& d : f.delivered) {
    EXPECT_EQ(d.thread, std::this_thread::get_id());
    int t = d.payload["thread"], seq = d.payload["seq"];
    ASSERT_EQ(seq, next[t]) << "thread " << t;
    next[t] = seq + 1;
  }
}

TEST(EventHub, AnEmitWhileDeliveringCannotOvertakeTheQueue) {
  // Once armed, the scheduler drains at once, as g_main_context_invoke does when
  // called on the main thread; the delivery of 1 emits 3 while 2 still waits.
  bool immediate = false;
  std::vector<int> order;
  // The callbacks need the hub before it is constructed, so they reach it through this pointer,
  // which is set before the first emit.
  EventHub* self = nullptr;
  EventHub hub(
      [&] {
        if (immediate) self->drain();
      },
      [&](const std::string&, const json& p, const std::vector<PageListener>&) {
        order.push_back(p.get<int>());
        // This emit finds the scheduled flag still set and only queues 3. Had drain() cleared the
        // flag before delivering, the nested drain would give 1, 3, 2.
        if (p == 1) self->emit("e", 3);
      });
  self = &hub;
  hub.listen("e", 1);
  hub.emit("e", 1);
  hub.emit("e", 2);
  // Armed only now: earlier, the first emit would have drained 1 on the spot and 2 would never
  // have waited behind it.
  immediate = true;
  hub.drain();
  EXPECT_EQ(order, std::vector<int>({1, 2, 3}));
}

}  // namespace
}  // namespace vantrel::shell
