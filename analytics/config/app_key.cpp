/*
 * Splits an App Key at its dashes and turns the middle part into a base URL, which joined with the
 * ingest path becomes the endpoint. Each check that fails writes one debug line and returns the
 * disabled config. A key that passes holds two dashes, so it can never be mistaken for the empty
 * key that marks tracking as off.
 */
#include "analytics/config/app_key.h"

#include <cstdlib>

#include "analytics/log/logger.h"

namespace vantrel::analytics {
namespace {

void debug_line(std::string_view text) {
  log::write(log::Level::Debug, log::kConfigTarget, [&] { return std::string(text); });
}

}  // namespace

// The parts are views into the caller's text and live no longer than it does. n dashes give n + 1
// parts: "a-" gives "a" and then "", as substr accepts a start equal to the length.
std::vector<std::string_view> split_app_key(std::string_view app_key) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dash = app_key.find('-', start);
    if (dash == std::string_view::npos) {
      parts.push_back(app_key.substr(start));
      return parts;
    }
    parts.push_back(app_key.substr(start, dash - start));
    start = dash + 1;
  }
}

AnalyticsConfig analytics_config_disabled() {
  auto url = parse_url(kDevBaseUrl);
  if (!url) std::abort();  // a constant that always parses
  return AnalyticsConfig{"", std::move(*url), kDefaultFlushInterval};
}

AnalyticsConfig analytics_config_new(std::string app_key, AnalyticsOptions options,
                                     const RegionUrls& regions) {
  const auto parts = split_app_key(app_key);
  if (parts.size() != 3) {
    // No part of the key is ever written.
    debug_line("The analytics App Key '' is invalid. Tracking will be disabled.");
    return analytics_config_disabled();
  }
  // This views app_key's own characters, so app_key may be moved only after the last comparison
  // below.
  const std::string_view region = parts[1];
  std::string base;
  if (region == "DEV") {
    base = kDevBaseUrl;
  } else if (region == "EU") {
    base = regions.eu;
  } else if (region == "US") {
    base = regions.us;
  } else if (region == "SH") {
    if (!options.host) {
      debug_line("Host parameter must be defined when using Self-Hosted App Key. Tracking will be disabled.");
      return analytics_config_disabled();
    }
    base = *options.host;
  } else {
    debug_line("The analytics App Key '' is invalid. Tracking will be disabled.");
    return analytics_config_disabled();
  }

  auto url = parse_url(base + std::string(kIngestPath));
  if (!url) {
    // Never end the program over a host that does not parse: tracking goes off.
    debug_line("The analytics ingest URL does not parse. Tracking will be disabled.");
    return analytics_config_disabled();
  }
  // value_or replaces only an absent interval, so a given interval of 0 is kept.
  return AnalyticsConfig{std::move(app_key), std::move(*url),
                         options.flush_interval.value_or(kDefaultFlushInterval)};
}

}  // namespace vantrel::analytics
