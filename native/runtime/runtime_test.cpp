/*
 * Checks what the runtime does with tasks that block, throw or hold resources. Three of the four
 * tests build the runtime in an inner block and assert after it closes, so they rely on the
 * destructor waiting for blocking tasks; what they assert there is declared outside the block to
 * outlive those tasks. The last keeps its runtime alive, collects panic reports from a fake crash
 * service, then runs one more task.
 */
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "crash/client.h"
#include "support/fake_crash_service.h"
#include "support/rendezvous.h"

namespace vantrel::runtime {
namespace {

using namespace std::chrono_literals;

TEST(Runtime, BlockingTasksAllWaitAtOnceWhateverTheWorkerCount) {
  constexpr int kTasks = 6;
  test::Rendezvous rendezvous(kTasks);
  std::atomic<int> met{0};
  {
    Runtime rt(1);
    for (int i = 0; i < kTasks; ++i) rt.spawn_blocking([&] { met += rendezvous.arrive(); });
    // The only worker stays free for ordinary tasks meanwhile.
    std::atomic<bool> ran{false};
    rt.spawn([&] { ran = true; });
    // Polls in 1 ms sleeps, at most 5000 of them, so a blocked worker fails the test after some
    // five seconds instead of hanging it.
    for (int i = 0; i < 5000 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(ran);
  }  // the destructor waits for the blocking tasks
  EXPECT_EQ(met.load(), kTasks);
}

TEST(Runtime, BlockingTasksSeeTheirRuntimeAndNeverLetAnExceptionOut) {
  std::atomic<Runtime*> seen{nullptr};
  std::atomic<bool> finished{false};
  Runtime* address = nullptr;
  {
    Runtime rt(1);
    // Kept only to compare with after rt is gone; it must not be dereferenced there.
    address = &rt;
    rt.spawn_blocking([] { throw std::runtime_error("boom"); });
    rt.spawn_blocking([&] {
      seen = Runtime::current();
      // The delay lets the destructor start while this task still runs; without it, finished could
      // be true even if nothing waited.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      finished = true;
    });
  }
  EXPECT_EQ(seen.load(), address);
  EXPECT_TRUE(finished);
}

// What a blocking task holds (a request's responder, the window's state) is released before
// the destructor returns, so nothing of it outlives what it refers to.
TEST(Runtime, BlockingTasksReleaseWhatTheyHoldBeforeTheDestructorReturns) {
  struct SlowRelease {
    explicit SlowRelease(std::shared_ptr<std::atomic<bool>> flag) : released(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> released;
    ~SlowRelease() {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      *released = true;
    }
  };
  auto released = std::make_shared<std::atomic<bool>>(false);
  {
    Runtime rt(1);
    // The closure is the sole owner of the SlowRelease, so its slow destructor runs when the task
    // object is destroyed, not when the empty body returns.
    rt.spawn_blocking([held = std::make_shared<SlowRelease>(released)] {});
  }
  EXPECT_TRUE(*released);
}

TEST(Runtime, APanickingTaskIsReportedAndLaterTasksStillRun) {
  test::FakeCrashService service;
  auto guard = crash::init(crash::ClientOptions{.dsn = service.dsn(), .release = "vantrel-app@0.1.0"});
  Runtime rt(2);

  ::testing::internal::CaptureStderr();
  rt.spawn([] { throw std::runtime_error("lock poisoned"); });
  // An int is no std::exception and carries no message, hence the generic text expected below.
  rt.spawn([] { throw 42; });
  auto events = service.wait_for_events(2, 10s);
  std::promise<bool> later;
  rt.spawn([&] { later.set_value(Runtime::current() == &rt); });
  auto ran = later.get_future();
  ASSERT_EQ(ran.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(ran.get()) << "a later task runs on the same runtime";
  const std::string err = ::testing::internal::GetCapturedStderr();

  ASSERT_EQ(events.size(), 2u);
  std::vector<std::string> values;
  for (const auto& e : events) {
    EXPECT_EQ(e["level"], "fatal");
    ASSERT_TRUE(e.contains("exception")) << e.dump();
    EXPECT_EQ(e["exception"]["values"][0]["type"], "panic") << e.dump();
    values.push_back(e["exception"]["values"][0]["value"]);
  }
  // Two workers may report the panics in either order, so sorting makes the comparison stable.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<std::string>{"a task failed with an unknown exception", "lock poisoned"}));
  EXPECT_NE(err.find("[vantrel] panic: lock poisoned\n"), std::string::npos) << err;
}

}  // namespace
}  // namespace vantrel::runtime
