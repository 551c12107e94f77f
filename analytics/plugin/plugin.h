// The shell plugin "analytics": its builder, set-up, track_event command and exit flush.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/client/client.h"
#include "analytics/config/app_key.h"
#include "runtime/runtime.h"
#include "shell/plugin.h"

namespace vantrel::analytics {

// What the real system supplies; tests replace parts of it.
struct AnalyticsPlatform {
  std::optional<RegionUrls> region_urls;  // default: the build settings
  ClientPlatform client;
  // Where the periodic task and the exit flush's requests run. Default: the
  // runtime current on the set-up thread, else one the plugin starts itself.
  runtime::Runtime* runtime = nullptr;
};

struct AnalyticsBuilder {
  std::string app_key;
  AnalyticsOptions options;
  AnalyticsPlatform platform;
};

AnalyticsBuilder analytics_builder_new(std::string app_key);
AnalyticsBuilder analytics_builder_with_options(AnalyticsBuilder builder, AnalyticsOptions options);
AnalyticsBuilder analytics_builder_with_platform(AnalyticsBuilder builder, AnalyticsPlatform platform);
std::unique_ptr<shell::Plugin> build_analytics_plugin(AnalyticsBuilder builder);

// The command's work once the shell has decoded its arguments.
std::optional<std::string> track_event_command(AnalyticsClient& client, std::string_view name,
                                               std::optional<nlohmann::json> props);

// "1.2.0", with "-pre" and "+build" when the version has them.
std::string version_text(const manifest::PackageInfo& package);

}  // namespace vantrel::analytics
