/*
 * Turns an event into the JSON object that an envelope carries, with times in UTC to the
 * millisecond. Optional parts that are absent are left out, not written as null.
 */
#include "crash/event.h"

#include <cstdio>
#include <ctime>

namespace vantrel::crash {

std::string rfc3339(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  // The count is split into whole seconds for the calendar and a remainder for the fraction:
  // 1714564800123 gives 1714564800, which is 12:00:00 on 2024-05-01, and .123.
  auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
  return buf;
}

nlohmann::json event_to_json(const Event& event) {
  nlohmann::json j;
  j["event_id"] = event.event_id;
  j["timestamp"] = rfc3339(event.timestamp);
  j["level"] = event.level;
  if (event.message) j["message"] = *event.message;
  if (!event.tags.empty()) j["tags"] = event.tags;
  j["release"] = event.release;
  j["environment"] = event.environment;
  j["platform"] = event.platform;
  j["sdk"] = {{"name", "vantrel.crash"}, {"version", "0.1.0"}};
  if (event.exception) {
    const auto& e = *event.exception;
    // The value is an array with a single object in it, hence the explicit array call.
    j["exception"] = {{"values", nlohmann::json::array({{{"type", e.type},
                                                         {"value", e.value},
                                                         {"mechanism", {{"type", e.mechanism}, {"handled", e.handled}}}}})}};
  }
  return j;
}

}  // namespace vantrel::crash
