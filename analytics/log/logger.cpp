/*
 * Keeps one process-wide sink and its level; the level is atomic, so a disabled line costs no
 * lock.
 */
#include "analytics/log/logger.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace vantrel::analytics::log {
namespace {

std::atomic<int> max_level{static_cast<int>(Level::Off)};
std::mutex sink_mutex;
Sink& installed_sink() {
  static Sink sink;
  return sink;
}

}  // namespace

bool enabled(Level level) {
  return level != Level::Off && static_cast<int>(level) <= max_level.load(std::memory_order_relaxed);
}

void emit(Level level, std::string_view target, const std::string& line) {
  // The lock is held while the sink runs, so a sink must not log or install another one:
  // std::mutex cannot be locked twice by the same thread.
  std::lock_guard lock(sink_mutex);
  if (installed_sink()) installed_sink()(level, target, line);
}

ScopedSink::ScopedSink(Level max, Sink sink) {
  std::lock_guard lock(sink_mutex);
  installed_sink() = std::move(sink);
  max_level.store(static_cast<int>(max));
}

ScopedSink::~ScopedSink() {
  std::lock_guard lock(sink_mutex);
  max_level.store(static_cast<int>(Level::Off));
  installed_sink() = nullptr;
}

}  // namespace vantrel::analytics::log
