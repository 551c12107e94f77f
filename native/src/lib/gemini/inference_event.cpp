/*
 * Builds JSON payloads and sends them to the window through one wrapper that swallows whatever
 * emit throws, so a caller's stream runs on.
 */
#include "src/lib/gemini/inference_event.h"

namespace vantrel::gemini {
namespace {

void emit_quietly(shell::AppHandle& window, const char* event, const nlohmann::ordered_json& payload) {
  try {
    window.emit(event, payload);
  } catch (...) {
    // A lost event must not end the stream or change its numbering.
  }
}

}  // namespace

nlohmann::ordered_json InferenceStreamPayload::to_json() const {
  nlohmann::ordered_json out;
  out["text"] = text;
  out["seq"] = seq;
  out["is_done"] = is_done;
  out["is_error"] = is_error;
  return out;
}

void emit_inference(shell::AppHandle& window, const InferenceStreamPayload& payload) {
  emit_quietly(window, kInferenceStreamEvent, payload.to_json());
}

void emit_request_error(shell::AppHandle& window) {
  // Sets both flags, so the one event marks the end and the failure together.
  emit_inference(window, InferenceStreamPayload{"", kRequestErrorSeq, true, true});
}

void emit_interaction_ready(shell::AppHandle& window, const std::string& interaction_id) {
  // The payload is a bare JSON string, not an object.
  emit_quietly(window, kInteractionReadyEvent, nlohmann::ordered_json(interaction_id));
}

}  // namespace vantrel::gemini
