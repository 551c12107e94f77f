// The inference_stream event and its payload, the one format all emitters share.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "shell/app_handle.h"

namespace vantrel::gemini {

inline constexpr const char* kInferenceStreamEvent = "inference_stream";
inline constexpr const char* kInteractionReadyEvent = "interaction_ready";
// seq of the request-level error event: above every seq a stream can reach.
inline constexpr std::uint64_t kRequestErrorSeq = std::numeric_limits<std::uint64_t>::max();

struct InferenceStreamPayload {
  std::string text;
  std::uint64_t seq = 0;
  bool is_done = false;
  bool is_error = false;
  // The id the page gave the request these events belong to; none when it gave none.
  std::optional<std::uint64_t> request_id;

  // Fixed layout: text, seq, is_done, is_error, request_id (null when none).
  nlohmann::ordered_json to_json() const;
};

// The inference_stream events of one request, each marked with the request's id, so that the
// page applies only those of the request it is waiting for.
// Emit results are ignored: nobody listening, or a failing emit, changes nothing here.
struct RequestEvents {
  // Implicit: events of a request without an id.
  RequestEvents(shell::AppHandle& window, std::optional<std::uint64_t> request_id = std::nullopt)
      : window(window), request_id(request_id) {}

  void emit(std::string text, std::uint64_t seq, bool is_done, bool is_error) const;
  // The request-level error event: empty text, the largest seq, done and error.
  void request_error() const;

  shell::AppHandle& window;
  std::optional<std::uint64_t> request_id;
};

void emit_interaction_ready(shell::AppHandle& window, const std::string& interaction_id);

}  // namespace vantrel::gemini
