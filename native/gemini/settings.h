// Where and how the Gemini client talks to the service. Tests inject their own.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vantrel::gemini {

// Reads one environment variable; none when it is not set.
using EnvReader = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment, read at each call.
std::optional<std::string> read_process_env(const std::string& name);

struct Settings {
  std::string base_url;         // origin, no trailing slash
  std::string default_api_key;  // used when GEMINI_API_KEY is not set
  std::chrono::milliseconds analysis_deadline{120'000};
  std::chrono::milliseconds answer_deadline{60'000};
  std::chrono::milliseconds retry_delay{1'000};
  // Each attempt of a streamed request: connecting, sending and the response head. Two attempts
  // and the pause still end before the page stops waiting for an analysis.
  std::chrono::milliseconds head_timeout{60'000};
  std::chrono::milliseconds error_body_timeout{10'000};  // the body of a non-success status
  std::chrono::milliseconds seed_timeout{30'000};
  std::chrono::milliseconds follow_up_timeout{60'000};
  EnvReader env = read_process_env;

  // From the build configuration.
  static Settings from_build();
};

}  // namespace vantrel::gemini
