// Diagnostic lines of the analytics client: off unless something installs a sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel::analytics::log {

enum class Level { Off = 0, Debug = 1, Trace = 2 };

inline constexpr std::string_view kConfigTarget = "vantrel_analytics::config";
inline constexpr std::string_view kDispatcherTarget = "vantrel_analytics::dispatcher";

using Sink = std::function<void(Level, std::string_view target, std::string_view line)>;

// True when a line of this level would be written. Safe from any thread.
bool enabled(Level level);

// Hands a finished line to the installed sink.
void emit(Level level, std::string_view target, const std::string& line);

// Writes one line when its level is enabled; make() runs only then, so
// nothing is formatted while logging is off.
template <class Make>
void write(Level level, std::string_view target, Make&& make) {
  if (!enabled(level)) return;
  emit(level, target, std::string(make()));
}

// Installs a sink with its highest level for as long as the guard lives
// (tests only; the program never installs one). Guards must not overlap.
class ScopedSink {
 public:
  ScopedSink(Level max, Sink sink);
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;
  ~ScopedSink();
};

}  // namespace vantrel::analytics::log
