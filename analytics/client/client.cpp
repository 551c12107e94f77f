/*
 * Turns tracking calls into queued event records. Building a client settles its clock and random
 * source, collects the system info once, asks for a dispatcher and opens the first session. A
 * tracking call then passes the enabled flag and the props check, takes a timestamp, runs the
 * session step under session_lock and gives the finished record to the dispatcher. Tracking
 * changes no client field but the session, which is why the lock covers nothing else.
 */
#include "analytics/client/client.h"

#include <random>

#include "analytics/log/logger.h"

namespace vantrel::analytics {
namespace {

TimePoint system_now() { return std::chrono::system_clock::now(); }

std::uint64_t thread_random(std::uint64_t lo, std::uint64_t hi) {
  thread_local std::mt19937_64 engine{[] {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    return std::mt19937_64(seq);
  }()};
  return std::uniform_int_distribution<std::uint64_t>(lo, hi)(engine);
}

}  // namespace

AnalyticsSession new_analytics_session(const Clock& now, const RandomSource& random) {
  const TimePoint start = now();
  const std::uint64_t r = random(0, kSessionRandomMax);
  AnalyticsSession session;
  session.id = session_id_text(start, r);
  session.last_touched = now();
  return session;
}

std::shared_ptr<AnalyticsClient> analytics_client_new(const AnalyticsConfig& config, std::string app_version,
                                                      ClientPlatform platform) {
  auto client = std::make_shared<AnalyticsClient>();
  client->now = platform.now ? std::move(platform.now) : Clock(system_now);
  client->random = platform.random ? std::move(platform.random) : RandomSource(thread_random);
  client->app_version = std::move(app_version);
  client->system_info = collect_system_info(platform.system);

  bool enabled = !config.app_key.empty();
  auto built = dispatcher_new(config, client->system_info, platform.request_timeout);
  if (built.dispatcher) {
    client->dispatcher = std::move(built.dispatcher);
  } else {
    // Analytics never takes the application down: tracking goes off instead.
    log::write(log::Level::Debug, log::kDispatcherTarget, [&] { return built.error + ". Tracking will be disabled."; });
    client->dispatcher = dispatcher_without_client(analytics_config_disabled().ingest_url);
    enabled = false;
  }
  // Needs the clock and the random source set above.
  client->session = new_analytics_session(client->now, client->random);
  client->is_enabled = enabled;
  return client;
}

std::string touch_session(AnalyticsClient& client) {
  // Reading, comparing and renewing form one step; otherwise two threads could both find the
  // session idle and open one each.
  std::lock_guard lock(client.session_lock);
  const TimePoint b = client.now();
  // The comparison is strict: a gap of exactly 14,400 s keeps the session and one nanosecond more
  // renews it. A clock set back gives a negative gap, which keeps the session too.
  if (b - client.session.last_touched > kSessionIdleLimit) {
    client.session = new_analytics_session(client.now, client.random);
  } else {
    client.session.last_touched = b;
  }
  return client.session.id;
}

std::optional<std::string> client_track_event(AnalyticsClient& client, std::string_view name,
                                              std::optional<nlohmann::json> props) {
  if (!client.is_enabled) return std::nullopt;
  // Refusing here, before the clock is read, leaves the session untouched.
  if (props && !props->is_object()) return std::string(kPropsErrorText);

  const std::string timestamp = rfc3339_utc(client.now());
  const std::string session_id = touch_session(client);
  auto record = build_event_record(timestamp, session_id, name, client.system_info, client.app_version,
                                   std::move(props));
  dispatcher_enqueue(*client.dispatcher, std::move(record));
  return std::nullopt;
}

}  // namespace vantrel::analytics
