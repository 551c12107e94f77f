// Tasks that each wait until a given number have arrived: they can only all finish if all of
// them run at once. The wait is bounded, so a test of a pool that holds some back still ends.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vantrel::test {

class Rendezvous {
 public:
  explicit Rendezvous(int expected) : expected_(expected) {}

  // Whether all `expected` arrived within ten seconds of this one.
  bool arrive() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    cv_.notify_all();
    return cv_.wait_for(lock, std::chrono::seconds(10), [&] { return arrived_ >= expected_; });
  }

 private:
  const int expected_;
  std::mutex mutex_;
  std::condition_variable cv_;
  int arrived_ = 0;
};

}  // namespace vantrel::test
