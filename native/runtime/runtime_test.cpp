#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vantrel::runtime {
namespace {

// Counts arrivals; each arrival waits (bounded) until `expected` have arrived.
struct Rendezvous {
  std::mutex mutex;
  std::condition_variable cv;
  int arrived = 0;
  int met = 0;

  void arrive(int expected) {
    std::unique_lock lock(mutex);
    ++arrived;
    cv.notify_all();
    if (cv.wait_for(lock, std::chrono::seconds(10), [&] { return arrived >= expected; })) ++met;
  }
};

TEST(Runtime, BlockingTasksAllWaitAtOnceWhateverTheWorkerCount) {
  constexpr int kTasks = 6;
  Rendezvous rendezvous;
  {
    Runtime rt(1);
    for (int i = 0; i < kTasks; ++i) rt.spawn_blocking([&] { rendezvous.arrive(kTasks); });
    // The only worker stays free for ordinary tasks meanwhile.
    std::atomic<bool> ran{false};
    rt.spawn([&] { ran = true; });
    for (int i = 0; i < 5000 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(ran);
  }  // the destructor waits for the blocking tasks
  EXPECT_EQ(rendezvous.met, kTasks);
}

TEST(Runtime, BlockingTasksSeeTheirRuntimeAndNeverLetAnExceptionOut) {
  std::atomic<Runtime*> seen{nullptr};
  std::atomic<bool> finished{false};
  Runtime* address = nullptr;
  {
    Runtime rt(1);
    address = &rt;
    rt.spawn_blocking([] { throw std::runtime_error("boom"); });
    rt.spawn_blocking([&] {
      seen = Runtime::current();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      finished = true;
    });
  }
  EXPECT_EQ(seen.load(), address);
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace vantrel::runtime
