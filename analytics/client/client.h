// The analytics client: system properties, session and the dispatcher it feeds.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/client/event_record.h"
#include "analytics/client/system_info.h"
#include "analytics/config/app_key.h"
#include "analytics/dispatcher/dispatcher.h"

namespace vantrel::analytics {

inline constexpr std::chrono::seconds kSessionIdleLimit{14'400};
inline constexpr std::uint64_t kSessionRandomMax = 99'999'999;
inline constexpr std::string_view kPropsErrorText =
    "props must be either absent or be the object variant of a JSON value.";

using Clock = std::function<TimePoint()>;
// A uniform integer from lo to hi inclusive.
using RandomSource = std::function<std::uint64_t(std::uint64_t lo, std::uint64_t hi)>;
// Runs a job on another thread (the runtime's workers).
using Spawner = std::function<void(std::function<void()>)>;

struct ClientPlatform {
  SystemSources system = default_system_sources();
  Clock now;            // default: the system clock
  RandomSource random;  // default: a per-thread generator seeded from the system
  std::chrono::milliseconds request_timeout = kRequestTimeout;
};

struct AnalyticsSession {
  std::string id;
  TimePoint last_touched;
};

struct AnalyticsClient {
  std::string app_version;
  SystemInfo system_info;
  std::shared_ptr<Dispatcher> dispatcher;
  mutable std::mutex session_lock;  // held for the session step only
  AnalyticsSession session;
  bool is_enabled = false;

  Clock now;
  RandomSource random;
  // Where the exit flush sends its requests; inline when empty.
  Spawner network;
  std::shared_ptr<void> keep_alive;  // what network needs to stay valid
};

AnalyticsSession new_analytics_session(const Clock& now, const RandomSource& random);

// Never fails: a dispatcher that cannot be built (a header value with a
// forbidden byte) gives a disabled client, with a debug line.
std::shared_ptr<AnalyticsClient> analytics_client_new(const AnalyticsConfig& config, std::string app_version,
                                                      ClientPlatform platform = {});

// The session step: renews a session idle for more than 4 hours; returns its id.
std::string touch_session(AnalyticsClient& client);

// Queues one record while enabled. Error text when props is present but no object.
// Safe from any thread.
std::optional<std::string> client_track_event(AnalyticsClient& client, std::string_view name,
                                              std::optional<nlohmann::json> props);

}  // namespace vantrel::analytics
