/*
 * Pins down how a key splits, which URL each region gives, and which keys, hosts and intervals end
 * in the disabled config. resolve runs analytics_config_new with fixed region URLs and returns the
 * config beside the lines it logged, so a test can check both. The last test calls parse_url
 * directly.
 */
#include "analytics/config/app_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/log/logger.h"

namespace vantrel::analytics {
namespace {

using namespace std::chrono_literals;

const RegionUrls kRegions{"https://eu.example.test", "https://us.example.test"};
// Repeats the message in analytics_config_new, so the two must change together. Comparing the
// whole line, with its empty quotes, proves that the key is not in it.
constexpr const char* kInvalidLine = "The analytics App Key '' is invalid. Tracking will be disabled.";
constexpr const char* kHostMissingLine =
    "Host parameter must be defined when using Self-Hosted App Key. Tracking will be disabled.";

struct Captured {
  AnalyticsConfig config;
  std::vector<std::string> lines;
};

// The sink listens from Trace up, so lines below Debug are caught too, and its callback fails the
// test when a line has another level or target. It lives for this call only, which keeps one
// case's lines out of the next.
Captured resolve(std::string key, AnalyticsOptions options = {}) {
  Captured out;
  log::ScopedSink sink(log::Level::Trace, [&](log::Level level, std::string_view target, std::string_view line) {
    EXPECT_EQ(level, log::Level::Debug);
    EXPECT_EQ(target, log::kConfigTarget);
    out.lines.emplace_back(line);
  });
  out.config = analytics_config_new(std::move(key), std::move(options), kRegions);
  return out;
}

TEST(SplitAppKey, KeepsEveryPieceIncludingEmptyOnes) {
  struct Case {
    std::string key;
    std::vector<std::string_view> parts;
  };
  // The pieces number one more than the dashes, so "--" gives three empty ones.
  // analytics_config_new relies on this when it asks for exactly three.
  const std::vector<Case> cases = {
      {"A-SH-0123456789", {"A", "SH", "0123456789"}},
      {"", {""}},
      {"abc", {"abc"}},
      {"--", {"", "", ""}},
      {"-EU-", {"", "EU", ""}},
      {"a--b", {"a", "", "b"}},
      {"a-b-c-d", {"a", "b", "c", "d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_app_key(c.key), c.parts) << c.key;
}

TEST(AnalyticsConfig, ValidKeysSelectTheirBaseUrl) {
  struct Case {
    std::string key;
    std::optional<std::string> host;
    std::string ingest_url;
  };
  const std::vector<Case> cases = {
      {"A-DEV-1", std::nullopt, "http://localhost:3000/api/v0/events"},
      {"A-EU-1", std::nullopt, "https://eu.example.test/api/v0/events"},
      {"A-US-1", std::nullopt, "https://us.example.test/api/v0/events"},
      {"-EU-", std::nullopt, "https://eu.example.test/api/v0/events"},
      // A host is ignored outside "SH".
      {"A-EU-1", "https://other.example.test", "https://eu.example.test/api/v0/events"},
      {"A-SH-0123456789", "https://stats.example.test", "https://stats.example.test/api/v0/events"},
      // Nothing trimmed: a trailing "/" leaves an empty first segment.
      {"A-SH-1", "https://stats.example.test/", "https://stats.example.test//api/v0/events"},
      {"A-SH-1", "https://stats.example.test/base", "https://stats.example.test/base/api/v0/events"},
      // The URL standard's normalisation: scheme and host lower case, default port dropped.
      {"A-SH-1", "HTTPS://Stats.Example.TEST:443", "https://stats.example.test/api/v0/events"},
      {"A-SH-1", "http://127.0.0.1:18733", "http://127.0.0.1:18733/api/v0/events"},
  };
  for (const auto& c : cases) {
    const auto r = resolve(c.key, AnalyticsOptions{c.host, std::nullopt, {}});
    // The key is kept whole, even "-EU-" with its empty outer parts: only the region and the
    // number of parts are checked.
    EXPECT_EQ(r.config.app_key, c.key) << c.key;
    EXPECT_EQ(r.config.ingest_url.href, c.ingest_url) << c.key;
    EXPECT_EQ(r.config.flush_interval, 60s) << c.key;
    EXPECT_TRUE(r.lines.empty()) << c.key;
  }
}

TEST(AnalyticsConfig, BrokenKeysDisableTrackingWithoutLoggingTheKey) {
  // "A-EU-1-2" fails by its four parts, "A- EU-1" by a blank that nothing trims, and "A-SHX-1"
  // because the region must match as a whole.
  const std::vector<std::string> keys = {
      "", "A-EU", "EU", "A-EU-1-2", "A-eu-1", "A-Eu-1", "A- EU-1", "A-EU -1", "--", "A-XX-1", "A-SHX-1",
  };
  for (const auto& key : keys) {
    // A host and a 5 s interval go in with each key, so the checks below show that neither reaches
    // the disabled config.
    const auto r = resolve(key, AnalyticsOptions{"https://stats.example.test", 5s, {}});
    EXPECT_EQ(r.config.app_key, "") << key;
    EXPECT_EQ(r.config.ingest_url.href, "http://localhost:3000/") << key;
    EXPECT_EQ(r.config.ingest_url.path, "/") << key;
    EXPECT_EQ(r.config.flush_interval, 60s) << key;
    EXPECT_EQ(r.lines, std::vector<std::string>{kInvalidLine}) << key;
  }
}

TEST(AnalyticsConfig, SelfHostedKeyNeedsAHost) {
  const auto r = resolve("A-SH-1", AnalyticsOptions{std::nullopt, 5s, {}});
  EXPECT_EQ(r.config.app_key, "");
  EXPECT_EQ(r.config.flush_interval, 60s);
  EXPECT_EQ(r.lines, std::vector<std::string>{kHostMissingLine});
}

TEST(AnalyticsConfig, SelfHostedHostThatDoesNotParseDisablesTracking) {
  // Empty, no scheme, bad port, blank in the host: none may end the program.
  for (std::string host : {"", "stats.example.test", "https://stats.example.test:99999", "https://st ats"}) {
    // With the ingest path added, the empty host becomes "/api/v0/events", which has no scheme,
    // and port 99999 is above the limit of 65535.
    const auto r = resolve("A-SH-1", AnalyticsOptions{host, std::nullopt, {}});
    EXPECT_EQ(r.config.app_key, "") << host;
    EXPECT_EQ(r.config.ingest_url.href, "http://localhost:3000/") << host;
    ASSERT_EQ(r.lines.size(), 1u) << host;
  }
}

TEST(AnalyticsConfig, FlushIntervalOnlyFromAValidKeysOptions) {
  EXPECT_EQ(resolve("A-US-1", AnalyticsOptions{std::nullopt, 50ms, {}}).config.flush_interval, 50ms);
  EXPECT_EQ(resolve("A-US-1", AnalyticsOptions{std::nullopt, 0ns, {}}).config.flush_interval, 0ns);
  EXPECT_EQ(resolve("A-US-1").config.flush_interval, 60s);
}

TEST(ParseUrl, NormalisesAndRefusesRelativeText) {
  const auto url = parse_url("HTTP://LocalHost:3000");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "http");
  EXPECT_EQ(url->host, "localhost");
  // 3000 stays because it is not the default port of http; 80 would come back empty.
  EXPECT_EQ(url->port, "3000");
  EXPECT_EQ(url->path, "/");
  EXPECT_FALSE(parse_url("/api/v0/events"));
  EXPECT_FALSE(parse_url(std::string_view("http://a\0b/", 11)));
}

}  // namespace
}  // namespace vantrel::analytics
