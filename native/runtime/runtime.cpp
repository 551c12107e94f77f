#include "runtime/runtime.h"

#include <asio/post.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>

namespace vantrel::runtime {
namespace {

thread_local Runtime* tls_current = nullptr;

std::size_t worker_count(std::size_t requested) {
  if (requested != 0) return requested;
  return std::max<std::size_t>(2, std::thread::hardware_concurrency());
}

}  // namespace

Runtime::Runtime(std::size_t threads) : pool_(worker_count(threads)) {}

Runtime::~Runtime() {
  pool_.stop();
  pool_.join();
}

asio::any_io_executor Runtime::executor() { return pool_.get_executor(); }

void Runtime::spawn(std::function<void()> task) {
  asio::post(pool_, [this, task = std::move(task)]() {
    Runtime* previous = tls_current;
    tls_current = this;
    try {
      task();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[vantrel] task failed: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "[vantrel] task failed\n");
    }
    tls_current = previous;
  });
}

Runtime::EnterGuard::EnterGuard(Runtime* rt) : previous_(tls_current) { tls_current = rt; }
Runtime::EnterGuard::~EnterGuard() { tls_current = previous_; }

Runtime* Runtime::current() { return tls_current; }

}  // namespace vantrel::runtime
