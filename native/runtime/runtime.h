// Multi-thread asynchronous runtime: an Asio thread pool that a thread can "enter".
#pragma once

#include <asio/any_io_executor.hpp>
#include <asio/thread_pool.hpp>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

namespace vantrel::runtime {

class Runtime {
 public:
  // threads == 0: one worker per core, at least two.
  explicit Runtime(std::size_t threads = 0);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  asio::any_io_executor executor();

  // Runs task on a worker. An exception that escapes the task is a panic of
  // that task: reported (crash::report_panic), it ends the task, never the
  // process. Safe from any thread.
  void spawn(std::function<void()> task);

  // Runs task on a thread of its own, for work that waits long (a network request), so
  // any number of such tasks can wait at once without holding up the workers or each
  // other. Same exception handling as spawn. The destructor waits for these tasks.
  // Safe from any thread.
  void spawn_blocking(std::function<void()> task);

  // While the guard lives, current() on this thread answers this runtime.
  class EnterGuard {
   public:
    explicit EnterGuard(Runtime* rt);
    EnterGuard(const EnterGuard&) = delete;
    EnterGuard& operator=(const EnterGuard&) = delete;
    ~EnterGuard();

   private:
    Runtime* previous_;
  };
  [[nodiscard]] EnterGuard enter() { return EnterGuard(this); }

  // The runtime entered on this thread, or the runtime whose worker this is; null otherwise.
  static Runtime* current();

 private:
  asio::thread_pool pool_;
  std::mutex blocking_mutex_;
  std::condition_variable blocking_done_;
  std::size_t blocking_running_ = 0;
};

}  // namespace vantrel::runtime
