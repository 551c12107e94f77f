// One crash-report event and its JSON form.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vantrel::crash {

// An exception record; a panic is one with mechanism "panic", not handled.
struct ExceptionInfo {
  std::string type;
  std::string value;
  std::string mechanism;
  bool handled = false;
};

struct Event {
  std::string event_id;  // 32 lower-case hex digits
  std::chrono::system_clock::time_point timestamp;
  std::string level = "error";
  std::optional<std::string> message;
  std::map<std::string, std::string> tags;
  std::string release;
  std::string environment;
  std::string platform = "native";
  std::optional<ExceptionInfo> exception;
};

// Pure. Texts that are not UTF-8 are written with U+FFFD.
nlohmann::json event_to_json(const Event& event);

// "2024-05-01T12:00:00.123Z"
std::string rfc3339(std::chrono::system_clock::time_point t);

}  // namespace vantrel::crash
