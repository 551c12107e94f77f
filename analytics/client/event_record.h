// One tracked event as its record: timestamp text, session id rule, record members. Pure.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/client/system_info.h"

namespace vantrel::analytics {

inline constexpr std::string_view kSdkVersion = "vantrel-analytics-cpp@1.0.0";

using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

// "2024-05-01T12:00:00.1234567Z": the fraction without trailing zeros, none when zero.
std::string rfc3339_utc(TimePoint t);

// Whole seconds since 1970 x 100,000,000 + random, as decimal digits.
// A clock before 1970 counts as 0 seconds.
std::string session_id_text(TimePoint now, std::uint64_t random);

nlohmann::json build_event_record(const std::string& timestamp, const std::string& session_id,
                                  std::string_view name, const SystemInfo& info,
                                  const std::string& app_version, std::optional<nlohmann::json> props);

}  // namespace vantrel::analytics
