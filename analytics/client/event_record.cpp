/*
 * Builds the JSON record of one tracked event and the two texts it carries, timestamp and session
 * id. The functions keep no state and read no clock: the caller passes in the time, the random
 * number and the system info, and gets a finished value back.
 */
#include "analytics/client/event_record.h"

#include <cstdio>

namespace vantrel::analytics {

std::string rfc3339_utc(TimePoint t) {
  using namespace std::chrono;
  // floor rounds towards the past, so the time within the day stays non-negative before 1970 as
  // well: -1 ns falls on 1969-12-31 at 23:59:59.999999999.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const auto in_day = t - day;
  const auto secs = floor<seconds>(in_day);
  const auto nanos = (in_day - secs).count();
  const hh_mm_ss<seconds> hms{secs};

  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  std::string out = buf;
  if (nanos != 0) {
    char frac[16];
    // Padded to nine digits, then stripped: 10,000,000 ns gives "010000000" and ends as ".01". The
    // nonzero check above guarantees a digit where the stripping stops.
    std::snprintf(frac, sizeof frac, "%09lld", static_cast<long long>(nanos));
    std::string f = frac;
    while (f.back() == '0') f.pop_back();
    out += "." + f;
  }
  out += "Z";
  return out;
}

std::string session_id_text(TimePoint now, std::uint64_t random) {
  const auto secs = std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
  const std::uint64_t whole = secs < 0 ? 0 : static_cast<std::uint64_t>(secs);
  // Eight digits are kept free for random; a value of 100,000,000 or more would carry into the
  // seconds.
  return std::to_string(whole * 100'000'000ULL + random);
}

nlohmann::json build_event_record(const std::string& timestamp, const std::string& session_id,
                                  std::string_view name, const SystemInfo& info,
                                  const std::string& app_version, std::optional<nlohmann::json> props) {
  nlohmann::json system = nlohmann::json::object();
  system["isDebug"] = info.is_debug;
  system["osName"] = info.os_name;
  system["osVersion"] = info.os_version;
  system["locale"] = info.locale;
  system["engineName"] = info.engine_name;
  system["engineVersion"] = info.engine_version;
  system["appVersion"] = app_version;
  system["sdkVersion"] = std::string(kSdkVersion);

  nlohmann::json record = nlohmann::json::object();
  record["timestamp"] = timestamp;
  record["sessionId"] = session_id;
  record["eventName"] = std::string(name);
  record["systemProps"] = std::move(system);
  record["props"] = props ? std::move(*props) : nlohmann::json(nullptr);
  return record;
}

}  // namespace vantrel::analytics
