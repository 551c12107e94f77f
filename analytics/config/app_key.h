// App Key rules: which endpoint an App Key selects, or whether tracking is off.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/config/url.h"

namespace vantrel::analytics {

inline constexpr std::chrono::nanoseconds kDefaultFlushInterval = std::chrono::seconds(60);
inline constexpr std::string_view kDevBaseUrl = "http://localhost:3000";
inline constexpr std::string_view kIngestPath = "/api/v0/events";

struct AnalyticsOptions {
  std::optional<std::string> host;  // base URL of a self-hosted server (region "SH")
  std::optional<std::chrono::nanoseconds> flush_interval;
  // The web engine's version text (the shell knows it); empty when not given.
  std::function<std::string()> engine_version;
};

// Base URLs of the service's regions, chosen when the program is built.
struct RegionUrls {
  std::string eu;
  std::string us;
};

struct AnalyticsConfig {
  std::string app_key;  // empty exactly when tracking is off
  Url ingest_url;
  std::chrono::nanoseconds flush_interval = kDefaultFlushInterval;
};

std::vector<std::string_view> split_app_key(std::string_view app_key);

AnalyticsConfig analytics_config_disabled();

// Pure apart from the debug lines. A key that breaks the rules, or a
// self-hosted host whose ingest URL does not parse, gives the disabled form.
AnalyticsConfig analytics_config_new(std::string app_key, AnalyticsOptions options,
                                     const RegionUrls& regions);

}  // namespace vantrel::analytics
