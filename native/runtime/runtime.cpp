#include "runtime/runtime.h"

#include <asio/post.hpp>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "crash/client.h"

namespace vantrel::runtime {
namespace {

thread_local Runtime* tls_current = nullptr;

std::size_t worker_count(std::size_t requested) {
  if (requested != 0) return requested;
  return std::max<std::size_t>(2, std::thread::hardware_concurrency());
}

// Runs one task as a task of rt; nothing it throws leaves: that is a panic of the task.
void run_task(Runtime* rt, const std::function<void()>& task) {
  Runtime* previous = tls_current;
  tls_current = rt;
  try {
    task();
  } catch (const std::exception& e) {
    crash::report_panic(e.what());
  } catch (...) {
    crash::report_panic("a task failed with an unknown exception");
  }
  tls_current = previous;
}

}  // namespace

Runtime::Runtime(std::size_t threads) : pool_(worker_count(threads)) {}

Runtime::~Runtime() {
  {
    std::unique_lock lock(blocking_mutex_);
    blocking_done_.wait(lock, [this] { return blocking_running_ == 0; });
  }
  pool_.stop();
  pool_.join();
}

asio::any_io_executor Runtime::executor() { return pool_.get_executor(); }

void Runtime::spawn(std::function<void()> task) {
  asio::post(pool_, [this, task = std::move(task)]() { run_task(this, task); });
}

void Runtime::spawn_blocking(std::function<void()> task) {
  {
    std::lock_guard lock(blocking_mutex_);
    ++blocking_running_;
  }
  auto body = [this, task = std::make_shared<std::function<void()>>(std::move(task))] {
    run_task(this, *task);
    // What the task holds goes now, while the runtime (and whatever owns it) still lives.
    *task = nullptr;
    std::lock_guard lock(blocking_mutex_);
    if (--blocking_running_ == 0) blocking_done_.notify_all();
  };
  try {
    std::thread(body).detach();
  } catch (const std::system_error&) {
    // No thread to be had: a worker runs it, late rather than never.
    asio::post(pool_, body);
  }
}

Runtime::EnterGuard::EnterGuard(Runtime* rt) : previous_(tls_current) { tls_current = rt; }
Runtime::EnterGuard::~EnterGuard() { tls_current = previous_; }

Runtime* Runtime::current() { return tls_current; }

}  // namespace vantrel::runtime
