// The inference_stream event and its payload, the one format all emitters share.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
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

  // Fixed layout: text, seq, is_done, is_error.
  nlohmann::ordered_json to_json() const;
};

// Emit results are ignored: nobody listening, or a failing emit, changes nothing here.
void emit_inference(shell::AppHandle& window, const InferenceStreamPayload& payload);
void emit_request_error(shell::AppHandle& window);
void emit_interaction_ready(shell::AppHandle& window, const std::string& interaction_id);

}  // namespace vantrel::gemini
