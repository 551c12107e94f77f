/*
 * Runs the periodic flush of a client's dispatcher on the runtime's executor. Each completed timer
 * wait leads to one pass, and the next wait is set only when that pass has returned, so passes of
 * one loop do not overlap. Exceptions are caught and logged at debug level: one from a pass leaves
 * the loop running, one from setting the timer ends it.
 */
#include "analytics/client/flush_loop.h"

#include <asio/steady_timer.hpp>

#include <exception>
#include <memory>
#include <system_error>

#include "analytics/dispatcher/flush.h"
#include "analytics/log/logger.h"

namespace vantrel::analytics {
namespace {

// Keeps itself alive through its pending wait; the runtime's shutdown drops it.
class FlushLoop : public std::enable_shared_from_this<FlushLoop> {
 public:
  FlushLoop(asio::any_io_executor ex, std::shared_ptr<Dispatcher> d, std::chrono::nanoseconds interval)
      : timer_(std::move(ex)), dispatcher_(std::move(d)), interval_(interval) {}

  void arm() {
    timer_.expires_after(interval_);
    timer_.async_wait([self = shared_from_this()](const std::error_code& ec) {
      // A cancelled wait arrives here with an error; returning without a new wait ends the loop.
      if (ec) return;
      self->pass();
      try {
        self->arm();
      } catch (const std::exception& e) {
        log::write(log::Level::Debug, log::kDispatcherTarget,
                   [&] { return std::string("flush task stopped: ") + e.what(); });
      }
    });
  }

 private:
  void pass() {
    try {
      dispatcher_flush(*dispatcher_);
    } catch (const std::exception& e) {
      log::write(log::Level::Debug, log::kDispatcherTarget,
                 [&] { return std::string("flush pass failed: ") + e.what(); });
    } catch (...) {
      log::write(log::Level::Debug, log::kDispatcherTarget, [] { return std::string("flush pass failed"); });
    }
  }

  asio::steady_timer timer_;
  std::shared_ptr<Dispatcher> dispatcher_;
  std::chrono::nanoseconds interval_;
};

}  // namespace

void spawn_flush_loop(const AnalyticsClient& client, std::chrono::nanoseconds interval, runtime::Runtime& rt) {
  auto loop = std::make_shared<FlushLoop>(rt.executor(), client.dispatcher, interval);
  // shared_from_this works only once a shared_ptr owns the loop, so the first wait cannot be set
  // in the constructor.
  loop->arm();
}

}  // namespace vantrel::analytics
