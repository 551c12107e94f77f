// App Keys and URLs: a URL that parses is normalised once and for all (lower-case
// scheme and host, a path), and any App Key with any host gives either tracking
// off or the key as given with an ingest URL that parses again the same.
// Input: the App Key, a line feed, then the host.
#include <string>

#include "analytics/config/app_key.h"
#include "analytics/config/url.h"
#include "fuzz/check.h"

namespace {

using namespace vantrel::analytics;

bool lower_case(const std::string& s) {
  for (char c : s)
    if (c >= 'A' && c <= 'Z') return false;
  return true;
}

void check_url(std::string_view text) {
  auto url = parse_url(text);
  if (!url) return;
  FUZZ_CHECK(!url->host.empty() && lower_case(url->host) && lower_case(url->scheme));
  FUZZ_CHECK(url->path.starts_with('/'));
  auto again = parse_url(url->href);
  FUZZ_CHECK(again && again->href == url->href);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto lf = input.find('\n');
  std::string key(input.substr(0, lf));
  std::string host(lf == std::string_view::npos ? std::string_view() : input.substr(lf + 1));
  check_url(host);

  AnalyticsOptions options;
  options.host = host;
  auto config = analytics_config_new(key, options, RegionUrls{"https://eu.example", "https://us.example"});
  if (config.app_key.empty()) {
    FUZZ_CHECK(config.ingest_url.href == analytics_config_disabled().ingest_url.href);
  } else {
    FUZZ_CHECK(config.app_key == key && split_app_key(key).size() == 3);
    auto again = parse_url(config.ingest_url.href);
    FUZZ_CHECK(again && again->href == config.ingest_url.href);
  }
  return 0;
}
